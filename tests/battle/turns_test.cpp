/*
 * Covers the rules a fight runs on: which pieces an attack reaches, who acts when, what the
 * player's turn accepts, how a fighter's turn is planned and where pieces start. Most fight tests
 * set gauges, health or positions by hand on a Duel, start it and let the Clock run, then compare
 * the outcome or the order of blows. The last ones build a BattleLayer directly, with sides of a
 * given power.
 */
#include "battle/HeroTurn.h"
#include "battle/duel.h"
#include "battle/tactics.h"
#include "staging/sparring.h"
#include "tables/schema/hero.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"

namespace liunian {
namespace {

using namespace testing;
using Areas = GameTest;
using Turns = GameTest;
using Tactics = GameTest;
using StartingPlaces = GameTest;

ZhaoShiAttackArea sector(int angle, float min, float max)
{
    ZhaoShiAttackArea area;
    area.squaldParam = {angle, min == 0, max, min};
    return area;
}

TEST_F(Areas, SectorsAreBuiltOfWholeSegments)
{
    for (const auto& [angle, first, last] : {std::tuple(30, -12, 12), {90, -44, 40}, {120, -60, 57}, {180, -90, 88}}) {
        const Outline outline = outlineOf(sector(angle, 0, 100));
        // The arc runs from the first point to the last but one. It is made of whole segments, so
        // 90 degrees reach from -44 to 40 and not from -45 to 45.
        EXPECT_NEAR(VectorAngle(outline.front()), first, 0.01);
        EXPECT_NEAR(VectorAngle(outline[outline.size() - 2]), last, 0.01);
    }
}

TEST_F(Areas, APieceIsHitWhenItsCircleTouchesTheOutline)
{
    const Outline ring = outlineOf(sector(360, 200, 400));
    // A piece's circle has a radius of 50, so a ring from 200 to 400 reaches centres from 150 to
    // 450.
    for (const auto& [distance, isHit] : {std::pair(149.f, false), {151, true}, {300, true}, {449, true}, {451, false}})
        EXPECT_EQ(touchesPiece(ring, {10, 0}, 0, {10, distance}), isHit) << distance;

    ZhaoShiAttackArea strip;
    strip.areaType = AttackAreaType::Square;
    strip.squareParam = {300, 20};
    // The strip reaches 20 to each side; with the piece's own 50 that makes 70, so 69 is hit and
    // 71 missed.
    EXPECT_TRUE(touchesPiece(outlineOf(strip), {}, 90, {69, 200}));
    EXPECT_FALSE(touchesPiece(outlineOf(strip), {}, 90, {71, 200}));
    EXPECT_FALSE(touchesPiece(outlineOf(strip), {}, -90, {0, 200}));
}

TEST_F(Turns, TheLargerOvershootActsFirstAndTheSealedNotAtAll)
{
    Duel duel({swordsman(), {swordsman()}, {swordsman(), swordsman()}, {}});
    const std::array gauges{495.f, 499.f, 495.f, 500.f};
    for (BattleJueSe& fighter : duel.fight.fighters()) {
        fighter.jindu = gauges[size_t(fighter.ID)];
        fighter.hp = 5000;
        fighter.pos = {float(fighter.ID) * 20, 0};
    }
    duel.foe.addBuff(stateOf(BuffType::封穴, 1));
    duel.fight.setAuto(true);
    duel.fight.start();
    do
        Clock::step();
    while (duel.fight.phase() == BattlePhase::Acting);
    // Fighter 1 leads with 499; 0 and 2 tie at 495 and go in order of ID. Fighter 3 had the
    // fullest gauge but is sealed.
    EXPECT_THAT(duel.blows, ElementsAre(1, 0, 2));
}

TEST_F(Turns, ASkipWeighsWhatIsLeftOfEachSide)
{
    JueSe senior = swordsman();
    senior.dengJi = Dengji::江湖少侠;
    // The foe's dengJi makes each point of health weigh more, so the hero's full 220 beats 186 but
    // not 187.
    for (const auto& [foeHealth, isWin] : {std::pair(186, true), {187, false}}) {
        Duel duel(swordsman(), senior);
        duel.foe.hp = foeHealth;
        duel.fight.start();
        duel.fight.tiaoGuo();
        EXPECT_EQ(duel.isWin, isWin);
        EXPECT_TRUE(Clock::isIdle());
    }
}

TEST_F(Turns, ThePlayerPlacesAimsCancelsAndStrikes)
{
    Duel duel(with(swordsman(), swordArt(9)));
    duel.hero.jindu = 499;
    duel.foe.pos = {-250, 0};
    duel.fight.start();
    Clock::drain();
    HeroTurn turn(duel.fight);

    turn.beginPlacing();
    // At 121 from the foe the place stands; at 119 it is too near, and the hero is set 140 away,
    // at -110.
    turn.placeAt({-129, 0});
    EXPECT_EQ(turn.action().destination.x, -129);
    turn.placeAt({-131, 0});
    EXPECT_NEAR(turn.action().destination.x, -110, 0.01);
    EXPECT_TRUE(turn.endPlacing());

    turn.select(duel.hero.zhaoshi.back());
    EXPECT_FALSE(turn.isAiming()) << "the move costs too much";
    turn.select(duel.hero.basicMove());
    EXPECT_THAT(turn.targets(), IsEmpty());
    turn.aimAt(duel.foe.pos);
    EXPECT_THAT(turn.targets(), ElementsAre(&duel.foe));

    // Ending the aim while cancelling strikes nobody: the turn keeps aiming, and the direction
    // goes back to 90.
    turn.setCancelling(true);
    turn.endAiming();
    EXPECT_TRUE(turn.isAiming());
    EXPECT_EQ(turn.action().attackRotation, 90);

    turn.aimAt(duel.foe.pos);
    turn.endAiming();
    turn.endAiming();
    Clock::advance(1.5);
    EXPECT_THAT(duel.blows, ElementsAre(0));
}

TEST_F(Turns, TheBarOffersWhatCanBeUsedFirst)
{
    WuGong sabre = swordArt(1, WuGongRare::绝世);
    sabre.bingQi = BingQiType::刀;
    JueSe hero = swordsman();
    hero.wuGongs = {sabre, swordArt(9, WuGongRare::绝门), swordArt(3), swordArt(4), swordArt(2, WuGongRare::上乘)};
    Duel duel(hero);
    std::vector<int> costs;
    for (const ZhaoShi* move : sortedMoves(duel.hero))
        costs.push_back(move->cost);
    // The basic move leads, then the rarer art at 2, then 4 and 3. What cannot be used closes the
    // list: 9 costs too much, and 1 needs a sabre.
    EXPECT_THAT(costs, ElementsAre(0, 2, 4, 3, 9, 1));
}

TEST_F(Tactics, AFighterClosesInStrikesFromBehindOrFlees)
{
    Duel duel;
    duel.foe.moveRange = 1000;
    const auto plan = [&](int sideMates) { return planTurn(duel.hero, {&duel.foe}, sideMates, normalField); };
    EXPECT_TRUE(plan(0).hasTarget);
    EXPECT_GE(getHitAngles(plan(0).destination, duel.foe), sideAngle);

    duel.foe.pos = {0, 400};
    duel.hero.hp = 20;
    // At 20 health the plan drops its target. With a count of 1 it ends 320 short of the foe, with
    // 2 it ends 500 away.
    EXPECT_FALSE(plan(1).hasTarget);
    EXPECT_EQ(plan(1).destination, (FieldPoint{0, 80}));
    EXPECT_EQ(plan(2).destination.y, -100);
}

TEST_F(Tactics, FightsOfEveryStrengthComeToAnEndOnBothFields)
{
    BattleView nobody;
    for (const int power : {50, 300, 1000, 3000, 6000, 20000}) {
        for (const int side : {1, 3, 7}) {
            BattleLayer fight(matchOf(fightersOfPower(power, 2 * side), side), side > 3 ? bigField : normalField,
                              nobody);
            fight.setAuto(true);
            fight.start();
            // Both sides play by themselves, so nothing waits for a player, and drain has to
            // report an end within its limit of 900.
            EXPECT_TRUE(Clock::drain(900)) << side << " a side at " << power;
        }
    }
}

// Each side starts in its band of the field, one piece to a slot: five columns 144 wide from -360, and in the great
// fight a second row 250 further up. The hero's side stands in the lower half.
TEST_F(StartingPlaces, EachSideStandsInItsBandOnePieceToASlot)
{
    BattleView nobody;
    for (const auto& [field, side] : {std::pair{normalField, 2}, {normalField, 5}, {bigField, 5}, {bigField, 7}}) {
        for (int fight = 0; fight < 20; ++fight) {
            BattleLayer layer(matchOf(fightersOfPower(1000, 2 * side), side), field, nobody);
            // Slots are kept per side and numbered by column plus five per row: x = -60 gives
            // column 2, which is slot 7 in the second row. A failed insert means that two pieces
            // share one.
            std::array<std::set<int>, 2> taken;
            for (const BattleJueSe& fighter : layer.fighters()) {
                const bool isFoe = fighter.isFoeOf(layer.hero());
                const float base = isFoe ? field.foeBaseY : fighter.ID == 0 ? field.heroBaseY : field.allyBaseY;
                const int row = fighter.pos.y >= base + 250 ? 1 : 0;
                const int column = int(std::floor((fighter.pos.x + 360) / 144));
                EXPECT_GE(fighter.pos.x, -360);
                EXPECT_LT(fighter.pos.x, 360);
                EXPECT_GE(fighter.pos.y, base + 250 * row);
                EXPECT_LT(fighter.pos.y, base + 250 * row + 200);
                EXPECT_TRUE(row == 0 || field.isBig);
                EXPECT_TRUE(taken[isFoe].insert(column + 5 * row).second) << fighter.ID << " shares a slot";
            }
        }
    }
}

} // namespace
} // namespace liunian
