// Values that outlive every slot and life: settings, meta-progress, unlocks. A write is on disk when it returns.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

// The name under which a key is stored; the same in every run and build.
QString ToKeyString(DBKey key);

namespace DB {

void SaveKey(DBKey key, int value);
void SaveKey(DBKey key, bool value);
void SaveKey(DBKey key, const QString& value);
void SaveKey(DBKey key, const char* value); // would otherwise be taken for a bool
void SaveKey(DBKey key, const QStringList& value);
void SaveKey(DBKey key, const QList<int>& value);
void SaveKey(DBKey key, const IntMap& value);

bool ExistsKey(DBKey key);

// An absent key reads as zero or empty, except that an absent flag reads as true.
int LoadKeyToInt(DBKey key);
bool LoadKeyToBool(DBKey key);
QString LoadKeyToString(DBKey key);
QStringList LoadKeyToList(DBKey key);
QList<int> LoadKeyToListInt(DBKey key);
IntMap LoadKeyToDictionary(DBKey key);

// Add one to a counter and return the new count; the second starts afresh each day.
int CountKey(DBKey key);
int CountKeyToday(DBKey key);

// Marks a number and tells whether it was marked before.
bool MarkKey(DBKey key, int number);

} // namespace DB
} // namespace liunian
