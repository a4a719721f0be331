/*
 * Exercises the hero's bag and the making of gear in the small test world. Items are added through
 * AddToXingNang, and pieces are made from recipes whose fields a test may overwrite first to force
 * one outcome.
 */
#include "life/bag_items.h"

#include "small_world.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"

#include <set>

namespace liunian {
namespace {

using BagItems = SmallWorld;

TEST_F(BagItems, StacksByOwnerAndPointsOutOnlyWhatTheHeroCanUse)
{
    const auto manual = addItem("剑谱", ItemType::秘笈);
    const auto stack = AddToXingNang(manual, heroKey, 2);
    // Cleared by hand, so that the check below proves that adding to an existing stack lights the
    // mark again.
    stack->f_redpoint = false;
    EXPECT_EQ(AddToXingNang(manual, heroKey, 3), stack);
    EXPECT_EQ(stack->f_qty, 5);
    EXPECT_TRUE(stack->f_redpoint && stack->f_isnew);

    const auto anothers = AddToXingNang(manual, "甲", 1);
    EXPECT_NE(anothers, stack);
    EXPECT_FALSE(anothers->f_redpoint || anothers->f_isnew);

    const auto pill = addItem("金创药", ItemType::丹药);
    pill->f_usetype = UseType::治愈新的外伤;
    EXPECT_FALSE(AddToXingNang(pill, heroKey, 1)->f_redpoint);
    pill->f_usetype = UseType::回复行动力;
    EXPECT_TRUE(AddToXingNang(pill, heroKey, 1)->f_redpoint);
}

TEST_F(BagItems, BetterWorkRollsHigherButNeverPastTheRecipe)
{
    using enum ShengChanResultType;
    // The upper bound 21 is exclusive, so 20 is the top roll for each grade of work; better work
    // only lifts the lowest roll, from 10 to 15 or 18.
    for (const auto& [result, lowest] : {std::pair(普通, 10), {成功, 15}, {大成功, 18}}) {
        std::set<int> rolls;
        for (int i = 0; i < 500; ++i)
            rolls.insert(RandomRange(10, 21, result));
        EXPECT_EQ(*rolls.begin(), lowest);
        EXPECT_EQ(*rolls.rbegin(), 20);
    }
}

TEST_F(BagItems, WorkmanshipFavoursThePiecesMainValue)
{
    const auto recipe = recipeOf("一阶长剑");
    const auto sword = CreateZhuangBei(recipe, ShengChanResultType::成功);
    EXPECT_EQ(std::pair(sword->f_att, sword->f_def), std::pair(34, 11));
    EXPECT_EQ(findGear(sword->f_uid), sword);

    recipe->f_chanwutype = ItemType::防具;
    recipe->f_attmin = recipe->f_attmax = 0;
    const auto armour = CreateZhuangBei(recipe, ShengChanResultType::大成功);
    EXPECT_EQ(std::pair(armour->f_att, armour->f_def), std::pair(0, 25));
}

TEST_F(BagItems, FixedBonusesCountTowardsTheTotalAndThePoolCannotRunDry)
{
    const auto recipe = recipeOf("一阶长剑");
    // The fixed f_lvli bonus takes one place even when none is wanted. Each of the four attributes
    // can be given once, so a wish for six ends at four bonuses, 40 points in total.
    for (const auto& [wanted, given] : {std::pair(0, 1), {3, 3}, {6, 4}}) {
        recipe->f_fujiaqtymin = recipe->f_fujiaqtymax = wanted;
        const auto piece = CreateZhuangBei(recipe);
        EXPECT_EQ(piece->f_lvli, 10);
        EXPECT_EQ(piece->f_lvli + piece->f_gengu + piece->f_tipo + piece->f_shenfa, 10 * given);
    }
}

} // namespace
} // namespace liunian
