// What the everyday conversation is told about a character: one sentence of description, and the flags and option
// texts from which the script builds its menu.
#pragma once

#include "engine/Row.h"
#include "frame/quest_records.h"
#include "tables/schema/names.h"

namespace liunian::GameDialogue {

// Writes all of it, and collects the quests' and affairs' menu entries. Neither starts a conversation nor shows anyone.
// Answers the fight that the entries offer, if one does, for the name card.
std::optional<OfferedFight> setNPCInfo(const Row<M_Npc>& npc);
// The same with a shorter sentence, for the first companion of a new disciple.
void setTutorialInfo(const Row<M_Npc>& npc);

// The talks with people who are there for their office alone.
void JiaoTouStart(const Row<M_Npc>& npc);
void ShangRenStart(const Row<M_Npc>& npc);
void GaoRenStart(const Row<M_Npc>& npc);

} // namespace liunian::GameDialogue
