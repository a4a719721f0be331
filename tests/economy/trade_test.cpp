/*
 * Checks prices, single deals, the bulk sale, dealings with travelling sellers, and gifts. News
 * rows steer the trade: they change shop prices by a percentage or name what a character will buy
 * or sell. Cases work on a Counter directly or through the trade window that shows it, and then
 * compare gold, owner and stack sizes. Since the windows list items by position, a case empties
 * the stock or looks up the position before it selects.
 */
#include "dialogue/gifts.h"
#include "economy/EconomyTest.h"
#include "economy/bulk_sale.h"
#include "economy/item_cell.h"
#include "frame/GameWindow.h"
#include "life/bag_items.h"
#include "life/character_growth.h"
#include "screens/economy/JiaoYiWindow.h"
#include "screens/economy/SongLiWindow.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

class Trade : public EconomyTest {
protected:
    // The percentage is a change for the price news, where 50 means half as much again, and a
    // share of the price for a merchant's deal, where 150 means one and a half times.
    static void addNews(const QString& name, const QString& target, int percent)
    {
        const auto news = M_ShiJian::NewEntity();
        news->f_renwuname = name;
        news->f_missiontarget = target;
        news->f_intparam1 = percent;
    }

    const Row<M_Npc> smith = M_Npc::GetEntity("祝铁山");
};

TEST_F(Trade, PricesFollowTheFirstNewsExceptAtTheStorehouseAndRoundToEven)
{
    const auto sword = giveGear(ItemType::剑);
    const auto keeper = M_Npc::GetEntity(storekeeperKey);
    const auto price = [&](const Row<M_Npc>& npc, TradeSide side, float cost) {
        designOf(*sword)->f_ccost = cost;
        return Counter(*npc, TradeMode::Shop, side).priceOf(*sword, 1);
    };
    // The first news names other weapons, so the sword keeps its price of 100.
    addNews("价格", "枪,棍", -20);
    EXPECT_EQ(price(smith, TradeSide::Buy, 100), 100);
    addNews("价格", "刀,剑", 50);
    addNews("价格", "剑", -30);
    // Of the two news that name swords the earlier one counts, and halves go to the even number: 5
    // × 1.5 = 7.5 gives 8, 3 × 1.5 = 4.5 gives 4.
    EXPECT_EQ(price(smith, TradeSide::Buy, 5), 8);
    EXPECT_EQ(price(smith, TradeSide::Buy, 3), 4);
    // The storehouse has rates of its own. The rise of 50 does not touch them.
    EXPECT_EQ(price(keeper, TradeSide::Buy, 100), 40);
    EXPECT_EQ(price(keeper, TradeSide::Sell, 100), 12);
}

TEST_F(Trade, BuyingMergesStacksResetsTheQuantityAndNeedsTheMoney)
{
    // An empty shop puts the tea added below at position 0.
    for (const Row<M_XingNang>& stock : itemsOf("祝铁山_shop"))
        stock.Delete();
    const auto tea = someItem(ItemType::茶类);
    tea->f_ccost = 100;
    const auto own = giveItem(tea);
    AddToXingNang(tea, "祝铁山_shop", 5);
    hero()->f_gold = 450;

    JiaoYiWindow& window = *GameWindow::Show<JiaoYiWindow>(smith, TradeMode::Shop);
    window.xuanzehuowu(0);
    window.qtyNext();
    window.qtyNext();
    window.maimaiconfirm();
    // Three were bought for 300. The chosen quantity has gone back to 1, out of the 2 still in the
    // shop.
    EXPECT_EQ(window.quantity(), "1/2");
    window.qtyNext();
    // Two more would cost 200 and 150 is left, so the deal is refused whole: neither one piece nor
    // any gold changes hands.
    window.maimaiconfirm();
    EXPECT_EQ(own->f_qty, 4);
    EXPECT_EQ(hero()->f_gold, 150);
}

