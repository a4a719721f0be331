/*
 * Plays agency commissions through their conversations, from taking one on to its pay, loss or
 * lapse, and checks the hero's gold, action points and the people involved along the way. An
 * escort runs from the deposit over a ride to the ambush and on to the consignee; a hunt runs from
 * the quarry's fight or bribe back to the giver. The tests share one fixture and read progress
 * from the quest row found by its type. Clock::drain() has to follow a departure before the bandit
 * can be answered, and a won hunt pays only when the giver is visited again.
 */
#include "dialogue/GameDialogue.h"
#include "dialogue/GameQuest.h"
#include "encounters/affairs/GameAffair.h"
#include "engine/Clock.h"
#include "engine/service.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "quests/commissions/commission.h"
#include "staging/fights.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// Looks the row up afresh by its type and gives a false handle when there is none, which is how
// the tests tell that a commission has ended.
Row<M_RenWu> commission(QuestType type)
{
    return M_RenWu::FindEntity([=](const M_RenWu& row) { return row.f_questtype == type; });
}

// The pointer to member picks the agency's counter, so one helper serves the escorts and both
// kinds of hunt; the counters sit together in row 0.
int completed(int M_JiGou::*count)
{
    return (*M_JiGou::GetEntity(0)).*count;
}

// Adds up quantities rather than rows, so goods joining an existing stack still show. The
// comparison relies on the order of the enum: types up to and including 酒类 count.
int piecesOfArtsGoods()
{
    int pieces = 0;
    M_XingNang::ForEachEntity([&](const M_XingNang& piece) {
        if (piece.f_juesename == heroKey && int(piece.f_type) <= int(ItemType::酒类))
            pieces += piece.f_qty;
    });
    return pieces;
}

class Commissions : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        resetServices();
        // The sums expected below start from these 1000 gold unless a test sets its own.
        beginLife({.gold = 1000});
        talk::listen();
    }

    // Takes the choices in the order given and hears out what follows the last one. An empty list
    // is a bare greeting, which is enough to collect the pay of a finished commission.
    static void visit(const QString& key, const QStringList& choices)
    {
        GameDialogue::TalkTo(M_Npc::GetEntity(key));
        for (const QString& choice : choices)
            talk::choose(choice);
        talk::listen();
    }

    // As the agency's conversation asks for one, at any difficulty.
    static Row<M_RenWu> take(QuestType type, const QString& giver, int difficulty)
    {
        GameDialogue::TalkTo(M_Npc::GetEntity(giver));
        // The difficulty goes straight into the request, so a test fixes the base pay itself
        // instead of relying on what the conversation would offer.
        GameQuest::CreateQuest({type, M_Npc::GetEntity(giver), difficulty});
        talk::leave();
        return commission(type);
    }

    // Out of the agency and along the road to the ambush, where the bandit speaks.
    static void rideToAmbush()
    {
        visit("百里行烈", {"交押金"});
        // The ride is played by the clock; until it is drained the bandit is not yet the one
        // speaking.
        Clock::drain();
    }
};

TEST_F(Commissions, PayFollowsTheYearsRumourAsAFraction)
{
    const Agency escort{QuestType::运镖, MenPai::长风镖局, "YunBiao", "运镖任务", AffairType::镖局奖励};
    EXPECT_EQ(payFor(escort, 4), 5000);
    // A difficulty outside the pay table earns nothing.
    EXPECT_EQ(payFor(escort, 7), 0);
    ASSERT_TRUE(GameAffair::begin(AffairType::镖局奖励));
    const auto rumour = [] {
        return M_ShiJian::FindEntity([](const M_ShiJian& row) { return row.f_affairtype == AffairType::镖局奖励; });
    };
    // The parameter is a percentage added to the base pay: 5000 at difficulty 4 becomes 5000 * 1.6
    // = 8000, and with -30 the 1250 of difficulty 2 becomes 1250 * 0.7 = 875.
    rumour()->f_intparam1 = 60;
    EXPECT_EQ(payFor(escort, 4), 8000);
    rumour()->f_intparam1 = -30;
    EXPECT_EQ(payFor(escort, 2), 875);
}

