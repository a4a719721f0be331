/*
 * Stages small duels and reads the damage, states, health and arts that come out, to check what
 * passives do to a fight. Test fighters are swordsmen wrapped in withChain or withPassive and set
 * on each other through Duel, which gives direct access to hero, foe and the list of blows. Where
 * damage varies from hit to hit the tests compare means; elsewhere they expect exact figures.
 */
#include "battle/duel.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {
namespace {

using enum BeiDongType;
using Passives = GameTest;

JueSe skilled()
{
    return with(swordsman(), swordArt());
}

// The mean of many hits on the back of a fresh foe.
double meanDamage(const JueSe& attacker, const JueSe& defender)
{
    constexpr int hits = 2000;
    Duel duel(attacker, defender);
    double sum = 0;
    for (int hit = 0; hit < hits; ++hit) {
        // Health and facing are put back before each strike, so no hit meets a foe who was
        // weakened, felled or turned by the one before.
        duel.foe.hp = duel.foe.maxhp;
        duel.foe.facing = 90;
        sum += duel.strike().Damage;
    }
    return sum / hits;
}

TEST_F(Passives, EachChangesAHitByItsShare)
{
    const JueSe plain = swordsman();
    const double usual = meanDamage(skilled(), plain);
    const struct {
        JueSe attacker;
        JueSe defender;
        double factor;
    } cases[] = {
        {withChain(skilled(), 华山派, 20), plain, 1.2},      {withChain(skilled(), 古墓派, 30), plain, 1.3},
        {withChain(skilled(), 日月神教, 20), plain, 1.2},    {withChain(skilled(), 纯阳, 5), plain, 1.2},
        {withChain(skilled(), 青龙会, 3, 2), plain, 1.245},  {withChain(skilled(), 致命, 100, 150), plain, 1.49},
        {withChain(skilled(), 千变, 100), plain, 1.1},       {withChain(skilled(), 寒冰, 50), plain, 1},
        {withChain(skilled(), 武当派, 50), plain, 1},        {withChain(skilled(), 阴柔, 10, 9), plain, 1.27},
        {withPassive(skilled(), 小无相功, 50), plain, 1.05}, {skilled(), withChain(plain, 江湖, 0), 0.9},
        {skilled(), withChain(plain, 护体, 100), 0.8},       {skilled(), withChain(plain, 破招, 100), 0.01},
        {skilled(), withPassive(plain, 金钟罩, 8), 0.9},
    };
    // Dividing by the mean without passives leaves just the factor: 1.2 means a fifth more damage.
    // The margin of 0.015 absorbs the scatter left after 2000 hits, and a factor of 1 claims that
    // the mean stays as it was.
    for (const auto& [attacker, defender, factor] : cases)
        EXPECT_NEAR(meanDamage(attacker, defender) / usual, factor, 0.015);
}

TEST_F(Passives, StatesAreStrengthenedByTheGiverAndResistedByTheTaker)
{
    WuGong venom = swordArt();
    venom.buffs = {{BuffType::中毒, BuffTarget::Target, 1}};
    const JueSe poisoner =
        withChain(withChain(withPassive(with(swordsman(), venom), 五毒神功, 1), 白驼山, 20), 剧毒, 50);

    Duel duel(poisoner);
    duel.strike();
    EXPECT_EQ(duel.foe.buffs.find(BuffType::中毒)->time, 180);
    EXPECT_EQ(duel.foe.buffs.find(BuffType::中毒)->getDesc(), "持续失去27点体力。");

    // The same giver, but the taker's passive at 100 keeps the poison off altogether.
    Duel resisted(poisoner, withPassive(swordsman(), 九阴真经, 100));
    resisted.strike();
    EXPECT_FALSE(resisted.foe.buffs.find(BuffType::中毒));
}

TEST_F(Passives, SomeFollowTheHoldersHealth)
{
    Duel duel(withPassive(withPassive(swordsman(), 玉女心经, 50), 枯荣禅功, 40));
    // Full health is 220. The defence figures fit 40% of the health missing: half gone gives 1.2,
    // three quarters gone 1.3. Attack stays at 1.25 from half to a quarter, so its bonus has
    // stopped growing.
    for (const auto& [hp, attack, defence] : {std::tuple(110, 1.25, 1.2), {55, 1.25, 1.3}, {220, 1, 1}}) {
        duel.hero.hp = hp;
        pass(duel.hero, 2);
        EXPECT_NEAR(duel.hero.attackRate, attack, 1e-5);
        EXPECT_NEAR(duel.hero.defenceRate, defence, 1e-5);
    }
}

TEST_F(Passives, TheFallenRiseOnlyOnce)
{
    Duel duel(swordsman(), withPassive(swordsman(), 先天气功, 1));
    EXPECT_EQ(duel.foe.onDead()->Damage, 22);
    EXPECT_FALSE(duel.foe.onDead());
}

TEST_F(Passives, MingJiaoRaisesAWoundedSideWithoutShrinkingIt)
{
    ScenesParam::BattleParams params(swordsman(), {withChain(swordsman(), 明教, 20)}, {swordsman()}, {});
    params.zhuangtai = 50;
    Duel duel(params);
    // The companion's 20 lifts the hero's maximum from 220 to 264, and the 50 is taken of the
    // raised figure: half of 264 is 132.
    EXPECT_EQ(duel.hero.hp, 132);
    EXPECT_EQ(duel.hero.maxhp, 264);
    EXPECT_EQ(duel.foe.maxhp, 220);
}

TEST_F(Passives, ChangesToArtsOutlastASwitchOfWeaponsButNotTheFight)
{
    WuGong finger = swordArt(0);
    finger.lianSuoMP = LianSuo_MP::天龙寺;
    const ScenesParam::BattleParams params(withChain(with(swordsman(), finger), 天龙寺, 10), {}, {swordsman()}, {});
    // Both duels start from the same params, so a change written back into them would reach the
    // second one.
    for (int fought = 0; fought < 2; ++fought) {
        Duel duel(params);
        duel.hero.SwapWuqi();
        EXPECT_EQ(duel.hero.zhaoshi.back().weiLi, 33);
        EXPECT_EQ(duel.hero.zhaoshi.back().cost, 0);
    }
}

TEST_F(Passives, OnlyTheLivingCounterAndACounterIsNotCountered)
{
    for (const int foeHealth : {220, 1}) {
        const JueSe counterer = withChain(skilled(), 反击, 100);
        Duel duel({counterer, {}, {swordsman(), counterer}, {}});
        duel.fight.fighters()[1].pos = {400, 400};
        duel.hero.jindu = 499;
        duel.foe.hp = foeHealth;
        duel.fight.start();
        Clock::drain();

        duel.fight.zhuJueActionConfirm({duel.hero.pos, 90, &duel.hero.zhaoshi.back(), true});
        while (duel.fight.phase() == BattlePhase::Acting)
            Clock::step();
        // Fighter 2 answers fighter 0 once; fighter 0 has the same passive but does not answer
        // back. At 1 health the blow kills, and nothing follows.
        EXPECT_EQ(duel.blows, foeHealth > 1 ? std::vector({0, 2}) : std::vector({0}));
        EXPECT_GT(duel.foe.jindu, 0) << "a counter costs no gauge";
    }
}

} // namespace
} // namespace liunian
