// The file behind the global keys. Only the save layer uses it directly, to let several keys share one write.
#pragma once

#include "tables/tables.h"

namespace liunian::DB {

QString keyFilePath();

// An invalid value when the key is not stored.
QVariant storedKey(DBKey key);

// Changes a key in memory; it reaches the disk with the next commit.
void stageKey(DBKey key, const QVariant& value);

// A failure is reported to the player, and the changes wait for the next commit.
bool commitKeys();

} // namespace liunian::DB
