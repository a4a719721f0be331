/*
 * Plays the affairs that trade in money, goods and chivalry, from alms and loans to the casino,
 * the merchants and the exchanges. A case begins an affair, talks to its character, picks a choice
 * by a piece of its wording, then compares the hero's purse, the bag and the affair's row with
 * what the deal should have done. That row is the state they share: it holds the stake, price or
 * goods and says whether the affair is finished. Some cases send the quest message straight to the
 * affair instead of talking. Turning the year clears an affair away, so that the same kind can
 * begin again in the same life.
 */
#include "dialogue/GameDialogue.h"
#include "encounters/affairs/AffairClass.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/stakes.h"
#include "engine/rich_text.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"

namespace liunian {
namespace {

class Market : public GameTest {
protected:
    // The default life starts with a purse of 50,000, which the alms and casino cases count on
    // without setting it.
    Market() { beginLife(); }

    // Gives an empty row when no affair of this kind is under way; the cases test it as a
    // condition to tell whether one is.
    static Row<M_ShiJian> rowOf(AffairType type)
    {
        return M_ShiJian::FindEntity([=](const M_ShiJian& row) { return row.f_affairtype == type; });
    }
    // Reads through the affair's row without a check, so the affair must have begun.
    static Row<M_Npc> traderOf(AffairType type) { return M_Npc::GetEntity(rowOf(type)->f_missiontarget); }

    // Begins the affair and talks to its character.
    static Row<M_Npc> visit(AffairType type)
    {
        // An affair already under way is taken up again, not begun twice, which lets a case visit
        // the same trader repeatedly. The check is an EXPECT because an ASSERT cannot stand in a
        // function that returns a value.
        if (!rowOf(type)) {
            EXPECT_TRUE(GameAffair::begin(type));
        }
        const Row<M_Npc> trader = traderOf(type);
        GameDialogue::TalkTo(trader);
        return trader;
    }

