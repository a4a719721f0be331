// Makes the conditions that characters set before they join the hero's party.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian::YaoQingTest {

// Two conditions for every resident and master who has none: one of power, and one that suits its nature.
void p1();
// Sets every condition of power to a round figure just below the character's own.
void p2();

int roundedPower(int gongli);
// A piece of the lowest quality, without an owner.
Row<M_XingNang> newItem(const M_PeiFang& peiFang);

} // namespace liunian::YaoQingTest
