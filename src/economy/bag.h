// The compartments of the hero's bag, and the order of things in a list.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

enum class BagTab { Equipment, Materials, Consumables, Other };

BagTab bagTabOf(ItemType type);
// What is new comes first, then what is finer. Worn pieces are not in the bag.
Rows<M_XingNang> bagItems(BagTab tab);
// Whether a compartment holds something to wear or use that the player has not looked at.
bool hasUnseenItems(BagTab tab);

// The higher grade first, and within a grade by kind.
bool isFiner(const M_XingNang& a, const M_XingNang& b);

// Takes so many off a row, and deletes it when none is left.
void takeFromStack(const Row<M_XingNang>& stack, int qty);

} // namespace liunian
