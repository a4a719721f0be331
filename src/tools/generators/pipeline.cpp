#include "tools/generators/pipeline.h"

#include "engine/random.h"
#include "tools/generators/NPCXingNangTest.h"

namespace liunian {

void runGenerators()
{
    seedRandom(1);
    NPCXingNangTest::p3();
    NPCXingNangTest::p1();
    NPCXingNangTest::p2();
}

} // namespace liunian
