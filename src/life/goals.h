// The hero's goals. Those of a kind form a ladder: every unclaimed rung counts, but only the current one can be
// claimed.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

// Each touches the unclaimed goals of a kind: all of them, or those for one grade, talent or rank, named by `param`.
void setGoalProgress(MuBiaoType kind, int value, const std::optional<QString>& param = {});
void raiseGoalProgress(MuBiaoType kind, const std::optional<QString>& param = {});

// Count afresh from the tables: known arts, present companions by talent, and close friends.
void recountArtGoals();
void recountTalentGoals();
void recountFriendGoals();
// Everything that a life may begin with already: power, rank, arts, companions, gear. A preset hero starts far along.
void countGoalsAtStart();

// A piece of equipment that the hero has come to own, and anything that the hero has made. Every source of equipment
// counts each piece once, whether or not the goals page is open.
void countObtainedGear(const M_XingNang& piece);
void countProduct(const M_XingNang& product);

// One for each kind that can be pursued: those to claim first, those exhausted last.
Rows<M_MuBiao> currentGoals();

} // namespace liunian
