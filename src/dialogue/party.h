// Taking a character into the hero's party.
#pragma once

#include "engine/Row.h"
#include "frame/quest_records.h"
#include "tables/schema/names.h"

namespace liunian {

constexpr int largestParty = 6;

bool hasRoomInParty();
// Also counts towards the goals, picks the newcomer for fights if a place is free, and tells the quests, whose answer
// it returns: a friend's wish set aside while they were away is taken up again, however they come back. It neither
// saves nor reports.
QuestDialogueInfo joinParty(const Row<M_Npc>& npc);

} // namespace liunian
