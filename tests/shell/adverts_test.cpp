/*
 * Plays rewarded videos in a life of thirty with no gold, and checks what they pay when watched,
 * cancelled, declined or left without an answer. A test either starts a video directly or accepts
 * its offer in a conversation, then steps the clock by hand until the outcome has arrived. The
 * outcome is read from the hero's rows, the talk's result line and the screens left open. The
 * hero, the allowance, the fight parameters and the clock are shared state, so several loops drain
 * the clock and set values anew before the next pass.
 */
#include "battle/ScenesParam.h"
#include "dialogue/GameDialogue.h"
#include "frame/ApplicationLayer.h"
#include "frame/GameWindow.h"
#include "life/ZhuJue.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/hero.h"
#include "life/sect_career.h"
#include "persistence/DB.h"
#include "screens/battle/BattleResult.h"
#include "screens/battle/BattleScene.h"
#include "screens/martial/WuGongDetailWindow.h"
#include "screens/shell/AdsCover.h"
#include "screens/shell/GameMiddle.h"
#include "screens/shell/GameOverWindow.h"
#include "screens/shell/Interlude.h"
#include "screens/shell/JiYaoWindow.h"
#include "screens/shell/JieSuanWindow.h"
#include "screens/shell/LoadScene.h"
#include "screens/shell/TapTapWindow.h"
#include "shell/Ads.h"
#include "shell/GamePage.h"
#include "shell/meridians.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/characters.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"
#include "year/year.h"

#include <ranges>

namespace liunian {
namespace {

class Adverts : public GameTest {
protected:
    Adverts() { beginLife({.age = 30, .gold = 0, .hasAdverts = true}); }

    // Skips the offer and its menu. The kind has to be set first, since play() takes no argument
    // and goes by the current one.
    static void play(AdsType type)
    {
        Ads::SetCurrentAds(type);
        Ads::play();
    }

    // Stops when no window is left or when the clock has nothing more to run, so a window that
    // stays open cannot hang the test.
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

    // Needs a running video, since its interlude is what gets cancelled.
    static void cancel()
    {
        findScreen<Interlude>()->cancel();
        untilDelivered();
    }

    enum class Answer { Decline, Cancel, Watch };

    // After Watch the video is still running, and after Cancel its failure may still be on the
    // clock, so the caller has to run the clock before checking anything.
    static void give(Answer answer)
    {
        if (answer == Answer::Decline)
            return talk::leave();
        talk::choose("观看");
        if (answer == Answer::Cancel)
            findScreen<Interlude>()->cancel();
    }

    // Works only with a fight on its way, as the scene found after the loop is used at once.
    static BattleLayer& awaitFight()
    {
        while (!findScreen<BattleScene>() && Clock::step()) {
        }
        return findScreen<BattleScene>()->fight();
    }

    // Replaces whatever the last fight left. The reference is to the stored parameters themselves,
    // so flags set through it reach the fight, and the ally who joins a rematch can be read from
    // it.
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
    // A second answer to a video already paid must add nothing: the gold below is 2'000, the pay
    // of a single video.
    Ads::ReturnInfo(VideoAnswer::rewarded);
    watch(AdsType::行动力);
    // Five pills use up the allowance of this kind, so the sixth offer gives a refusal instead of
    // a menu.
    for (int pill = 0; pill < 5; ++pill)
        watch(AdsType::丹药);
    Ads::ShowDialogue(AdsType::丹药);
    EXPECT_EQ(talk::results(), "视频次数已用完！");

