// The wooden-men alley: a ladder of fights against three monks, which pays in bodhi seeds and, at its top, a title.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian::GameMRX {

// The keeper's conversation.
void TalkStart(const Row<M_Npc>& npc);
// Fights the lowest level that is not cleared yet.
void StartBattle();
void BattleBack(bool isWin);

} // namespace liunian::GameMRX
