/*
 * Exercises the developer's aids: the checks that report through the log, the debug buttons, the
 * door to the older story line and the scene that repeats a fight. Results are read from where the
 * aids leave them, which is the log, the hero's rows, the running conversation or the shared
 * battle parameters. The buttons and the older line depend on DeveloperDoor, so tests that need
 * them unlock it before the life begins.
 */
#include "battle/ScenesParam.h"
#include "dialogue/GameQuest.h"
#include "engine/ConversationRunner.h"
#include "engine/log.h"
#include "engine/service.h"
#include "life/GongLi.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "shell/DeveloperDoor.h"
#include "shell/debug_kit.h"
#include "staging/lives.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"
#include "tools/test_scenes.h"

namespace liunian {
namespace {

using DebugAids = GameTest;

// Collects the lines of every level that are logged while `run` executes. The listener is local
// and stops hearing when the function returns.
QStringList logOf(void (*run)())
{
    QStringList lines;
    const LogListener listener([&](LogLevel, const QString& line) { lines << line; });
    run();
    return lines;
}

TEST_F(DebugAids, ThePowerCheckSkipsAMissingCharacterAndTheArtCheckNamesTheLostArts)
{
    M_Npc::GetEntity("赵空群").Delete();
    const QStringList lines = logOf(CheckNPC::Test2);
    // With one character deleted, four remain at four lines each, 4 x 4 = 16.
    ASSERT_EQ(lines.size(), 16);
    // Each character's four lines stand together, from the easiest difficulty to the hardest.
    const Row<M_Npc> ruffian = M_Npc::GetEntity("混混正主线");
    const qsizetype at = lines.indexOf("简单：" + QString::number(GongLi::Count(ruffian, 0.6f)));
    // Also fails if the line is missing, since indexOf() then gives -1 and -1 % 4 is -1.
    ASSERT_EQ(at % 4, 0);
    EXPECT_EQ(lines[at + 1], "普通：" + QString::number(GongLi::Count(ruffian, 1.0f)));
    EXPECT_EQ(lines[at + 3], "噩梦：" + QString::number(GongLi::Count(ruffian, 1.2f)));

    // On the design data as loaded the check has only its closing line to log. The art planted
    // below has no design row, so its owner and name come before that line.
    EXPECT_THAT(logOf(CheckNPC::check), testing::ElementsAre("END"));
    const Row<M_JSWugong> lost = M_JSWugong::NewEntity();
    lost->f_juesename = "某人";
    lost->f_wugongname = "失传之术";
    EXPECT_THAT(logOf(CheckNPC::check), testing::ElementsAre("某人/失传之术", "END"));
}

TEST_F(DebugAids, TheDebugButtonsDoNothingOutsideADeveloperBuild)
{
    beginLife();
    addKnownArt(heroKey, *M_GWuGong::GetEntity(0), 1);
    const int arts =
        int(M_JSWugong::FindEntities([](const M_JSWugong& art) { return art.f_juesename == heroKey; }).size());
    // Without an art to lose, the unchanged count below would prove nothing.
    ASSERT_GT(arts, 0);
    // Set to 0 so that a refill would show.
    hero()->f_xingdongli = 0;
    DebugKit::zhandoutest();
    DebugKit::resetXingdongli();
    EXPECT_EQ(int(M_JSWugong::FindEntities([](const M_JSWugong& art) { return art.f_juesename == heroKey; }).size()),
              arts);
    EXPECT_EQ(hero()->f_xingdongli, 0);
}

TEST_F(DebugAids, TheBattleKitRunTwiceLeavesOneSetOfManualsAndTheMasterInTheParty)
{
    DeveloperDoor::unlock();
    beginLife();
    // Queries the bag anew at each call, so the counts before and after the second run can be
    // compared.
    const auto manuals = [] {
        return M_XingNang::FindEntities(
            [](const M_XingNang& item) { return item.f_juesename == heroKey && item.f_type == ItemType::秘笈; });
    };
    DebugKit::zhandoutest();
    const size_t oneSet = manuals().size();
    EXPECT_GT(oneSet, 0u);
    DebugKit::zhandoutest();
    // An equal count means that the second run replaced the manuals and did not stack another set
    // on them.
    EXPECT_EQ(manuals().size(), oneSet);
    // The kit leaves the hero without any known art, with only the manuals to learn from.
    EXPECT_TRUE(M_JSWugong::FindEntities([](const M_JSWugong& art) { return art.f_juesename == heroKey; }).empty());
    const Row<M_Npc> master = M_Npc::GetEntity(QString(DebugKit::chainMaster));
    EXPECT_TRUE(master->f_isteammate);
    EXPECT_EQ(master->f_qinmidu, 0);

    hero()->f_xingdongli = 0;
    DebugKit::resetXingdongli();
    // beginLife() gives a maximum of 6, so the points go from 0 to 6.
    EXPECT_EQ(hero()->f_xingdongli, hero()->f_maxxingdongli);
}

// The older telling opens only in a developer's life past its first year, and only while none of it is open.
TEST_F(DebugAids, TheOlderLineOpensOnlyForADeveloperPastTenWithNoChapterOpen)
{
    // The first three cases each break one condition and keep the other two; the last one meets
    // them all.
    const struct {
        bool isDeveloper;
        int age;
        bool isChapterOpen;
        bool opens;
    } cases[]{
        {false, 20, false, false},
        {true, 10, false, false},
        {true, 20, true, false},
        {true, 20, false, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.isDeveloper << " " << expected.age << " "
                                        << expected.isChapterOpen);
        // Starts every case from fresh services, so that a conversation or chapter left by the
        // case before cannot decide this one.
        resetServices();
        if (expected.isDeveloper)
            DeveloperDoor::unlock();
        beginLife({.age = expected.age});
        // Comes after beginLife(), since the open chapter has to belong to the life being tested.
        if (expected.isChapterOpen)
            GameQuest::CreateQuest({QuestType::主线_2, M_Npc::GetEntity("郭教头")});
        DebugKit::olderLine();
        // The title tells the older line's opening from any other talk that might be running.
        const bool isYard = conversations().isActive() && conversations().title() == "ZhuXian1";
        EXPECT_EQ(isYard, expected.opens);
        if (isYard) {
            EXPECT_EQ(conversations().variable("mission_step").toInt(), 0);
        }
    }
}

// The test scene hands the battle nothing, and fights again whatever the last fight set up. Before any fight there is
// nothing to fight, and a battle without sides could not start: the fixed line-up stands in then.
TEST_F(DebugAids, TheTestSceneFightsTheLastFightAgainOrElseAFixedLineUp)
{
    // No fight has been set up yet in this run, so this takes the fixed pair, one against one, as
    // a sparring match.
    TestLayer::toBattle();
    ASSERT_TRUE(ScenesParam::battleParams());
    EXPECT_EQ(ScenesParam::battleParams()->zhuJue.name(), fullName(M_Npc::GetEntity(QString(TestLayer::left))));
    ASSERT_EQ(ScenesParam::battleParams()->duiShou.size(), 1u);
    EXPECT_EQ(ScenesParam::battleParams()->duiShou.front().name(),
              fullName(M_Npc::GetEntity(QString(TestLayer::right))));
    EXPECT_EQ(ScenesParam::battleInfo()->type, BattleType::切磋);
    EXPECT_TRUE(TestLayer::isBackFromFight());
    // Asking clears the mark, so a second question gets no for an answer.
    EXPECT_FALSE(TestLayer::isBackFromFight()) << "asked once";

    const Row<M_Npc> one = M_Npc::GetEntity("清禾"), other = M_Npc::GetEntity("清苔"), third = M_Npc::GetEntity("清业");
    // A line-up unlike the fixed one, with a teammate, so that falling back to the fixed pair
    // would be noticed.
    ScenesParam::battleParams().emplace(JueSe(one), std::vector{JueSe(third)}, std::vector{JueSe(other)},
                                        BattleBackGround::野外);
    // Clears what the first fight left here; otherwise the check at the end could not tell whether
    // the scene had filled it again.
    ScenesParam::battleInfo().reset();
    TestLayer::toBattle();
    ASSERT_TRUE(ScenesParam::battleParams());
    EXPECT_EQ(ScenesParam::battleParams()->zhuJue.name(), fullName(one));
    ASSERT_EQ(ScenesParam::battleParams()->duiYou.size(), 1u);
    ASSERT_EQ(ScenesParam::battleParams()->duiShou.size(), 1u);
    EXPECT_EQ(ScenesParam::battleParams()->duiShou.front().name(), fullName(other));
    EXPECT_FALSE(ScenesParam::battleInfo()) << "nothing is handed over";
    EXPECT_TRUE(TestLayer::isBackFromFight());
}

} // namespace
} // namespace liunian