TEST_F(Trade, AMerchantBuysOnlyWhatTheDealNamesAndKeepsIt)
{
    addNews("交易:买", smith->f_name, 150);
    // The row just added is the last one, so this has to follow addNews directly.
    const auto deal = M_ShiJian::FindEntities().back();
    deal->f_strparam1 = "二阶";
    deal->f_strparam2 = "刀";
    giveGear(ItemType::刀);
    const auto sabre = giveGear(ItemType::刀, ItemRare::二阶);
    designOf(*sabre)->f_ccost = 1000;

    JiaoYiWindow& window = *GameWindow::Show<JiaoYiWindow>(smith, TradeMode::Merchant);
    EXPECT_EQ(window.tabs(), QStringList{"卖出"});
    window.xuanzehuowu(0);
    window.maimaiconfirm();
    // The sabre is already sold, so confirming again must not pay twice: 50,000 + 1000 × 150% =
    // 51,500.
    window.maimaiconfirm();
    EXPECT_EQ(hero()->f_gold, 51'500);
    // The piece passes to the buyer as his own, and its row is not deleted.
    EXPECT_EQ(sabre->f_juesename, smith->f_name);
    EXPECT_TRUE(window.items().empty());
}

TEST_F(Trade, TheBulkSaleTakesTickedKindsOfTickedGradesAndNeverPaysForTheHeirloom)
{
    const auto sword = giveGear(ItemType::剑);
    designOf(*sword)->f_ccost = 1000;
    giveGear(ItemType::剑)->f_name = "白湘青冥剑";
    giveGear(ItemType::剑, ItemRare::二阶);
    giveGear(ItemType::防具);
    M_PiLiangSelect::ForEachEntity([](M_PiLiangSelect& tick) {
        // An item is marked when both its kind and its grade are ticked. That leaves out the
        // second-grade sword and the armour, and marks the two first-grade swords.
        if (labelOf(tick) == "武器" || labelOf(tick) == "一阶")
            setTick(tick, true);
    });
    markTickedItems();
    option()->f_zhujue = GameZhuJue::白湘;

    const Counter counter(*smith, TradeMode::Shop, TradeSide::Sell);
    // Each marked sword brings 80 for a cost of 1000. The total counts both, 160, but the sale
    // pays for one, as the heirloom is held back.
    EXPECT_EQ(counter.bulkTotal(), 160);
    counter.sellMarked();
    EXPECT_EQ(hero()->f_gold, 50'080);
    EXPECT_FALSE(sword);
    EXPECT_EQ(heroItems().size(), 3u);
}

// The button prices what is marked; the sale then pays what it could sell, and says so even when that is nothing.
TEST_F(Trade, PricesKeepTheirBlanksAndASaleOfTheHeirloomAlonePaysNothingAloud)
{
    const auto heirloom = giveGear(ItemType::剑);
    heirloom->f_name = "白湘青冥剑";
    designOf(*heirloom)->f_ccost = 15'000;
    option()->f_zhujue = GameZhuJue::白湘;
    const int gold = hero()->f_gold;

    JiaoYiWindow& window = *GameWindow::Show<JiaoYiWindow>(smith, TradeMode::Shop);
    // Switches the window to the hero's own goods, so position 0 is the heirloom.
    window.onToggle(1);
    window.xuanzehuowu(0);
    // The cost of 15,000 sells for 1200, shown as 1 of the larger unit and 200 of the smaller.
    EXPECT_EQ(window.price(), "1  贯   200   文");
    window.onToggleSell(0);
    EXPECT_EQ(window.bulkPrice(), "1  贯   200   文");
    window.PiLiangSell();
    EXPECT_TRUE(reports("「墨玉剑」不能出售") && reports("获得了 0  文"));
    EXPECT_EQ(hero()->f_gold, gold);
    EXPECT_TRUE(heirloom);
}

// A character who sells the weapon in its hand no longer counts its bonus, now or after the year has given it another.
TEST_F(Trade, ACharacterThatSellsTheWeaponItWearsLosesItsBonus)
{
    // Picks an ordinary character who has a place in the world and whose weapon really belongs to
    // him, so that there is something to sell.
    const auto seller = M_Npc::FindEntity([](const M_Npc& npc) {
        const auto weapon = findGear(npc.f_wq_uid);
        return npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty() && weapon && weapon->f_juesename == npc.f_name;
    });
    // Adds up the pieces the character's two slots point to, as a measure for the running sum. A
    // slot without a piece counts as 0.
    const auto wornBonus = [&] {
        int sum = 0;
        for (const QString& uid : {seller->f_wq_uid, seller->f_fj_uid})
            sum += findGear(uid) ? findGear(uid)->f_lvli : 0;
        return sum;
    };
    const auto weapon = findGear(seller->f_wq_uid);
    weapon->f_lvli = 40;
    seller->f_lvli_plus = wornBonus();
    addNews("交易:卖", seller->f_name, 100);
    M_ShiJian::FindEntities().back()->f_strparam1 = weapon->f_daojuname;
    // Enough gold that the price cannot be what stops the deal.
    hero()->f_gold = 10'000'000;

    JiaoYiWindow& window = *GameWindow::Show<JiaoYiWindow>(seller, TradeMode::Merchant);
    window.xuanzehuowu(positionOf(weapon, window.items()));
    window.maimaiconfirm();
    ASSERT_TRUE(findStack(heroKey, weapon->f_daojuname));
    // The slot still points to the sold sword, so wornBonus goes on counting its 40 while the
    // running sum has already lost it.
    EXPECT_EQ(seller->f_lvli_plus, wornBonus() - 40);
    // Strong enough to deserve a finer piece, which the year forges.
    seller->f_lvli = seller->f_gengu = seller->f_tipo = seller->f_shenfa = 999;
    growCharacters();
    EXPECT_EQ(findGear(seller->f_wq_uid)->f_juesename, seller->f_name);
    // Sum and slots agree again after the new weapon. Had the sold sword's 40 been taken off a
    // second time, the sum would be 40 short.
    EXPECT_EQ(seller->f_lvli_plus, wornBonus());
}

TEST_F(Trade, GiftsAreSortedByTasteAndTheLastOneCannotBeGivenTwice)
{
    // Tea is left as the one taste, and from the second grade up. The fourth-grade tea therefore
    // stands in the first tab and the poor one in the other.
    smith->f_l_qin = smith->f_l_qi = smith->f_l_shu = smith->f_l_hua = smith->f_l_jiu = false;
    smith->f_l_cha = true;
    smith->f_likerare = ItemRare::二阶;
    smith->f_qinmidu = 0;
    const auto poorTea = giveItem(someItem(ItemType::茶类));
    giveItem(someItem(ItemType::茶类, ItemRare::四阶));

    SongLiWindow& window = *GameWindow::Show<SongLiWindow>(GameDialogue::giftChoice(smith));
    window.selectItem(0);
    window.actionClick();
    // The first click gave away the last liked gift, so this one has nothing to give and must not
    // reach for the poor tea.
    window.actionClick();
    EXPECT_EQ(smith->f_qinmidu, 100);
    EXPECT_TRUE(window.items().empty());
    window.onToggle(1);
    EXPECT_THAT(window.items(), testing::ElementsAre(poorTea));
}

} // namespace
} // namespace liunian
