// The hero's five masteries, which fights and practice raise up to the hero's cultivation.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

QString masteryName(BingQiType kind);
int roomForMastery(BingQiType kind);
// Adds as much as there is room for, and appends the line to the current result if that is anything.
void gainMastery(BingQiType kind, int gain);

} // namespace liunian
