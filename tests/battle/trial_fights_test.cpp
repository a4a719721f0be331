#include "battle/trial_fights.h"
#include "engine/Clock.h"
#include "engine/random.h"
#include "staging/lives.h"
#include "staging/sparring.h"
#include "support/GameTest.h"

namespace liunian {
namespace {

class TrialFightsTest : public GameTest {
protected:
    TrialFightsTest() { beginLife(); }
};

ScenesParam::BattleParams heroAgainst(int heroPower, int foePower, int foes)
{
    std::vector<JueSe> fighters = fightersOfPower(heroPower, 1);
    for (const JueSe& foe : fightersOfPower(foePower, foes))
        fighters.push_back(foe);
    return matchOf(fighters, 1);
}

TEST_F(TrialFightsTest, ThreeWhoTogetherRateNoHigherThanTheHeroAreFoughtOutAndToldForWhatTheyAre)
{
    // The figures call it even, so a skip at the start would win it; fought out, the three win nearly every time.
    const TrialOutcome outnumbered = tryOut(heroAgainst(3000, 1000, 3));
    EXPECT_EQ(outnumbered.fought, 10);
    EXPECT_TRUE(outnumbered.isLikelyLost());
    EXPECT_TRUE(oddsText(outnumbered, 3, 1, true).startsWith("以一敌三，你一倒下便算输，"));

    const TrialOutcome alone = tryOut(heroAgainst(3000, 1500, 1));
    EXPECT_EQ(alone.won, alone.fought);
}

TEST_F(TrialFightsTest, AFightFoughtAsideLeavesTheLifesChanceAndClockAsTheyWere)
{
    QObject owner;
    int ran = 0;
    scheduleOnce(&owner, 1, [&] { ++ran; });
    seedRandom(7);
    const int expected = randomInt(0, 1'000'000);
    seedRandom(7);
    const TrialOutcome first = tryOut(heroAgainst(2000, 700, 3), 4);
    EXPECT_EQ(randomInt(0, 1'000'000), expected);
    EXPECT_FALSE(ScenesParam::battleInfo());

    Clock::advance(0.9);
    EXPECT_EQ(ran, 0) << "the fights' minutes did not pass for the rest of the game";
    Clock::advance(0.2);
    EXPECT_EQ(ran, 1);

    const TrialOutcome again = tryOut(heroAgainst(2000, 700, 3), 4);
    EXPECT_EQ(std::tuple(again.fought, again.won), std::tuple(first.fought, first.won));
}

TEST_F(TrialFightsTest, AFightIsFoughtOutOnTheGroundItWillBeFoughtOn)
{
    // The large ground holds the sides further apart, and the same fight goes otherwise there. Which ground it is, the
    // choice of companions decides (the large window, or none), not how many stand in it.
    ScenesParam::BattleParams params = heroAgainst(3000, 1400, 2);
    const TrialOutcome ordinary = tryOut(params);
    params.field = Scene::BigBattleScene;
    const TrialOutcome large = tryOut(params);
    EXPECT_LT(ordinary.won, large.won);
}

TEST_F(TrialFightsTest, TheCardSaysTheOddsAndWhyWhereTheFiguresMislead)
{
    const struct {
        TrialOutcome trial;
        int foes, own;
        bool isCalledWon;
        QString text;
    } cases[]{
        {{10, 10, 0}, 3, 1, true, "胜算十足"},
        {{10, 7, 2}, 3, 1, true, "胜算约七成"},
        {{10, 3, 0}, 3, 1, true, "以一敌三，你一倒下便算输，胜算约三成"},
        {{10, 3, 5}, 3, 2, true, "你一倒下便算输，同伴还站着也不算，胜算约三成"},
        {{10, 3, 0}, 3, 1, false, "胜算约三成"},
        {{10, 0, 0}, 1, 1, false, "几无胜算"},
    };
    for (const auto& [trial, foes, own, isCalledWon, text] : cases)
        EXPECT_EQ(oddsText(trial, foes, own, isCalledWon), text);
}

} // namespace
} // namespace liunian
