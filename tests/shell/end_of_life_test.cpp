/*
 * Checks how a finished life turns into a score, meridian points and unlocks, and how the points
 * are then spent. Some tests call the scoring and settling functions directly, others go through
 * the windows that a player would use. Settling depends on the slot, difficulty, hero and quest
 * rows, so these are set up before it. Points and unlocks outlast the life, so they carry over
 * from one settlement to the next within a test.
 */
#include "frame/GameWindow.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "screens/shell/GameOverWindow.h"
#include "screens/shell/JiangMaiPage.h"
#include "screens/shell/JieSuanWindow.h"
#include "screens/shell/launch.h"
#include "shell/life_review.h"
#include "shell/meridians.h"
#include "shell/scenarios.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/progression.h"
#include "tables/schema/quests.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

using EndOfLife = GameTest;
using enum Difficult;

TEST_F(EndOfLife, ScoresAndPointsFollowPower)
{
    const GameZhuJue own = GameZhuJue::普通;
    const GameZhuJue preset = GameZhuJue::乔云龙;
    EXPECT_EQ(scoreText(lifeScore(own, 600)), "2.0");
    EXPECT_EQ(scoreText(lifeScore(own, 9'800)), "5.3");
    EXPECT_EQ(scoreText(lifeScore(own, 200'000)), "10.0");
    EXPECT_EQ(scoreText(lifeScore(preset, 7'000)), "0.0");
    EXPECT_EQ(scoreText(lifeScore(preset, 27'000)), "9.0");

    // Even a life without any power is worth one point.
    EXPECT_EQ(getZhenYuan(false, own, 普通, 0), 1);
    EXPECT_EQ(getZhenYuan(false, own, 普通, 188), 2);
    EXPECT_EQ(getZhenYuan(false, own, 困难, 375), 4);
    EXPECT_EQ(getZhenYuan(false, own, 简单, 1'000), 3);
    // With false as the first argument the same life pays half: 231 becomes 115.5, rounded up to
    // 116.
    EXPECT_EQ(getZhenYuan(true, preset, 困难, 30'000), 231);
    EXPECT_EQ(getZhenYuan(false, preset, 困难, 30'000), 116);
    EXPECT_EQ(getZhenYuan(true, preset, 普通, 8'000), 1);
}

TEST_F(EndOfLife, OnlyAFinishedMainStoryUnlocksAnything)
{
    // Here before and after are the saved difficulty level around one settlement.
    struct Case {
        int age;
        bool isStoryOpen;
        Difficult played;
        int before;
        int after;
        bool unlocksScenarios;
    };
    launchGame();
    // A life of 70 with no open story row counts as finished; at ten it does not, even without
    // such a row. A normal clear lifts the level from 0 to 1, a hard one from 1 to 2 and a
    // nightmare one from 2 to 3, while a hard clear at 3 leaves it at 3.
    for (const Case& life : {Case{10, false, 普通, 0, 0, false},
                             {70, true, 普通, 0, 0, false},
                             {70, false, 普通, 0, 1, true},
                             {70, false, 简单, 0, 0, true},
                             {70, false, 简单, 1, 1, false},
                             {70, false, 困难, 1, 2, true},
                             {70, false, 困难, 3, 3, false},
                             {70, false, 噩梦, 2, 3, false}}) {
        SCOPED_TRACE(testing::Message() << life.age << ' ' << int(life.played) << ' ' << life.before);
        // Both unlocks are saved outside the life, so without this reset they would carry over
        // from the case before.
        DB::SaveKey(DBKey::难度, life.before);
        DB::SaveKey(DBKey::VDMUnlock, QStringList());
        option()->f_slotid = 1;
        option()->f_diffcult = life.played;
        hero()->f_old = life.age;
        if (life.isStoryOpen)
            M_RenWu::NewEntity()->f_missiontype = MissionType::主线任务;
        settleLife(false);
        EXPECT_EQ(unlockedDifficulty(), life.after);
        EXPECT_EQ(isHeroModeUnlocked(), life.unlocksScenarios);
    }
}

TEST_F(EndOfLife, AScenarioPaysItsRewardOnlyForTheFirstClear)
{
    launchGame();
    // The first clear brings 300 on top of the life's 1 point; the second adds only its 1, from
    // 301 to 302.
    for (const int total : {301, 302}) {
        option()->f_slotid = 1;
        option()->f_zhujue = GameZhuJue::乔云龙;
        EXPECT_EQ(settleLife(true).points, 1);
        EXPECT_EQ(Meridians::points(), total);
    }
}

TEST_F(EndOfLife, ADeathOutlastsQuittingAndIsSettledAndDoubledOnce)
{
    beginLife({.hasAdverts = true});
    hero()->f_gongli = 12'500;
    GameWindow::Show<GameOverWindow>(false)->settle();
    EXPECT_FALSE(findScreen<JieSuanWindow>());

    quitAndContinue();
    GameOverWindow* window = findScreen<GameOverWindow>();
    ASSERT_TRUE(window);
    window->settle();
    // Settling twice must pay once: 12'500 of power gives 100 points, not 200.
    window->settle();
    EXPECT_EQ(Meridians::points(), 100);
    EXPECT_FALSE(M_CunDangs::GetEntity(0)->f_isplaying);

    // Only one of the two requests counts: 100 becomes 200 and stays there.
    for (int tap = 0; tap < 2; ++tap) {
        findScreen<JieSuanWindow>()->showAds();
        Clock::drain();
    }
    EXPECT_EQ(Meridians::points(), 200);
    findScreen<JieSuanWindow>()->finish();
    Clock::advance(0);
    EXPECT_EQ(stage().sceneName(), "StartScene");
    EXPECT_EQ(talk::results(), "真元 +200");
}

TEST_F(EndOfLife, AcupointsOpenInOrderAndMeridiansWaitForTheirDifficulty)
{
    launchGame();
    Clock::drain();
    Meridians::addPoints(2'000);
    findScreen<StartLayer>()->showJingMai();
    JiangMaiPage& page = *findScreen<JiangMaiPage>();
    // The second acupoint is tried while the first is still shut, so nothing is spent.
    page.showXueWei(1);
    page.ChongXue();
    EXPECT_EQ(Meridians::points(), 2'000);
    page.showJingMai(int(JingMai::冲脉));
    EXPECT_EQ(talk::results(), "请先打通「督脉」并通关「普通」难度");

    // Nothing here switches the page: it has to move on to the next meridian by itself when one is
    // complete.
    for (const JingMai meridian : {JingMai::任脉, JingMai::督脉}) {
        ASSERT_EQ(page.meridian(), int(meridian));
        const int count = int(page.drawnAcupoints().size());
        for (int index = 0; index < count; ++index) {
            page.showXueWei(index);
            page.ChongXue();
            // An acupoint already open must cost nothing more, as the 2'000 points just cover both
            // meridians.
            page.ChongXue();
        }
    }
    EXPECT_EQ(Meridians::points(), 0);
    page.showJingMai(int(JingMai::冲脉));
    EXPECT_EQ(talk::results(), "请先通关「普通」难度");

    // Points alone are not enough: nothing can be opened until the saved difficulty reaches 1.
    Meridians::addPoints(1'000);
    EXPECT_FALSE(Meridians::canOpenAny());
    DB::SaveKey(DBKey::难度, 1);
    EXPECT_TRUE(Meridians::canOpenAny());
}

} // namespace
} // namespace liunian
