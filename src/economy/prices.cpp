/*
 * Finds the price news for a kind of goods and works out unit prices from cost, percentage and
 * market.
 */
#include "economy/prices.h"

#include "engine/numbers.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"

namespace liunian {

float marketFactor(ItemType type)
{
    const QString kind = enumName(type);
    const auto news = M_ShiJian::FindEntity(
        [&](const M_ShiJian& affair) { return affair.f_renwuname == "价格" && affair.f_missiontarget.contains(kind); });
    // An f_intparam1 of 20 gives 1.2, and -20 gives 0.8.
    return news ? 1 + float(news->f_intparam1) / 100 : 1;
}

int unitPrice(const M_GItem& item, float costPercent, float market)
{
    // Rounds the single unit, so a price for several is a multiple of the rounded one.
    return roundToInt(item.f_ccost * costPercent * market);
}

} // namespace liunian
