// The kinds and grades that the player has ticked for selling in bulk. The ticks are kept with the life.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

// The group that a tick belongs to: 1 weapons, 2 materials, 3 gifts; 0 for other kinds, and for grades.
int batchOf(const M_PiLiangSelect& tick);
QString labelOf(const M_PiLiangSelect& tick);
// A group's tick takes those of its kinds with it.
void setTick(M_PiLiangSelect& tick, bool isOn);
// Marks for sale exactly the hero's rows of which both the kind and the grade are ticked.
void markTickedItems();

} // namespace liunian
