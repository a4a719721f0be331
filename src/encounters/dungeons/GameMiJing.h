// A visit to the challenge tower: the keeper's conversation, the fight for a floor, and the way back from it.
#pragma once

#include "encounters/dungeons/tower_floors.h"
#include "encounters/events/EventMsg.h"
#include "engine/Row.h"
#include "frame/quest_records.h"
#include "tables/schema/names.h"

namespace liunian::GameMiJing {

inline const QString keeperKey = QStringLiteral("龙岛主");

void TalkStart(const Row<M_Npc>& npc);
// Chooses one of the offered floors, counted from the lowest, and describes its opponents.
QuestDialogueInfo GetStageInfo(int index);
// Fights for the floor chosen last.
void StartBattle();
void BattleBack(const EventMsg& msg);

} // namespace liunian::GameMiJing