    // Overwrites the hero's purse and leaves it so. The weight is asked of an affair object made
    // for the purpose, so nothing has to begin.
    static int weightAtGold(AffairType type, int gold)
    {
        hero()->f_gold = gold;
        return makeAffair(type)->GetPetcent();
    }
};

TEST_F(Market, TheRichDrawLoansAndCasinosByTheirPurse)
{
    // Kind, purse and expected weight. The lower limits are tried from both sides: a loan weighs 0
    // at 5,000 and 5 at 5,001, a casino 0 at 1,000 and 4 at 1,001. A loan's 10 at both 30,000 and
    // 900,000 shows that its weight stops growing.
    const std::vector<std::tuple<AffairType, int, int>> cases{
        {AffairType::投资, 5000, 0},     {AffairType::投资, 5001, 5},     {AffairType::投资, 22'500, 8},
        {AffairType::投资, 30'000, 10},  {AffairType::投资, 900'000, 10}, {AffairType::赌场, 1000, 0},
        {AffairType::赌场, 1001, 4},     {AffairType::赌场, 45'000, 8},   {AffairType::赌场, 55'000, 10},
        {AffairType::赌场, 160'000, 20}, {AffairType::乞讨, 0, 13},
    };
    for (const auto& [type, gold, weight] : cases)
        EXPECT_EQ(weightAtGold(type, gold), weight) << enumName(type).toStdString() << " at " << gold;
}

TEST_F(Market, AlmsEarnChivalryThatOutlivesTheUndoOfTheGift)
{
    hero()->f_xiayi = 98;
    // Counted before the visit, so that the equal count at the end also covers whoever the affair
    // brought in.
    const int characters = M_Npc::CountEntities();
    visit(AffairType::乞讨);
    EXPECT_EQ(toPlainText(rowOf(AffairType::乞讨)->f_detail).left(9), "因为饥荒，大批难民");
    talk::choose("施舍2贯");
    talk::listen();
    EXPECT_EQ(hero()->f_gold, 48'000);
    EXPECT_EQ(hero()->f_xiayi, 100);
    EXPECT_TRUE(talk::results().contains("侠义值 +2"));

    // The undo gives back the 2,000 but neither takes the two points of chivalry away nor reopens
    // the affair.
    GameAffair::CancelResult();
    EXPECT_EQ(hero()->f_gold, 50'000);
    EXPECT_EQ(hero()->f_xiayi, 100);
    EXPECT_TRUE(rowOf(AffairType::乞讨)->f_isfinish);
    EXPECT_EQ(M_Npc::CountEntities(), characters);
}

TEST_F(Market, APoorHeroGivesWhatIsLeftAndOneInDebtGivesNothing)
{
    // Less than the 2,000 of the usual gift, so the choice names the 300 that is left instead.
    hero()->f_gold = 300;
    visit(AffairType::乞讨);
    EXPECT_FALSE(talk::choices().join("|").contains("2贯"));
    talk::choose("施舍300文");
    talk::listen();
    EXPECT_EQ(hero()->f_gold, 0);
    talk::leave();
    // Clears the first affair away, so that the next begin starts a fresh one.
    GameAffair::nextYear();

    hero()->f_gold = -400;
    const int xiayi = hero()->f_xiayi;
    GameAffair::begin(AffairType::乞讨);
    // Sent without a conversation: with a purse of -400 the gift takes nothing, yet the chivalry
    // still rises by 5.
    GameAffair::ReceiveMsg(QuestMsg("乞讨施舍1"));
    EXPECT_EQ(hero()->f_gold, -400);
    EXPECT_EQ(hero()->f_xiayi, xiayi + 5);
}

TEST_F(Market, ALoanComesBackDoubledOrIsLostAndTheUndoReturnsTheStake)
{
    // Chance decides whether a loan is repaid, so twelve are made and each is checked for
    // whichever way it fell.
    for (int life = 0; life < 12; ++life) {
        hero()->f_gold = 50'000;
        visit(AffairType::投资);
        // The row holds the loan in thousands: a 3 there means 3,000, which leaves the purse at
        // 53,000 if repaid and at 47,000 if lost.
        const int loan = rowOf(AffairType::投资)->f_intparam1 * 1000;
        talk::choose("借给他");
        talk::listen();
        const bool isRepaid = GameDialogue::variable("step").toInt() == 1;
        EXPECT_EQ(hero()->f_gold, isRepaid ? 50'000 + loan : 50'000 - loan);
        if (!isRepaid) {
            GameAffair::CancelResult();
            EXPECT_EQ(hero()->f_gold, 50'000);
        }
        talk::leave();
        // Without this the next visit would find the old row and not begin a new loan.
        GameAffair::nextYear();
        EXPECT_FALSE(rowOf(AffairType::投资));
    }
}

TEST_F(Market, TheCasinoCountsTenBetsAndStaysUntilTheLast)
{
    GameAffair::begin(AffairType::赌场);
    for (int bet = 1; bet <= 10; ++bet) {
        // Odd bets lose and even ones win, five of each, so equal stakes bring the purse back to
        // 50,000 after the tenth.
        const bool isWin = bet % 2 == 0;
        const QuestDialogueInfo info = GameAffair::ReceiveMsg(QuestMsg(isWin ? "赌场胜" : "赌场负"));
        EXPECT_EQ(info.variables["dutimes"].toInt(), 10 - bet);
        EXPECT_FALSE(info.variables["showads"].toBool()) << "no advert is ready in a test";
        // With nine bets made one is still left, so closing the conversation must not finish the
        // affair.
        if (bet == 9) {
            GameAffair::ReceiveMsg(QuestMsg(closingMessage));
            EXPECT_FALSE(rowOf(AffairType::赌场)->f_isfinish);
        }
    }
    EXPECT_EQ(hero()->f_gold, 50'000);
    quitAndContinue();
    GameAffair::ReceiveMsg(QuestMsg(closingMessage));
    EXPECT_FALSE(rowOf(AffairType::赌场)->f_isfinish) << "the last bet's settling lives in memory only";
}

TEST_F(Market, TheCasinoIsPlayedThroughItsConversationAndAnUndoneLossKeepsTheBetUsed)
{
    visit(AffairType::赌场);
    talk::choose("押大");
    talk::listen();
    // One bet moves the purse by 1,000 either way, and chance decides which.
    const int after = hero()->f_gold;
    EXPECT_TRUE(after == 51'000 || after == 49'000);
    EXPECT_EQ(rowOf(AffairType::赌场)->f_intparam1, 9);
    // Only a loss is undone here. The stake comes back, but the row still counts nine bets left,
    // not ten, so an undo gives no free throw.
    if (after == 49'000) {
        GameAffair::CancelResult();
        EXPECT_EQ(hero()->f_gold, 50'000);
        EXPECT_EQ(rowOf(AffairType::赌场)->f_intparam1, 9);
        EXPECT_FALSE(rowOf(AffairType::赌场)->f_isfinish);
    }
}

TEST_F(Market, TheDealerAndThePedlarTakeAShopkeepersFiguresUnderAFaceOfTheirTrade)
{
    hero()->f_gold = 50'000;
    for (const auto& [type, face] : {std::pair{AffairType::赌场, "NV_庄家"}, {AffairType::行商人, "NV_行商人"}}) {
        ASSERT_TRUE(GameAffair::begin(type));
        const Row<M_Npc> trader = traderOf(type);
        EXPECT_EQ(trader->f_touxiang, face);
        // Equal power is what ties the trader to a shopkeeper; the face was checked apart, since
        // it belongs to the trade.
        const auto shopkeeper = M_Npc::FindEntity([&](const M_Npc& npc) {
            return npc.f_xing == "掌" && npc.f_ming == "柜" && npc.f_gongli == trader->f_gongli;
        });
        EXPECT_TRUE(shopkeeper) << "no shopkeeper has the figures of the " << enumName(type).toStdString();
    }
}

TEST_F(Market, TheTravellingMerchantSellsOneClassAtOnePriceAndRefusesThePoor)
{
    // Set before the affair begins, because the goods are drawn then and their class is checked
    // against this grade.
    hero()->f_dengji = Dengji::江湖大侠;
    GameAffair::begin(AffairType::行商人);
    const Row<M_ShiJian> row = rowOf(AffairType::行商人);
    EXPECT_EQ(M_GItem::GetEntity(row->f_strparam1)->f_rare, ItemRare::三阶);
    EXPECT_EQ(row->f_intparam1 % 100, 0);

    // One short of the price is enough to take the buying choice away.
    hero()->f_gold = row->f_intparam1 - 1;
    visit(AffairType::行商人);
    EXPECT_FALSE(talk::choices().join("|").contains("买下"));
    talk::leave();

    // The offer names the goods, each counted as it is carried, and the purse that would pay for them.
    hero()->f_gold = row->f_intparam1;
    const QString offered = row->f_strparam1;
    for (const auto& [type, counted] : {std::pair{ItemType::刀, "一把刀"},
                                        {ItemType::剑, "一柄剑"},
                                        {ItemType::枪, "一杆枪"},
                                        {ItemType::棍, "一根棍"},
                                        {ItemType::拳套, "一副拳套"},
                                        {ItemType::防具, "一件防具"},
                                        {ItemType::暗器, "一匣暗器"}}) {
        // The goods are swapped in the row itself, so that one affair, at its one price, can offer
        // each type in turn.
        row->f_strparam1 = M_GItem::FindEntity([&](const M_GItem& item) { return item.f_type == type; })->f_name;
        visit(AffairType::行商人);
        const QString offer = talk::listen();
        EXPECT_TRUE(offer.endsWith(counted + QString("，") + moneyText(row->f_intparam1) + "。你囊中尚有" +
                                   moneyText(hero()->f_gold) + "，要不要？"))
            << qPrintable(offer);
        // Dropping the first character takes off the "一": "一把刀" becomes "把刀", and the choice must
        // begin with "买下这把刀".
        EXPECT_TRUE(talk::choices().first().startsWith("买下这" + QString(counted).mid(1)))
            << qPrintable(talk::choices().first());
        talk::leave();
    }
    // The goods first drawn go back into the row before the real purchase.
    row->f_strparam1 = offered;
    const int pieces = M_XingNang::CountEntities([](const M_XingNang& item) { return item.f_juesename == heroKey; });
    visit(AffairType::行商人);
    talk::listen();
    talk::choose("买下");
    talk::listen();
    EXPECT_EQ(hero()->f_gold, 0);
    EXPECT_TRUE(talk::results().contains("失去 "));
    talk::leave();
    EXPECT_EQ(M_XingNang::CountEntities([](const M_XingNang& item) { return item.f_juesename == heroKey; }),
              pieces + 1);
    EXPECT_TRUE(row->f_isfinish);
}

TEST_F(Market, TheMysteriousMerchantSellsAtHisCounterAndTakesHisStockAway)
{
    ASSERT_TRUE(GameAffair::begin(AffairType::神秘商人));
    // The stock lies in the bag table under a key of its own, apart from the hero's pieces.
    const auto stock = [] {
        return M_XingNang::CountEntities([](const M_XingNang& item) { return item.f_juesename == "神秘商人_shop"; });
    };
    EXPECT_GE(stock(), 1);
    EXPECT_TRUE(GameDialogue::collectMenu(M_Npc::GetEntity("神秘商人")).variables["isjiaoyi"].toBool());
    // Reloading first makes the year's end clear the stock from what was saved, not from anything
    // still in memory.
    quitAndContinue();
    GameAffair::nextYear();
    EXPECT_EQ(stock(), 0);
    EXPECT_FALSE(M_Npc::GetEntity("神秘商人"));
}

TEST_F(Market, TheExchangeTakesKSmallPiecesForOneLarge)
{
    EXPECT_EQ(makeAffair(AffairType::小换大)->GetPetcent(), 0);
    const Row<M_GItem> small = M_GItem::FindEntity(
        [](const M_GItem& item) { return item.f_type == ItemType::茶类 && item.f_rare == ItemRare::一阶; });
    // Forty pieces of first-class tea raise the exchange's weight from 0 to 5.
    AddToXingNang(small, heroKey, 40);
    EXPECT_EQ(makeAffair(AffairType::小换大)->GetPetcent(), 5);

    visit(AffairType::小换大);
    const Row<M_ShiJian> row = rowOf(AffairType::小换大);
    const int asked = row->f_intparam1;
    EXPECT_GE(asked, 1);
    EXPECT_GE(int(M_GItem::GetEntity(row->f_strparam2)->f_rare), int(ItemRare::三阶));
    talk::choose("成交");
    talk::listen();
    // A stack that is used up may be gone altogether, which counts as 0. If 12 are asked, 28 must
    // remain.
    EXPECT_EQ(findStack(heroKey, small->f_name) ? findStack(heroKey, small->f_name)->f_qty : 0, 40 - asked);
    EXPECT_TRUE(findStack(heroKey, row->f_strparam2));
    EXPECT_TRUE(row->f_isfinish);
}

TEST_F(Market, AnExchangeOfCharactersBuysWhenNobodyHasATreasureToSell)
{
    // Strips everyone but the hero of belongings, so that no character has anything to sell and
    // the affair can only buy.
    M_XingNang::ForEachEntity([](const Row<M_XingNang>& item) {
        if (item->f_juesename != heroKey)
            item.Delete();
    });
    // The figure in the row is drawn anew each year, so ten years are tried against its range, 35
    // to 59 inclusive.
    for (int year = 0; year < 10; ++year) {
        GameAffair::begin(AffairType::NPC交易1);
        const Row<M_ShiJian> row = rowOf(AffairType::NPC交易1);
        EXPECT_EQ(row->f_renwuname, "交易:买");
        EXPECT_TRUE(row->f_intparam1 >= 35 && row->f_intparam1 <= 59);
        const Row<M_Npc> buyer = traderOf(AffairType::NPC交易1);
        EXPECT_TRUE(GameDialogue::collectMenu(buyer).variables["isjiaoyi"].toBool());
        GameAffair::nextYear();
        EXPECT_TRUE(M_Npc::GetEntity(buyer->f_name)) << "the character belongs to the world";
    }
}

} // namespace
} // namespace liunian
