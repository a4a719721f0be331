/*
 * Checks the functions that turn game values into display texts and rewards, by comparing their
 * results with literal tables of inputs and answers. The cases sit at limits, where a format or a
 * formula changes. The hero is set up before the calls that read him.
 */
#include "life/EXP.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "life/rarity_colours.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/martial_arts.h"

namespace liunian {
namespace {

using TextsAndNumbers = GameTest;

TEST_F(TextsAndNumbers, TextsAtTheEdgesOfTheirTables)
{
    hero()->f_xing = "沈";
    hero()->f_ming = "云";
    // 1000 文 make one 贯, so 12050 splits into 12 and 50, while 999 stays in 文. The number 20 has a
    // written form and 21 falls back to digits.
    const std::pair<QString, const char*> cases[] = {
        {ToGoldString(999), "999  文"},
        {ToGoldString(1000), "1  贯   0   文"},
        {moneyText(12050), "12贯50文"},
        {ToChnNum(20), "二十"},
        {ToChnNum(21), "21"},
        {GetNiCheng(hero()), "云儿"},
        {GetNiCheng2(hero()), "沈云"},
        {GetJiaoQing(-250), "泛泛之交"},
        {GetJiaoQing(299), "莫逆之交"},
        {GetJiaoQing(900), "生死之交"},
        {getDesc(BuffType::神行, 3), "移动距离提升60%。"},
        {GetDesc(BeiDongType::玉女心经, 30), "当生命值低于30%时，伤害提升25%"},
        {getRareColorString(ItemRare::四阶), "#A55EEF"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST_F(TextsAndNumbers, ARighteousHerosChivalryMovesLittleEitherWay)
{
    const std::tuple<int, bool, int> cases[] = {{100, true, 0}, {-100, false, 0}, {100, false, 10}, {-50, false, 16}};
    for (const auto& [xiayi, isAdd, expected] : cases) {
        hero()->f_xiayi = xiayi;
        EXPECT_EQ(XiaYi(hero(), isAdd, 10, 0.16f), expected) << xiayi;
    }
}

TEST_F(TextsAndNumbers, ExperienceRisesThroughItsBandsWithoutAStep)
{
    const std::tuple<int, float, int> cases[] = {{0, 0.5f, 22},   {499, 1, 135},   {500, 1, 135},   {4000, 1, 225},
                                                 {20000, 1, 363}, {34999, 1, 435}, {700000, 1, 795}};
    for (const auto& [power, percent, expected] : cases) {
        // Starting from zero makes the field equal to this call's gain. Powers 499 and 500 both
        // give 135, so the bands meet there.
        hero()->f_wxexp = 0;
        EXP::GetEXP(power, percent);
        EXPECT_EQ(hero()->f_wxexp, expected) << power;
    }
}

} // namespace
} // namespace liunian
