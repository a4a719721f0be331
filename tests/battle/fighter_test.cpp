/*
 * Checks a fighter's figures, the course of states over time and the outcome of single blows, with
 * the two swordsmen of a Duel. Time moves only when pass() calls Rounding() on one fighter, so
 * ticks can be counted exactly and the other fighter stands still. Blows come from strike(), which
 * uses the hero's last move; an art added to the profile is therefore the one tested.
 */
#include "battle/duel.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {
namespace {

using namespace testing;
using Fighter = GameTest;
using States = GameTest;
using Hits = GameTest;

TEST_F(Fighter, FiguresFollowFromTheProfile)
{
    JueSe profile = swordsman();
    profile.wuQi.hp = 10;
    profile.fangJu.hp = 20;
    WuGong& inner = profile.wuGongs.emplace_back();
    inner.hp = 50;
    inner.zhenqiUp = 20;

    Duel duel(profile);
    EXPECT_EQ(duel.hero.maxhp, 362);
    EXPECT_EQ(duel.hero.zhenqi(), 4);
    EXPECT_EQ(duel.hero.maxzhenqi, 10);
    EXPECT_FLOAT_EQ(duel.hero.stride(), 110);
    // At a speed of 7.5 a tick, 67 ticks make 502.5: jindu stops at 500 and the 2.5 left over goes
    // to actionYouxianji.
    pass(duel.hero, 67);
    EXPECT_EQ(duel.hero.zhenqi(), 5);
    EXPECT_EQ(duel.hero.jindu, 500);
    EXPECT_FLOAT_EQ(duel.hero.actionYouxianji, 2.5);

    EXPECT_FALSE(duel.hero.actionFinish(nullptr));
    duel.hero.hp = 100;
    EXPECT_EQ(duel.hero.actionFinish(nullptr)->Damage, 5);
    EXPECT_FLOAT_EQ(duel.hero.jindu, -100);
}

TEST_F(Fighter, TheComputerUsesTheBestMoveThatItsWeaponAndEnergyAllow)
{
    WuGong sabre = swordArt(7);
    sabre.bingQi = BingQiType::刀;
    Duel duel(with(with(with(swordsman(), swordArt(6)), swordArt(11)), sabre));
    EXPECT_TRUE(duel.hero.getAIZhaoShi().isBasic());
    duel.hero.addZhenQi(10);
    // The move of 11 is still too dear and the sabre move of 7 does not suit a sword, which leaves
    // the one of 6.
    EXPECT_EQ(duel.hero.getAIZhaoShi().cost, 6);
}

TEST_F(States, OverlappingStatesLeaveNothingBehind)
{
    Duel duel;
    BattleJueSe& hero = duel.hero;
    for (const BuffType type : {BuffType::神速, BuffType::聚气, BuffType::烈火})
        hero.addBuff(stateOf(type, 2));
    // The second set of states arrives while the first is 90 ticks old, so that their beginnings
    // and ends interleave.
    pass(hero, 90);
    Buff hotter = stateOf(BuffType::烈火, 2);
    hotter.passiveParam = 1.5f;
    for (const Buff& buff :
         {stateOf(BuffType::封穴, 1), stateOf(BuffType::散攻, 1), stateOf(BuffType::寒气, 10), hotter})
        hero.addBuff(buff);
    EXPECT_EQ(hero.speed(), 0);
    EXPECT_EQ(hero.recovery(), 0);
    EXPECT_EQ(hero.extraHurt(), 36);

    pass(hero, 30);
    EXPECT_GT(hero.speed(), 0) << "ten layers of cold slow, but do not stop";
    pass(hero, 70);
    // With every state over, the figures must be back at their plain values; an effect undone
    // twice or not at all would show here.
    EXPECT_EQ(hero.speed(), 7.5f);
    EXPECT_EQ(hero.recovery(), 2);
    EXPECT_EQ(hero.extraHurt(), 0);
}

TEST_F(States, OnlyAStateAsStrongRenewsAnother)
{
    Duel duel;
    duel.hero.addBuff(stateOf(BuffType::缚足, 2));
    pass(duel.hero, 40);
    duel.hero.addBuff(stateOf(BuffType::缚足, 1));
    // One layer does not renew two, so the 60 ticks left of 100 stand; three layers start the 100
    // again.
    EXPECT_EQ(duel.hero.buffs.find(BuffType::缚足)->time, 60);
    duel.hero.addBuff(stateOf(BuffType::缚足, 3));
    EXPECT_EQ(duel.hero.buffs.find(BuffType::缚足)->time, 100);
    EXPECT_NEAR(duel.hero.stride(), 44, 0.01);
}

TEST_F(States, ASealIsNotLengthenedAndLeavesAShortImmunity)
{
    Duel duel;
    // The seal added at tick 20 changes nothing, so the first one is over by tick 24. The one
    // added then is refused, and 50 ticks later a seal takes hold again.
    for (const int ticks : {20, 4, 49}) {
        duel.hero.addBuff(stateOf(BuffType::封穴, 1));
        EXPECT_EQ(duel.hero.canAction(), ticks == 49);
        pass(duel.hero, ticks);
    }
    pass(duel.hero, 1);
    duel.hero.addBuff(stateOf(BuffType::封穴, 1));
    EXPECT_FALSE(duel.hero.canAction());
}

TEST_F(States, PoisonBitesFifteenTimesAndNeverKills)
{
    Duel duel;
    duel.hero.addBuff(stateOf(BuffType::中毒, 2));
    pass(duel.hero, 200);
    // Two layers take 6 a bite, 90 in all, which leaves 130. The nine layers that follow stop at
    // 1.
    EXPECT_EQ(duel.hero.hp, 220 - 15 * 6);
    duel.hero.addBuff(stateOf(BuffType::中毒, 9));
    pass(duel.hero, 200);
    EXPECT_EQ(duel.hero.hp, 1);
}

TEST_F(Hits, DamageDependsOnTheSideStruck)
{
    JueSe attacker = with(swordsman(), swordArt());
    attacker.daoJian = 50;
    attacker.wuQi.att = 25;
    JueSe defender = swordsman();
    defender.jinGu = 80;
    defender.wuQi.def = 15;

    using enum AttackSide;
    // The blow comes from below, so a foe facing -90 looks straight at the hero. Turned 44 degrees
    // away it is still struck in front, at 46 from the side. The bands centre on 110, 121 and
    // 137.5: a tenth more from the side, a quarter more from behind.
    for (const auto& [facing, side, least, most] : {std::tuple(-90, ZhengMian, 101, 119),
                                                    {-46, ZhengMian, 101, 119},
                                                    {-44, CeMian, 111, 131},
                                                    {180, CeMian, 111, 131},
                                                    {90, BeiMian, 126, 149}}) {
        Duel duel(attacker, defender);
        duel.foe.facing = float(facing);
        std::vector<int> damages;
        for (int hit = 0; hit < 500; ++hit) {
            const AttackResult result = duel.strike();
            ASSERT_EQ(result.side, side) << facing;
            damages.push_back(result.Damage);
        }
        EXPECT_NEAR(std::ranges::min(damages), least, 1);
        EXPECT_NEAR(std::ranges::max(damages), most, 1);
    }
}

TEST_F(Hits, AHeroAtBayCannotMissWithACostlyMove)
{
    WuGong wild = swordArt();
    wild.mingZhong = 0;
    wild.buffs = {{BuffType::内伤, BuffTarget::Target, 1}, {BuffType::猛攻, BuffTarget::Self, 1}};
    Duel duel(with(swordsman(), wild));

    // 66 is exactly three tenths of 220 and not yet at bay; 65 is. The miss must leave no state on
    // the foe, while the hit gives one to each fighter.
    duel.hero.hp = 66;
    EXPECT_EQ(duel.strike().damageType, DamageType::ShanBi);
    EXPECT_THAT(duel.foe.buffs.all(), IsEmpty());
    duel.hero.hp = 65;
    EXPECT_EQ(duel.strike().damageType, DamageType::Normal);
    EXPECT_TRUE(duel.foe.buffs.find(BuffType::内伤));
    EXPECT_TRUE(duel.hero.buffs.find(BuffType::猛攻));
}

} // namespace
} // namespace liunian
