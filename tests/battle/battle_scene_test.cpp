/*
 * Runs the battle scene on the staged clock, from entering a fight to its result page. Most cases
 * build sides of a chosen power, act through the scene as a player would, and compare what the
 * scene shows with the state of the fight. They cover the skip and its forecast, the switch
 * between hand and automatic play, and what outlasts a fight: its parameters, the saved choice and
 * the fate of an ambushed victim.
 */
#include "engine/Stage.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "screens/battle/BattleResult.h"
#include "screens/battle/BattleScene.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/sparring.h"
#include "support/GameTest.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/slots.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class BattleSceneTest : public GameTest {
protected:
    // Every case starts from a new life, so what it needs beyond that, such as an earlier fight or
    // a saved choice, it sets up itself.
    BattleSceneTest() { beginLife(); }

    // Looked up anew on each call, since a case may enter several fights. It may be called only
    // while a battle scene is open.
    static BattleScene& scene() { return *findScreen<BattleScene>(); }
};

TEST_F(BattleSceneTest, TheFarStrongerSideWinsAndTheMainSceneReturns)
{
    const JueSe master = fightersOfPower(5000, 1).front();
    const JueSe novice = fightersOfPower(100, 1).front();

    enterFight(matchOf({master, novice}, 1));
    EXPECT_TRUE(fights::play());
    EXPECT_EQ(stage().sceneName(), "MainScene");

    // The same two fighters change sides, which shows that power decides and not the side.
    enterFight(matchOf({novice, master}, 1));
    EXPECT_FALSE(fights::play());
    EXPECT_FALSE(fights::isPending());
}

TEST_F(BattleSceneTest, TheBigFightPlaysItselfAndIsRememberedForASecondTry)
{
    // The number is the size of the hero's side: the first seven of fourteen fight the other
    // seven.
    enterFight(matchOf(fightersOfPower(1500, 14), 7), Scene::BigBattleScene);
    // No input is given, so the fight has to end by itself within 3600 seconds of the staged
    // clock.
    EXPECT_TRUE(Clock::drain(3600));
    EXPECT_TRUE(findScreen<BattleResult>());
    EXPECT_EQ(ScenesParam::battleParams()->field, Scene::BigBattleScene);
}

TEST_F(BattleSceneTest, ASkipFirstSaysThatStrengthDecidesAndWhichWayAndTheResultSaysWhy)
{
    const JueSe strong = fightersOfPower(3000, 1).front();
    const JueSe weak = fightersOfPower(300, 1).front();
    // Both directions are played, since the warning and the reason word a win and a loss
    // differently.
    for (const auto& [ours, theirs, wins] : {std::tuple(strong, weak, true), std::tuple(weak, strong, false)}) {
        enterFight(matchOf({ours, theirs}, 1));
        scene().askSkip();
        ASSERT_NE(scene().fight().phase(), BattlePhase::GameOver) << "the button alone decides nothing";
        const SkipOutlook outlook = scene().fight().skipOutlook();
        // The texts show rounded figures, so the expected ones are rounded in the same way before
        // they are compared.
        const QString left = QString::number(roundToInt(outlook.ours));
        const QString right = QString::number(roundToInt(outlook.theirs));
        EXPECT_THAT(scene().skipWarning().toStdString(),
                    AllOf(HasSubstr("定胜负"), HasSubstr(("我方 " + left + "，对方 " + right).toStdString()),
                          HasSubstr(wins ? "算作<color=#578454>胜" : "算作<color=#A0373A>负")));
        EXPECT_EQ(scene().skipWins(), wins);

        // Declining must close the question and leave the fight undecided, so that it can be asked
        // again.
        scene().keepFighting();
        EXPECT_FALSE(scene().property("isSkipAsked").toBool());
        EXPECT_NE(scene().fight().phase(), BattlePhase::GameOver);

        scene().askSkip();
        scene().tiaoGuo();
        const BattleResult& result = *findScreen<BattleResult>();
        EXPECT_EQ(result.isWin(), wins);
        EXPECT_THAT(result.reason().toStdString(),
                    HasSubstr(("我方 " + left + "，" + (wins ? "胜过" : "不及") + "对方 " + right).toStdString()));
    }
}

TEST_F(BattleSceneTest, TheFightStandsStillWhileTheSkipIsAskedAndTheAnswerUsesTheFiguresShown)
{
    // Copies the health, the gauge and the death of each fighter, so that two moments can be
    // compared as values.
    const auto snapshot = [] {
        std::vector<std::tuple<int, float, bool>> fighters;
        for (const BattleJueSe& fighter : scene().fight().fighters())
            fighters.emplace_back(fighter.hp, fighter.jindu, fighter.isDead);
        return fighters;
    };
    // Evenly matched sides under automatic play, asked in the middle of a blow, as the player taps.
    DB::SaveKey(DBKey::HandBattle, false);
    // Without this the fight would count as the life's first and start by hand, whatever the saved
    // choice says.
    option()->f_battle_hints = true;
    enterFight(matchOf(fightersOfPower(1500, 6), 3));
    ASSERT_TRUE(scene().isAuto());
    // Steps to the start of a blow, so that the question falls in the middle of an action and not
    // between turns.
    while (scene().fight().phase() != BattlePhase::Acting)
        ASSERT_TRUE(Clock::step());
    Clock::advance(0.9);

    scene().askSkip();
    const auto asked = snapshot();
    const QString warning = scene().skipWarning();
    // A minute is far longer than a turn, so a clock that still ran would change the snapshot.
    Clock::advance(60);
    EXPECT_EQ(snapshot(), asked) << "no gauge fills, no blow lands";
    EXPECT_EQ(scene().skipWarning(), warning);
    EXPECT_NE(scene().fight().phase(), BattlePhase::GameOver);

    // Fighting on lets the clock run again, from where it stood.
    scene().keepFighting();
    Clock::advance(3);
    EXPECT_NE(snapshot(), asked);

    scene().askSkip();
    // The figures are taken when the question is put. The answer comes a minute later and must
    // rest on the same ones.
    const SkipOutlook shown = scene().fight().skipOutlook();
    Clock::advance(60);
    scene().tiaoGuo();
    const BattleResult& result = *findScreen<BattleResult>();
    EXPECT_EQ(result.isWin(), shown.isWin);
    EXPECT_THAT(result.reason().toStdString(), AllOf(HasSubstr("我方 " + std::to_string(roundToInt(shown.ours))),
                                                     HasSubstr("对方 " + std::to_string(roundToInt(shown.theirs)))));
}

