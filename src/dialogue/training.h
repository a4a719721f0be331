// Work on the hero's own body: chores, exercise at a training spot, weapon drill, and a sworn friend's breakthrough.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian::GameDialogue {

void DaZaStart(const Row<M_Npc>& spot);
void LianGongStart(const Row<M_Npc>& spot);

// Whether the mastery that the character drills has room below the hero's cultivation.
bool canDrillWith(const M_Npc& npc);

} // namespace liunian::GameDialogue
