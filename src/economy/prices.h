// What goods cost, and how the year's market moves that.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

// 1 unless the news of the year has raised or lowered the price of that kind.
float marketFactor(ItemType type);
int unitPrice(const M_GItem& item, float costPercent, float market = 1);

} // namespace liunian
