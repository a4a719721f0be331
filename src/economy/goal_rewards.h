// Claiming a goal that has been reached: money, materials, or a title of the player's choice.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

QString rewardText(const M_MuBiao& goal);
bool isClaimable(const M_MuBiao& goal);

// Pays, moves on to the next rung and saves. For a title it opens the choice, and the answer does so.
void claimGoal(const Row<M_MuBiao>& goal);
// That answer, counted from 0.
void SelectChengHao(int index);

} // namespace liunian
