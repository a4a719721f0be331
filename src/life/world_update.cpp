/*
 * Renews what the world offers the hero: the cultivation allowance with its place, the goods of
 * the shops, and the districts that open at coming of age. The three public steps do not call one
 * another and keep no state here. Each shop good is drawn by its own chance, then made either as
 * gear from a recipe or as a stack of items.
 */
#include "life/world_update.h"

#include "engine/random.h"
#include "life/bag_items.h"
#include "life/character_growth.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "life/sect_career.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/world.h"

#include <QSet>

namespace liunian {
namespace {

constexpr int cultivationsPerYear = 2;
constexpr int cultivationPlaces = 4;

void stock(const M_Shop& good)
{
    if (isZhuangBei(good.f_type)) {
        if (const auto recipe = recipeOf(good.f_daojuname))
            CreateZhuangBei(recipe)->f_juesename = good.f_juesename;
    } else if (const auto item = M_GItem::GetEntity(good.f_daojuname)) {
        // The upper bound is exclusive, so the 1 added lets f_maxqty itself be drawn: 2 to 5 asks
        // for randomInt(2, 6).
        const auto stack = CreateXingNang(item, good.f_juesename, randomInt(good.f_minqty, good.f_maxqty + 1));
        stack->f_type = good.f_type;
        stack->f_rare = good.f_rare;
    }
}

} // namespace

void renewCultivation(M_ZhuJue& zhuJue)
{
    zhuJue.f_xiuxingqty = cultivationsPerYear;
    zhuJue.f_xiuxingarea = XiuXingArea(randomInt(0, cultivationPlaces));
}

void restockShops()
{
    for (const auto& good : M_Shop::FindEntities()) {
        const float draw = randomFloat(0.0f, 1.0f);
        // The second test keeps a good with a chance of 1 certain, even if the draw comes out as
        // exactly 1.
        if (draw < good->f_chuxianjilv || good->f_chuxianjilv >= 1)
            stock(*good);
    }
}

void openAdultDistricts()
{
    M_Area::ForEachEntity([](M_Area& area) {
        if (area.f_unlocktype == UnlockDiQuType::年龄 && area.f_unlockvalue == Age::comingOfAge)
            area.f_islock = false;
    });
}

} // namespace liunian