TEST_F(Commissions, AnEscortRidesPastTheBanditsToTheConsigneeAndPaysWithTheDeposit)
{
    const int points = hero()->f_xingdongli;
    visit("百里行烈", {"接镖", "一车布匹"});
    const Row<M_RenWu> row = commission(QuestType::运镖);
    ASSERT_TRUE(row);
    // The deposit is 15% of the base pay, here 0.15 * 300 = 45.
    EXPECT_EQ(row->f_intparam1, 45);
    const QString recipient = row->f_missiontarget;
    const QString bandit = row->f_strparam1;
    EXPECT_EQ(M_Npc::GetEntity(bandit)->f_touxiang, "NV_山贼") << "whoever's strength he was given";
    talk::choose("交押金");
    talk::listen();
    EXPECT_EQ(hero()->f_gold, 1000 - 45);
    EXPECT_EQ(hero()->f_xingdongli, points - 1);
    // The consignee carries the quest type only while the goods are under way; handing them over
    // must give the ordinary type back.
    EXPECT_EQ(M_Npc::GetEntity(recipient)->f_type, JueSeType::任务NPC橙);
    Clock::drain();
    EXPECT_EQ(GameDialogue::Npc()->f_name, bandit);
    talk::choose("拔刀");
    fights::win();
    Clock::drain();

    // The ride ends at the consignee, who takes the goods.
    EXPECT_EQ(GameDialogue::Npc()->f_name, recipient);
    talk::choose("货物交割");
    talk::listen();
    EXPECT_EQ(M_Npc::GetEntity(recipient)->f_type, JueSeType::普通);

    // The pay is collected from a continued life, so the delivered state has to survive saving.
    // The goods are counted after the reload, right before the visit that adds to them.
    quitAndContinue();
    const int goods = piecesOfArtsGoods();
    visit("百里行烈", {});
    // The 45 gold come back with the pay: 955 + 45 + 300 = 1300.
    EXPECT_EQ(hero()->f_gold, 1000 + 300);
    EXPECT_GT(piecesOfArtsGoods(), goods);
    EXPECT_EQ(completed(&M_JiGou::f_biaojuexp), 1);
    EXPECT_FALSE(commission(QuestType::运镖));
    EXPECT_FALSE(M_Npc::GetEntity(bandit));
    EXPECT_EQ(points - 1, hero()->f_xingdongli);
}

TEST_F(Commissions, TheDepositIsAShareOfTheBasePayUpToWhatTheHeroHas)
{
    struct Case {
        int gold;
        int difficulty;
        int deposit;
    };
    // 15% of 5000 is 750, which a hero with 400 gold cannot meet, so he owes his 400. Empty purses
    // and debts give a deposit of 0, never a negative one that would hand him money.
    for (const Case& c : {Case{5000, 4, 750}, Case{400, 4, 400}, Case{0, 2, 0}, Case{-120, 2, 0}}) {
        hero()->f_gold = c.gold;
        const Row<M_RenWu> row = take(QuestType::运镖, "百里行烈", c.difficulty);
        EXPECT_EQ(row->f_intparam1, c.deposit) << c.gold;
        visit("百里行烈", {"交押金"});
        EXPECT_EQ(hero()->f_gold, c.gold - c.deposit) << c.gold;
        // Ends the running escort, so that the next round's take() finds its own row.
        GameQuest::nextYear();
    }
}

TEST_F(Commissions, ADepositSpentSinceTheCartWasTakenOnMustBeFoundBeforeItLeaves)
{
    const Row<M_RenWu> row = take(QuestType::运镖, "百里行烈", 2);
    const int deposit = row->f_intparam1;
    ASSERT_GT(deposit, 0);
    // One gold short of the deposit fixed when the cart was taken on: the refusal must cost
    // neither gold nor an action point. Below, exactly the deposit is enough and leaves 0.
    hero()->f_gold = deposit - 1;
    const int points = hero()->f_xingdongli;
    visit("百里行烈", {"交押金"});
    EXPECT_EQ(hero()->f_gold, deposit - 1);
    EXPECT_EQ(hero()->f_xingdongli, points);
    EXPECT_EQ(commission(QuestType::运镖)->f_step, row->f_step);

    hero()->f_gold = deposit;
    visit("百里行烈", {"交押金"});
    EXPECT_EQ(hero()->f_gold, 0);
    EXPECT_EQ(hero()->f_xingdongli, points - 1);
}

