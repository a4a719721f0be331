// The save layer: one snapshot file for each save slot, one undo snapshot, and the setup of a new life.
// What outlives every slot is in global_keys.h and shared_lists.h, which this header brings along.
#pragma once

#include "engine/Row.h"
#include "persistence/global_keys.h"
#include "persistence/save_problems.h"
#include "persistence/shared_lists.h"
#include "persistence/writing.h"
#include "tables/schema/names.h"

namespace liunian::DB {

// Saves into the slot of the current game. The files are written on a thread of their own: a failure is reported to
// the player shortly after, or by finishSaving(), and leaves the last save good.
bool Save();
bool Save(bool isNormalMode, int slotid);
// Saves the end of a life into its slot, after Clear(): together with the keys that the end of the life changed while
// KeysHeld, so that it is paid for exactly once, whenever the game may stop.
bool SaveEnd(bool isNormalMode, int slotid);

// While one lives, SaveKey() leaves its changes in memory for the next save, which writes them all at once.
class KeysHeld {
public:
    KeysHeld();
    ~KeysHeld();
    Q_DISABLE_COPY_MOVE(KeysHeld)
};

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

// Lists again, from the slot files in the data folder, every life that the key file no longer lists. Returns how many.
int rebuildCatalogue();

// Full paths. A file gets its name when it is first asked for and keeps it for good.
QString BackUpPath();
QString getSavePath(const Row<M_CunDangs>& slot);

} // namespace liunian::DB
