// Taking a character into the hero's party.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

constexpr int largestParty = 6;

bool hasRoomInParty();
// Also counts towards the goals, and picks the newcomer for fights if a place is free. It neither saves nor reports.
void joinParty(const Row<M_Npc>& npc);

} // namespace liunian
