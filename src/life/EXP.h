// The award of martial experience. A stronger opponent teaches more, with shrinking returns.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian::EXP {

// Each gives the hero what a power rating is worth, and appends the line to the current result.
void GetEXP(int gongli, float percent);
void GetEXP(const Row<M_ZhuJue>& zhuJue, float percent = 1);
void GetEXP(const Row<M_Npc>& npc, float percent = 1);

// Gives a fixed amount, with the same line.
void award(int amount);

} // namespace liunian::EXP
