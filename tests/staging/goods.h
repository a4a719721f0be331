// Fills the hero's bag, for tests and for the tour.
#pragma once

#include "tables/schema/belongings.h"
#include "tables/schema/items.h"

namespace liunian {

// The first design item of a kind and grade.
Row<M_GItem> someItem(ItemType type, ItemRare rare = ItemRare::一阶);
Row<M_XingNang> giveItem(const Row<M_GItem>& item, int qty = 1);
// A freshly forged piece of that kind and grade, which is no special prize.
Row<M_XingNang> giveGear(ItemType type, ItemRare rare = ItemRare::一阶);

} // namespace liunian
