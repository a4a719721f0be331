// The file behind the global keys. Only the save layer uses it directly, to let several keys share one write.
#pragma once

#include "engine/FileQueue.h"
#include "tables/schema/names.h"

namespace liunian::DB {

QString keyFilePath();

// An invalid value when the key is not stored.
QVariant storedKey(DBKey key);

// Changes a key in memory; it reaches the disk with the next commit.
void stageKey(DBKey key, const QVariant& value);

// Hands the changes to the writing thread. A failure is reported to the player, and the changes wait for the next
// commit.
bool commitKeys();
// Adds the write of the changes to a batch, if there are any. False, and reported, if the file may not be written.
bool addKeyWrite(FileQueue::Batch& batch);
// While held, commits leave the changes in memory.
void holdKeys(bool isHeld);
// The last changes did not reach the disk.
void keysUnwritten();

} // namespace liunian::DB