TEST_F(BattleSceneTest, SwitchingToAutomaticInMidTurnLocksThePlayerOutAndIsRemembered)
{
    enterFight(matchOf(fightersOfPower(500, 2), 1));
    Clock::drain();
    // The player is left aiming a move, so the switch has to drop a half-made choice.
    scene().selectZhaoShi(0);
    ASSERT_TRUE(scene().board().isAiming());

    scene().autoBattle();
    // After the switch, choosing a move and taking it back must both be without effect.
    scene().selectZhaoShi(0);
    scene().cheXiao();
    EXPECT_EQ(scene().fight().phase(), BattlePhase::Acting);
    EXPECT_FALSE(scene().board().isAiming());
    EXPECT_FALSE(scene().moves().front().toMap()["isEnabled"].toBool());
    EXPECT_FALSE(DB::LoadKeyToBool(DBKey::HandBattle));
}

TEST_F(BattleSceneTest, AutomaticPlayPressedAtAnyMomentOfTheOpeningTakesAtOnce)
{
    option()->f_battle_hints = true;
    // From the first frame, through the first turns, to the hero's own turn waiting for the hand.
    for (const double moment : {0.0, 0.02, 0.1, 0.3, 0.6, 1.0, 1.5, 2.5}) {
        // Set again in each round, because autoBattle() saves the opposite and the next fight
        // would start by itself.
        DB::SaveKey(DBKey::HandBattle, true);
        enterFight(matchOf(fightersOfPower(800, 6), 3));
        ASSERT_FALSE(scene().isAuto());
        Clock::advance(moment);
        scene().autoBattle();
        EXPECT_TRUE(scene().isAuto()) << moment;
        // Runs for at most 4000 x 0.05 = 200 seconds. Reaching the end of the fight is not
        // required, only that it never waits for the hand.
        for (int step = 0; step < 4000 && scene().fight().phase() != BattlePhase::GameOver; ++step) {
            ASSERT_FALSE(scene().fight().isChoosing()) << "the fight waited for the hand after a press at " << moment;
            Clock::advance(0.05);
        }
        // Closes a fight that outlasted the loop before the next round enters another.
        scene().fight().finish(true);
    }
}

TEST_F(BattleSceneTest, ALifesFirstFightAndALessonStartByHandThoughTheLastFightPlayedItself)
{
    // The saved choice asks for automatic play, so a start by hand can only come from the fight
    // itself.
    DB::SaveKey(DBKey::HandBattle, false);
    ScenesParam::BattleParams match = matchOf(fightersOfPower(500, 2), 1);
    enterFight(match);
    EXPECT_FALSE(scene().isAuto());
    EXPECT_TRUE(scene().property("isFirstFight").toBool());
    scene().fight().finish(true);

    // The same match a second time is no longer the first fight, and the saved choice counts
    // again.
    enterFight(match);
    EXPECT_TRUE(scene().isAuto());
    EXPECT_FALSE(scene().property("isFirstFight").toBool());
    scene().fight().finish(true);

    match.isByHand = true;
    enterFight(match);
    EXPECT_FALSE(scene().isAuto());
    // A lesson is played by hand without overwriting the saved choice.
    EXPECT_FALSE(DB::LoadKeyToBool(DBKey::HandBattle));
}

TEST_F(BattleSceneTest, AFightLostByTheHerosFallWhileTheSideStandsSaysSo)
{
    // Of three fighters, a side of two leaves a companion standing when the hero falls. A side of
    // one leaves nobody, and the remark would be wrong.
    for (const auto& [sideSize, says] : {std::pair(2, true), std::pair(1, false)}) {
        enterFight(matchOf(fightersOfPower(500, 3), sideSize));
        BattleJueSe& hero = scene().fight().hero();
        hero.hp = 0;
        hero.isDead = true;
        scene().fight().finish(false);
        EXPECT_EQ(findScreen<BattleResult>()->reason().contains("同伴还站着也不算"), says) << sideSize;
    }
}

TEST_F(BattleSceneTest, OnlyAWonAmbushDrivesItsVictimAway)
{
    const auto victim = M_Npc::GetEntity("林教头");
    // The loss comes first: the victim's row is shared by both rounds, and once it is marked as
    // escaped the lost round could not show that it leaves the mark alone.
    for (const bool isWin : {false, true}) {
        enterFight(matchOf(fightersOfPower(500, 2), 1));
        ScenesParam::battleInfo().emplace(BattleType::袭击, victim);
        scene().fight().finish(isWin);
        // A second call with the opposite result must change nothing, since the first one has
        // settled the fight.
        scene().fight().finish(!isWin);
        EXPECT_EQ(ScenesParam::battleInfo()->isWin, isWin);
        EXPECT_EQ(victim->f_isescape, isWin);
    }
}

} // namespace
} // namespace liunian
