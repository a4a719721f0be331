// The way back from a fight: its outcome goes to whoever asked for it.
#pragma once

#include <QString>
#include <functional>

namespace liunian::GameBattle {

// Where a dungeon's fight goes back to: the run, which lies above the battle. It receives the return message and the
// win flag after the battle's own share of the outcome.
std::function<void(const QString& returnMsg, bool isWin)>& dungeonReturn();
// The same for the fights of an event or an affair, and of a secret realm's floor.
std::function<void(const QString& returnMsg, bool isWin)>& encounterReturn();
std::function<void(const QString& returnMsg, bool isWin)>& realmReturn();

// The main scene calls this when it starts. It does nothing unless a fight's result is waiting.
void Start();

} // namespace liunian::GameBattle