TEST_F(Commissions, ALostOrAbandonedOrLapsedEscortKeepsTheDeposit)
{
    visit("百里行烈", {"接镖", "一车布匹", "交押金"});
    Clock::drain();
    talk::choose("拔刀");
    fights::lose();
    talk::listen();
    EXPECT_FALSE(commission(QuestType::运镖));
    EXPECT_EQ(hero()->f_gold, 1000 - 45);

    // Turned down before the deposit is paid, so this one costs nothing and does not enter the
    // final sum.
    visit("百里行烈", {"接镖", "一车布匹", "不接了"});
    EXPECT_FALSE(commission(QuestType::运镖));

    const Row<M_RenWu> lapsing = take(QuestType::运镖, "百里行烈", 0);
    const QString recipient = lapsing->f_missiontarget;
    visit("百里行烈", {"交押金"});
    EXPECT_FALSE(GameQuest::nextYear());
    EXPECT_FALSE(commission(QuestType::运镖));
    EXPECT_EQ(M_Npc::GetEntity(recipient)->f_type, JueSeType::普通);
    // Two deposits were paid, one lost at the ambush and one to the year's end: 1000 - 90 = 910.
    EXPECT_EQ(hero()->f_gold, 1000 - 2 * 45);
}

TEST_F(Commissions, BribesBuyTheWayByTheirShareOfTheLargeSum)
{
    // 0.85 of 1250 is 1062.5: the large sum, rounded, paid in full, always works.
    hero()->f_gold = 5000;
    take(QuestType::运镖, "百里行烈", 2);
    rideToAmbush();
    EXPECT_TRUE(talk::choices().join('|').contains(moneyText(1062)));
    talk::choose(moneyText(1062));
    talk::listen();
    EXPECT_EQ(commission(QuestType::运镖)->f_step, 3);
    // The deposit is 0.15 * 1250 = 187.5, expected as 188, while the bribe's 1062.5 is expected as
    // 1062: both halves go to the even number. That leaves 3750.
    EXPECT_EQ(hero()->f_gold, 5000 - 188 - 1062);
    talk::leave();
    // Lets the ride run on to the consignee, whose talk is then left as well, before the year
    // turns.
    Clock::drain();
    talk::leave();

    // A hero with nothing pays nothing, and the bandits are not moved.
    GameQuest::nextYear();
    take(QuestType::运镖, "百里行烈", 2);
    rideToAmbush();
    // Emptied only now, because the deposit had to be paid to reach the ambush. The choice still
    // names the full sum, but the step stays at 2.
    hero()->f_gold = 0;
    talk::choose(moneyText(1062));
    EXPECT_EQ(commission(QuestType::运镖)->f_step, 2);
    EXPECT_EQ(hero()->f_gold, 0);
}

TEST_F(Commissions, AnEscortBrokenOffOnTheRoadSetsOutAgainForNothing)
{
    visit("百里行烈", {"接镖", "一车布匹", "交押金"});
    Clock::drain();
    quitAndContinue();
    // Read after the first departure has taken its point, so the comparison shows that the second
    // one takes none.
    const int points = hero()->f_xingdongli;
    visit("百里行烈", {"再走一趟"});
    Clock::drain();
    EXPECT_EQ(GameDialogue::Npc()->f_name, commission(QuestType::运镖)->f_strparam1);
    EXPECT_EQ(hero()->f_xingdongli, points);
}

