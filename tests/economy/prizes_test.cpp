/*
 * Checks how a fight's or quarrel's power turns into a grade and a purse, and how goods and jade
 * are drawn, put in the bag and announced. The gift functions return the item given, or an empty
 * row when nothing fits. Where a draw is random, the cases narrow the table until one outcome is
 * left, or accept the few that are possible.
 */
#include "economy/EconomyTest.h"
#include "economy/prizes.h"
#include "frame/GameResult.h"
#include "life/bag_items.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"

namespace liunian {
namespace {

using Prizes = EconomyTest;

// Results are collected as one text with a line for each gift, so the latest announcement is the
// last line.
QString lastResult()
{
    return talk::results().split('\n').last();
}

TEST_F(Prizes, GradesAndPursesRiseWithThePower)
{
    using enum ItemRare;
    // Power, grade of goods, purse, and the three fifths of it that the stronger side of a quarrel pays.
    const std::tuple<int, ItemRare, int, int> cases[] = {
        {0, 一阶, 300, 180},       {1999, 一阶, 300, 180},    {2000, 二阶, 300, 180},    {2500, 二阶, 700, 420},
        {6999, 二阶, 700, 420},    {7000, 三阶, 1250, 750},   {11999, 三阶, 1250, 750},  {12000, 四阶, 1250, 750},
        {14000, 四阶, 2500, 1500}, {29999, 四阶, 2500, 1500}, {30000, 五阶, 5000, 3000},
    };
    // Grade and purse do not rise at the same powers: 2000 already has the second grade but still
    // the first purse, 300, which turns to 700 by 2500.
    for (const auto& [power, grade, purse, share] : cases) {
        EXPECT_EQ(prizeGrade(power), grade) << power;
        EXPECT_EQ(purseForPower(power), purse) << power;
        EXPECT_EQ(purseForPower(power, 0.6f), share) << power;
    }
    EXPECT_EQ(purseForPower(0, 0.25f), 75);
    // Grades count from 0 here, so 4 is the fifth and has the same purse as a power of 30,000.
    EXPECT_EQ(purseOfGrade(4), 5000);
}

TEST_F(Prizes, ArtsGoodsAreTheScarceOnesOfTheGrade)
{
    const Rows<M_Shop> offers = scarceArtsGoods(ItemRare::三阶);
    ASSERT_GE(offers.size(), 2u);
    for (const Row<M_Shop>& offer : offers) {
        EXPECT_EQ(offer->f_rare, ItemRare::三阶);
        // Goods with a chance of 1 do not count as scarce, so setting the chance to 1 below takes
        // an offer out of the draw.
        EXPECT_LT(offer->f_chuxianjilv, 1.0f);
        EXPECT_LE(int(offer->f_type), int(ItemType::酒类));
    }

    const Row<M_Shop> kept = offers.front();
    // One scarce offer remains, which makes the item known in advance. Its quantity is still
    // drawn, 1 or 2.
    for (const Row<M_Shop>& offer : offers)
        offer->f_chuxianjilv = offer == kept ? offer->f_chuxianjilv : 1.0f;
    GameResult::Begin();
    const Row<M_GItem> goods = giveArtsGoods(ItemRare::三阶);
    ASSERT_TRUE(goods);
    EXPECT_EQ(goods->f_name, kept->f_daojuname);
    const int quantity = findStack(heroKey, goods->f_name)->f_qty;
    EXPECT_THAT(quantity, testing::AnyOf(1, 2));
    EXPECT_EQ(lastResult(), QString("获得了「%1」×%2").arg(goods->f_chnname).arg(quantity));

    kept->f_chuxianjilv = 1.0f;
    EXPECT_FALSE(giveArtsGoods(ItemRare::三阶));
}

TEST_F(Prizes, JadeOfAnyOrOneGradeIsAnnouncedWithItsNumberIfOneIsGiven)
{
    GameResult::Begin();
    const Row<M_GItem> fine = giveJade(ItemRare::五阶, 3);
    ASSERT_TRUE(fine);
    EXPECT_EQ(std::pair(fine->f_type, fine->f_rare), std::pair(ItemType::玉石, ItemRare::五阶));
    EXPECT_EQ(findStack(heroKey, fine->f_name)->f_qty, 3);
    EXPECT_EQ(lastResult(), "获得了「" + fine->f_chnname + "」×3");

    const Row<M_GItem> any = giveJade();
    ASSERT_TRUE(any);
    EXPECT_EQ(any->f_type, ItemType::玉石);
    EXPECT_EQ(lastResult(), "获得了「" + any->f_chnname + "」");

    // With no jade left in the fifth grade the gift fails, and no other grade is given instead.
    M_GItem::ForEachEntity([](const Row<M_GItem>& item) { item->f_rare = ItemRare::一阶; });
    EXPECT_FALSE(giveJade(ItemRare::五阶));
}

} // namespace
} // namespace liunian
