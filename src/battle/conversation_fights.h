// The fights that begin in an everyday conversation, and the way back into it. The battle's outcome handlers have
// given the rewards and taken the action point before they call these.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian::GameDialogue {

void QieCuoBack(bool isWin, const Row<M_Npc>& npc);
void XiJiBack(bool isWin, const Row<M_Npc>& npc);
void YeGuaiBack(bool isWin, const Row<M_Npc>& npc);
// The rival is the sect of the character talked to before the duel.
void BiWuBack(bool isWin);

} // namespace liunian::GameDialogue