    // Quitting before the checks shows that the payments were saved and not just held in memory.
    quitAndContinue();
    EXPECT_EQ(hero()->f_gold, 2'000);
    EXPECT_EQ(hero()->f_xingdongli, 8);
    EXPECT_EQ(findStack(heroKey, "十全大补丸")->f_qty, 5);
}

TEST_F(Adverts, WaitForThePlayersReturnAndGiveUpOnSilence)
{
    play(AdsType::银两);
    // While the focus is away the reward is held back, even with the clock run dry; it is paid
    // once the focus returns.
    Ads::setFocus(false);
    Clock::drain();
    EXPECT_EQ(hero()->f_gold, 0);
    Ads::setFocus(true);
    untilDelivered();
    EXPECT_EQ(hero()->f_gold, 2'000);

    // Without an application layer the wait has to end by itself: the window closes and the
    // failure is told.
    setApplicationLayer(nullptr);
    play(AdsType::银两);
    untilDelivered();
    EXPECT_FALSE(GameWindow::isShowing());
    EXPECT_EQ(talk::results(), "广告播放失败");
}

TEST_F(Adverts, UndoOnlyALossOfThisYear)
{
    // The backup holds 0 gold, so the -1 is a loss within the same year, which the video takes
    // back.
    DB::BackUp();
    hero()->f_gold = -1;
    play(AdsType::新事件负面);
    untilDelivered();
    EXPECT_EQ(hero()->f_gold, 0);

    // This backup is from the age of 30 and the hero is now 31. Restoring it would undo a whole
    // year, so it is refused and the age stays 31.
    DB::BackUp();
    hero()->f_old += 1;
    play(AdsType::事件负面);
    untilDelivered();
    EXPECT_EQ(talk::results(), "为了防止回档，一股神秘的力量阻止了你.");
    EXPECT_EQ(hero()->f_old, 31);
}

TEST_F(Adverts, AFeudIsMendedOnlyByAWatchedVideo)
{
    const Row<M_Npc> rival = M_Npc::GetEntity("谷虚");
    rival->f_qinmidu = -100;
    GameDialogue::TalkTo(rival);
    // The cancelled video goes first: it has to leave the feud at -100, so that the watched one
    // still has something to mend.
    for (const bool isWatched : {false, true}) {
        Clock::drain();
        talk::choose("和解");
        talk::choose("请人说和");
        isWatched ? untilDelivered() : cancel();
        EXPECT_EQ(rival->f_qinmidu, isWatched ? 0 : -100);
        EXPECT_EQ(talk::choices().contains("送礼"), isWatched) << "either way the talk goes on";
    }
}

TEST_F(Adverts, APenaltyIsLiftedOrElseServedAndTheYearGoesOn)
{
    for (const bool isWatched : {true, false}) {
        Clock::drain();
        // Set anew in each pass, since either ending changes it: a lifted penalty leaves 0, a
        // served one leaves 10 and costs 3 action points.
        hero()->f_xiayi = -50;
        const int actionPoints = hero()->f_xingdongli;
        ASSERT_TRUE(ZhuJue::CheckMianBi());
        talk::choose("请人说情");
        if (!isWatched)
            findScreen<Interlude>()->cancel();
        // Waits for the advert's cover alone and not for every window to go, because the chronicle
        // is expected to be open afterwards.
        while (findScreen<AdsCover>() && Clock::step()) {
        }
        EXPECT_EQ(hero()->f_xiayi, isWatched ? 0 : 10);
        EXPECT_EQ(hero()->f_xingdongli, actionPoints - (isWatched ? 0 : 3));
        ASSERT_TRUE(findScreen<JiYaoWindow>());
        findScreen<JiYaoWindow>()->close();
    }
}

TEST_F(Adverts, ForgettingReturnsToTheArtWithAPillOnlyIfWatched)
{
    const Row<M_JSWugong> known = addKnownArt(heroKey, *M_GWuGong::GetEntity("狂风刀法"), 1);
    GamePage::ShowWuGong();
    GameWindow::Show<WuGongDetailWindow>(known);
    // Watching comes last because its pill stays in the bag and would spoil the check for the
    // other two answers.
    for (const Answer answer : {Answer::Decline, Answer::Cancel, Answer::Watch}) {
        findScreen<WuGongDetailWindow>()->yiwang();
        give(answer);
        Clock::drain();
        ASSERT_TRUE(findScreen<WuGongDetailWindow>());
        EXPECT_EQ(bool(findStack(heroKey, "忘尘丹")), answer == Answer::Watch);
    }
    EXPECT_EQ(findScreen<WuGongDetailWindow>()->forgetText(), "遗忘");
}

TEST_F(Adverts, AFightBeginsHoweverItsOfferEndsWithFullEnergyOnlyIfWatched)
{
    for (const Answer answer : {Answer::Decline, Answer::Cancel, Answer::Watch}) {
        Clock::drain();
        prepareFight();
        Ads::ShowDialogue(AdsType::真气);
        give(answer);
        const BattleJueSe& fighter = awaitFight().hero();
        // Compares two truths, so a full bar without the video fails just as a bar left short
        // after it does.
        EXPECT_EQ(fighter.zhenqi() == fighter.maxzhenqi, answer == Answer::Watch);
        fights::win();
        talk::leave();
    }
}

TEST_F(Adverts, OnlyAnEvenFightOnTheSmallFieldBringsAnOffer)
{
    const auto offersIn100 = [](Scene scene) {
        return std::ranges::count_if(std::views::iota(0, 100), [=](int) { return Ads::ShowAds(scene); });
    };
    Clock::drain();
    ScenesParam::BattleParams& fight = prepareFight();
    fight.isReBattle = fight.isEasy = false;
    // About one draw in five brings an offer. From 8 to 32 out of 100 pass, which is three
    // standard deviations either way for a chance of 0.2.
    EXPECT_NEAR(offersIn100(Scene::BattleScene), 20, 12);
    EXPECT_EQ(offersIn100(Scene::BigBattleScene), 0);
    // Each flag must stop the offers on its own, so it is cleared again before the next one is
    // set.
    for (bool* bar : {&fight.isTutor, &fight.isMaxZhenQi, &fight.isReBattle, &fight.isEasy}) {
        *bar = true;
        EXPECT_EQ(offersIn100(Scene::BattleScene), 0);
        *bar = false;
    }
}

TEST_F(Adverts, ALifeIsProlongedOrElseEnds)
{
    // The hero is 30, so the limit is reached; one video adds five years and makes it 35.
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
    // With every kind used up there is no menu to answer: the loading cover is up at once, and the
    // fight goes without full energy.
    M_Ads::ForEachEntity([](M_Ads& row) { row.f_value = row.f_max; });
    Ads::ShowDialogue(AdsType::真气);
    EXPECT_TRUE(LoadScene::isCovering());
    EXPECT_FALSE(ScenesParam::battleParams()->isMaxZhenQi);
}

TEST_F(Adverts, ALostFightIsFoughtOnceMoreWithAnAllyOnItsOwnField)
{
    hero()->f_gongli = hero()->f_gongli1 = 5'000;
    // Counted beforehand to show that the ally brought in for the rematch is not left among the
    // characters.
    const int characters = M_Npc::CountEntities();
    ScenesParam::BattleParams& fight = prepareFight();
    fight.isReBattle = false;
    LoadScene::Load(Scene::BigBattleScene);
    awaitFight().finish(false);

    findScreen<BattleResult>()->playAds();
    findScreen<Interlude>()->cancel();
    Clock::drain();
    ASSERT_TRUE(findScreen<BattleResult>()->offersHelp()) << "a failed video may be tried again";

    findScreen<BattleResult>()->playAds();
    untilDelivered();
    EXPECT_EQ(stage().sceneName(), "BigBattleScene");
    EXPECT_EQ(fight.duiYou.at(0).name(), "高手");
    EXPECT_EQ(M_Npc::CountEntities(), characters);

    // The rematch is lost as well, and this time no help is offered.
    awaitFight().finish(false);
    Clock::drain();
    EXPECT_FALSE(findScreen<BattleResult>()->offersHelp());
}

TEST_F(Adverts, AFailedDoublingPaysNothingAndIsNotOfferedAgain)
{
    // This power is worth 100 points. The failed doubling leaves them at 100, and the second
    // request opens no video at all.
    hero()->f_gongli = 12'500;
    JieSuanWindow& settlement = *GameWindow::Show<JieSuanWindow>(false);
    Clock::drain();
    settlement.showAds();
    findScreen<Interlude>()->cancel();
    Clock::drain();
    settlement.showAds();
    EXPECT_FALSE(findScreen<Interlude>());
    EXPECT_EQ(Meridians::points(), 100);
}

TEST_F(Adverts, TheReviewButtonAppearsOnlyAsTheYearTurns)
{
    const auto asksForReview = [] { return findScreen<GameMiddle>()->property("asksForReview").toBool(); };
    // The prompt is due from the start, but neither that nor a refresh shows the button. The turn
    // of the year does, and opening the prompt takes it away again.
    ASSERT_TRUE(TapTapWindow::isDue());
    EXPECT_FALSE(asksForReview());
    findScreen<GameMiddle>()->refresh();
    EXPECT_FALSE(asksForReview());

    ZhuJue::NextYear2();
    Clock::advance(1);
    EXPECT_TRUE(asksForReview());
    findScreen<GameMiddle>()->ShowTapTap();
    EXPECT_TRUE(findScreen<TapTapWindow>());
    EXPECT_FALSE(asksForReview());
}

TEST_F(Adverts, TheReviewPromptCanBePutOffOnce)
{
    // Closing the window and then rejecting it once leaves the prompt due; the second rejection
    // ends it.
    GameWindow::Show<TapTapWindow>()->Close();
    GameWindow::Show<TapTapWindow>()->Reject();
    EXPECT_TRUE(TapTapWindow::isDue());
    GameWindow::Show<TapTapWindow>()->Reject();
    EXPECT_FALSE(TapTapWindow::isDue());
}

} // namespace
} // namespace liunian
