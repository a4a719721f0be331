// The affairs of the year: encounters that stand on the map, and modifiers of prices, rewards and yields.
#pragma once

#include "engine/Row.h"
#include "frame/quest_records.h"
#include "tables/schema/names.h"

namespace liunian::GameAffair {

// Rebuilds the list of live affairs from their rows, unless it is built already.
void Init();
// Forgets the list, when a life is left.
void Reset();

// Draws the year's affairs.
void RandomAffair();
// Adds an affair of a kind that can be cast this year. False, with nothing made, for one that cannot.
bool begin(AffairType type);
// Lets every live affair age by a year. None is live from then until the next draw.
void nextYear();

// Adds the affairs' conversation and menu entries for a character to those of the quests.
void CheckNPC(const Row<M_Npc>& npc, QuestDialogueInfo& info);
QuestDialogueInfo ReceiveMsg(const QuestMsg& msg);

// Takes back the losses of the affair just played, and ends it.
void CancelResult();

} // namespace liunian::GameAffair
