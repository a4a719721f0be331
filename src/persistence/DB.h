// The save layer: one snapshot file for each save slot, one undo snapshot, and the setup of a new life.
// What outlives every slot is in global_keys.h and shared_lists.h, which this header brings along.
#pragma once

#include "persistence/global_keys.h"
#include "persistence/save_problems.h"
#include "persistence/shared_lists.h"
#include "tables/tables.h"

namespace liunian::DB {

// Saves into the slot of the current game. A failure is reported to the player and leaves the last save good.
bool Save();
// Saves into a named slot: the end of a life calls it after Clear() to leave that slot empty.
bool Save(bool isNormalMode, int slotid);

// Continue the life in a slot of the normal mode or of the hero mode. When the file is missing or damaged the
// player is told, the tables and the file stay as they are, and the caller must not enter the game.
[[nodiscard]] bool Load(int slotid);
[[nodiscard]] bool LoadVDM(int slotid);

// Returns every table to its design content, keeping the mailbox.
void Clear();

// Remembers the tables just before an encounter applies a loss. There is one level of undo.
bool BackUp();
// Whether the backup is armed and was taken for this hero at this age.
bool canUndo();
// The encounter that took the backup calls this when it ends, so that no later one can use it.
void disarmBackUp();
// Returns the tables to the backup, keeping the mailbox. The slot follows with the next Save().
bool LoadBackUp();

// Full paths. A file gets its name when it is first asked for and keeps it for good.
QString BackUpPath();
QString getSavePath(const Row<M_CunDangs>& slot);

} // namespace liunian::DB
