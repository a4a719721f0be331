#include "tools/generators/pipeline.h"

#include "engine/random.h"

namespace liunian {

void runGenerators()
{
    seedRandom(1);
}

} // namespace liunian
