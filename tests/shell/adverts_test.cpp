#include "dialogue/GameDialogue.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "shell/Ads.h"
#include "shell/ApplicationLayer.h"
#include "shell/GameWindow.h"
#include "shell/ScenesParam.h"
#include "shell/screens/GameOverWindow.h"
#include "shell/screens/Interlude.h"
#include "shell/screens/LoadScene.h"
#include "shell/screens/TapTapWindow.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"

namespace liunian {
namespace {

class Adverts : public GameTest {
protected:
    Adverts() { beginLife({.age = 30, .gold = 0, .hasAdverts = true}); }

    static void play(AdsType type)
    {
        Ads::SetCurrentAds(type);
        Ads::play();
    }

    static void untilDelivered()
    {
        while (GameWindow::isShowing() && Clock::step()) {
        }
    }

    static void watch(AdsType type)
    {
        Ads::ShowDialogue(type);
        talk::choose("观看");
        untilDelivered();
    }

    static void cancel()
    {
        findScreen<Interlude>()->cancel();
        untilDelivered();
    }

    static ScenesParam::BattleParams& prepareFight()
    {
        const Row<M_Npc> foe = M_Npc::GetEntity(instructorKey);
        ScenesParam::battleInfo().emplace(BattleType::切磋, foe);
        return ScenesParam::battleParams().emplace(JueSe(hero()), std::vector<JueSe>{}, std::vector{JueSe(foe)},
                                                   BattleBackGround::野外);
    }
};

TEST_F(Adverts, PayOnlyWhenWatchedAndWithinTheirAllowance)
{
    play(AdsType::银两);
    EXPECT_FALSE(Ads::OK());
    cancel();
    EXPECT_EQ(talk::results(), "广告播放失败");
    EXPECT_EQ(hero()->f_gold, 0);
    Clock::drain();
    EXPECT_TRUE(Ads::OK());

    watch(AdsType::银两);
    Ads::ReturnInfo(VideoAnswer::rewarded);
    watch(AdsType::行动力);
    for (int pill = 0; pill < 5; ++pill)
        watch(AdsType::丹药);
    Ads::ShowDialogue(AdsType::丹药);
    EXPECT_EQ(talk::results(), "视频次数已用完！");

    quitAndContinue();
    EXPECT_EQ(hero()->f_gold, 2'000);
    EXPECT_EQ(hero()->f_xingdongli, 8);
    EXPECT_EQ(findStack(heroKey, "十全大补丸")->f_qty, 5);
}

TEST_F(Adverts, WaitForThePlayersReturnAndGiveUpOnSilence)
{
    play(AdsType::银两);
    Ads::setFocus(false);
    Clock::drain();
    EXPECT_EQ(hero()->f_gold, 0);
    Ads::setFocus(true);
    untilDelivered();
    EXPECT_EQ(hero()->f_gold, 2'000);

    setApplicationLayer(nullptr);
    play(AdsType::银两);
    untilDelivered();
    EXPECT_FALSE(GameWindow::isShowing());
    EXPECT_EQ(talk::results(), "广告播放失败");
}

TEST_F(Adverts, UndoOnlyALossOfThisYear)
{
    DB::BackUp();
    hero()->f_gold = -1;
    play(AdsType::新事件负面);
    untilDelivered();
    EXPECT_EQ(hero()->f_gold, 0);

    DB::BackUp();
    hero()->f_old += 1;
    play(AdsType::事件负面);
    untilDelivered();
    EXPECT_EQ(talk::results(), "为了防止回档，一股神秘的力量阻止了你.");
    EXPECT_EQ(hero()->f_old, 31);
}

TEST_F(Adverts, MendAFeudAndLiftAPenalty)
{
    const Row<M_Npc> rival = heroSteward();
    rival->f_qinmidu = -60;
    GameDialogue::SetNPC(rival);
    play(AdsType::和解);
    untilDelivered();
    EXPECT_EQ(rival->f_qinmidu, 0);
    talk::leave();

    hero()->f_xiayi = -40;
    play(AdsType::面壁);
    Clock::advance(4);
    EXPECT_EQ(hero()->f_xiayi, 0);
}

TEST_F(Adverts, ALifeIsProlongedOrElseEnds)
{
    hero()->f_maxold = 30;
    Ads::ShowDialogue(AdsType::延长寿命);
    talk::choose("观看");
    Clock::advance(4);
    EXPECT_EQ(hero()->f_maxold, 35);

    Ads::ShowDialogue(AdsType::延长寿命);
    talk::leave();
    EXPECT_TRUE(findScreen<GameOverWindow>());
}

TEST_F(Adverts, AFightLoadsEvenWithTheAllowanceSpent)
{
    prepareFight();
    M_Ads::ForEachEntity([](M_Ads& row) { row.f_value = row.f_max; });
    Ads::ShowDialogue(AdsType::真气);
    EXPECT_TRUE(LoadScene::isCovering());
    EXPECT_FALSE(ScenesParam::battleParams()->isMaxZhenQi);
}

TEST_F(Adverts, TheStrongAllyJoinsOnTheFightsOwnField)
{
    hero()->f_gongli = hero()->f_gongli1 = 5'000;
    ScenesParam::BattleParams& fight = prepareFight();
    fight.field = Scene::BigBattleScene;
    const int characters = M_Npc::CountEntities();
    ASSERT_TRUE(Ads::HasGaoShou());
    play(AdsType::高手);
    untilDelivered();
    Clock::advance(0);
    EXPECT_EQ(stage().sceneName(), "BigBattleScene");
    EXPECT_EQ(fight.duiYou.at(0).name(), "高手");
    EXPECT_EQ(M_Npc::CountEntities(), characters);
}

TEST_F(Adverts, TheReviewPromptCanBePutOffOnce)
{
    GameWindow::Show<TapTapWindow>()->Close();
    GameWindow::Show<TapTapWindow>()->Reject();
    EXPECT_TRUE(TapTapWindow::isDue());
    GameWindow::Show<TapTapWindow>()->Reject();
    EXPECT_FALSE(TapTapWindow::isDue());
}

} // namespace
} // namespace liunian
