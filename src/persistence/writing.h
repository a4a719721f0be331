// The save layer writes its files on a thread of their own; what the disk refuses reaches the player shortly after.
#pragma once

#include "engine/FileQueue.h"

namespace liunian::DB {

// Hands a batch to the writing thread.
void write(FileQueue::Batch batch);
// Waits until every file is written. A failure is reported to the player; returns whether there was none.
bool finishSaving();
// Reports the failures known so far, without waiting.
void reportFailedWrites();
// Writes every save, even one that a later save would write over before it began: so that what saves cost is counted
// as on a disk that keeps up with them all.
void writeEverySave(bool isEvery);

} // namespace liunian::DB
