// Plays the player's part in a dungeon run and in the mini-games, through the real page and window.
#pragma once

#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace liunian {
class FuBenPage;
class LittleGameWindow;
} // namespace liunian

namespace liunian::dungeons {

// The row of the standing camp of this kind, and the leader who keeps its door.
Row<M_ShiJian> campRow(AffairType type);
Row<M_Npc> campLeader(AffairType type);

// The dungeon page, if it is the page shown.
FuBenPage* page();

// Plays the window on top as a careful player would, and wins it.
void winLittleGame(LittleGameWindow& window);
// Plays the timing bar, the lock or the numbered buttons on top as a clumsy player would, and loses it.
void loseLittleGame(LittleGameWindow& window);

// Takes one step of the run: a mini-game won, a fight won, a talk answered by `answer` (given the choices on offer; the
// last when it gives nothing), the first choice of the page or the button under its newest entry, with action points
// to spend. Shows the page if nothing else is up.
void step(const std::function<QString(const QStringList&)>& answer = {});

} // namespace liunian::dungeons
