/*
 * Runs the generators one after another over the shared tables, each working on the rows the
 * earlier ones left. Characters are completed first, then given faces, and level templates and
 * friendships come last. Moving a step also changes which random numbers the later ones draw.
 */
#include "tools/generators/pipeline.h"

#include "engine/random.h"
#include "life/TuPo.h"
#include "tools/generators/MingZi.h"
#include "tools/generators/NPCGongLiTest.h"
#include "tools/generators/NPCXingNangTest.h"
#include "tools/generators/QingYuanTest.h"
#include "tools/generators/YaoQingTest.h"
#include "tools/generators/cast.h"
#include "tools/generators/character_faces.h"
#include "tools/generators/portrait_catalogue.h"

namespace liunian {
namespace {

// No character can be built before the ready-made gear exists, and belongings follow from attributes.
void generateCharacters()
{
    NPCXingNangTest::p3();
    fitCast();
    TuPo::Run();
    NPCXingNangTest::p1();
    NPCXingNangTest::p2();
}

void generateLevelTemplates()
{
    NPCGongLiTest::p3();
    NPCGongLiTest::p1();
}

void generateFriendships()
{
    YaoQingTest::p1();
    YaoQingTest::p2();
    QingYuanTest::p2();
    QingYuanTest::p3();
    QingYuanTest::p1();
    QingYuanTest::p4();
    QingYuanTest::p5();
}

} // namespace

void runGenerators()
{
    seedRandom(1);
    MingZi::fillNamePools();
    generateCharacters();
    // Faces are put together from catalogue parts looked up by name, and parts not found are
    // passed over, so the catalogue must be there first.
    buildPortraitCatalogue();
    giveEveryoneAFace();
    generateLevelTemplates();
    generateFriendships();
}

} // namespace liunian
