// Goods that come to the hero, and the line that tells of them. Nothing here opens a result or saves.
#pragma once

#include "tables/tables.h"

namespace liunian {

// The kind of weapon to award: that of one which the hero wears, or any for a hero who wears none.
ItemType GetZhuJueWuQiType();

// Forges a piece into the hero's bag, where it stands out as new, and counts it for the goals.
Row<M_XingNang> awardGear(const Row<M_PeiFang>& recipe, ShengChanResultType grade = ShengChanResultType::普通);

// The result line for a design item received, with its number if that is given.
void announcePrize(const QString& itemKey, std::optional<int> quantity = {});

} // namespace liunian