// What differs between the two hunting agencies; the tests below are otherwise the same for both.
// The quarry must not hide in the shunned place, and the counter is the one that a paid hunt
// raises.
struct HuntCase {
    QuestType type;
    QString giver;
    DiDian shunned;
    int M_JiGou::*count;
    int chivalryBefore;
    int chivalryAfter;
    QString chivalryLine;
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the case in its output.
void PrintTo(const HuntCase& hunt, std::ostream* out)
{
    *out << enumName(hunt.type).toStdString() << " " << hunt.giver.toStdString();
}

class Hunts : public Commissions, public testing::WithParamInterface<HuntCase> {};

TEST_P(Hunts, TheQuarryIsFoughtOrLetGoForHisBribe)
{
    const HuntCase& hunt = GetParam();
    hero()->f_xiayi = hunt.chivalryBefore;

    // Won and reported.
    Row<M_RenWu> row = take(hunt.type, hunt.giver, 0);
    const QString quarry = row->f_missiontarget;
    // The hideout must be an open area without a resident of its own, outside the shunned place.
    const Row<M_Area> hideout = M_Area::GetEntity(M_Npc::GetEntity(quarry)->f_area);
    EXPECT_NE(hideout->f_didian, hunt.shunned);
    EXPECT_TRUE(hideout->f_defaultnpc.isEmpty());
    EXPECT_FALSE(hideout->f_islock);
    const int points = hero()->f_xingdongli;
    visit(quarry, {"行动力"});
    fights::win();
    talk::listen();
    EXPECT_EQ(hero()->f_xingdongli, points - 1);
    EXPECT_EQ(commission(hunt.type)->f_step, 4);
    // The beaten quarry is only put out of sight here; his entry lasts until the giver has paid.
    EXPECT_TRUE(M_Npc::GetEntity(quarry)->f_isescape);
    quitAndContinue();
    visit(hunt.giver, {});
    EXPECT_TRUE(talk::results().contains(moneyText(300)));
    EXPECT_TRUE(talk::results().contains(hunt.chivalryLine));
    // The chivalry line names the full change of 10, but the value stops at its bound: 95 + 10
    // ends at 100, and -95 - 10 at -100.
    EXPECT_EQ(hero()->f_xiayi, hunt.chivalryAfter);
    EXPECT_EQ(hero()->f_gold, 1300);
    EXPECT_EQ(completed(hunt.count), 1);
    EXPECT_FALSE(M_Npc::GetEntity(quarry));
    talk::leave();

    // Lost: the point is spent all the same, and the quarry gets away.
    row = take(hunt.type, hunt.giver, 0);
    visit(row->f_missiontarget, {"行动力"});
    fights::lose();
    talk::listen();
    EXPECT_EQ(hero()->f_xingdongli, points - 2);
    EXPECT_FALSE(commission(hunt.type));

    // Bribed: the item alone.
    row = take(hunt.type, hunt.giver, 3);
    const Row<M_GItem> bribe = M_GItem::GetEntity(row->f_strparam2);
    EXPECT_EQ(bribe->f_rare, ItemRare::五阶);
    visit(row->f_missiontarget, {"放你一条生路"});
    EXPECT_TRUE(talk::results().contains("获得了「" + bribe->f_chnname + "」"));
    EXPECT_FALSE(commission(hunt.type));
    // The bribe replaces the pay, so gold and counter stay where the first, reported hunt left
    // them.
    EXPECT_EQ(hero()->f_gold, 1300);
    EXPECT_EQ(completed(hunt.count), 1);
}

TEST_P(Hunts, TheYearsEndTakesTheQuarryEvenAfterAWonFight)
{
    const Row<M_RenWu> row = take(GetParam().type, GetParam().giver, 0);
    const QString quarry = row->f_missiontarget;
    visit(quarry, {"行动力"});
    fights::win();
    talk::listen();
    // Step 4 is a hunt won but not yet reported; the year's turn ends it without pay and removes
    // the quarry too.
    ASSERT_EQ(commission(GetParam().type)->f_step, 4);
    EXPECT_FALSE(GameQuest::nextYear());
    EXPECT_FALSE(commission(GetParam().type));
    EXPECT_FALSE(M_Npc::GetEntity(quarry));
    EXPECT_EQ(hero()->f_gold, 1000);
}

// Starting at 95 and -95 makes both cases run into the bound of chivalry, from opposite sides.
INSTANTIATE_TEST_SUITE_P(Agencies, Hunts,
                         testing::Values(HuntCase{QuestType::抓捕, "孙白发", DiDian::京师, &M_JiGou::f_liushanmenexp,
                                                  95, 100, "侠义值 +10"},
                                         HuntCase{QuestType::行刺, "薛依楼", DiDian::成都, &M_JiGou::f_zhuihungeexp,
                                                  -95, -100, "侠义值 -10"}));

} // namespace
} // namespace liunian
