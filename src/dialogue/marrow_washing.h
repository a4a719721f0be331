// Feeding bodhi seeds to a companion, on the harder difficulties. The seeds raise the rates at which the companion
// grows, which are then kept in a record of their own, and with them the aptitude grade.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian::GameDialogue {

// Tells the script whether the character can be fed, which seeds it takes, and how many until the next grade.
void writeWashingOffer(const M_Npc& npc);

// The power of a character built afresh at a level, with the record's rates. It rewrites `tempNpc` and its arts.
int CountGongLi(const Row<M_Npc>& tempNpc, const M_NPCXiSui& xiSui, int lv);

} // namespace liunian::GameDialogue
