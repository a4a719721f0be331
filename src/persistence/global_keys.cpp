/*
 * Gives typed access to the stored keys. Saves go through store(), which stages the value in
 * memory and then commits it, while loads convert the variant that storedKey() returns. Counters
 * and marks read the old value, change it and store the result within one call.
 */
#include "persistence/global_keys.h"

#include "persistence/key_file.h"
#include "tables/schema/slots.h"

#include <QDate>

namespace liunian {

// FNV-1a over the UTF-16 units. Neither it nor the offset may ever change: every player's keys are filed by them.
QString ToKeyString(DBKey key)
{
    constexpr qint64 offset = 10'000;
    quint32 hash = 2166136261;
    for (const QChar unit : enumName(key))
        hash = (hash ^ unit.unicode()) * 16777619;
    // The hash is read as signed before its sign is dropped: 4294967295 becomes -1, then 1, and is
    // filed as 10001. Widening to 64 bits first keeps qAbs() from overflowing on the lowest 32-bit
    // value.
    return QString::number(qAbs(qint64{static_cast<qint32>(hash)}) + offset);
}

namespace DB {
namespace {

void store(DBKey key, const QVariant& value)
{
    stageKey(key, value);
    commitKeys();
}

} // namespace

void SaveKey(DBKey key, int value)
{
    store(key, value);
}

void SaveKey(DBKey key, bool value)
{
    store(key, value);
}

void SaveKey(DBKey key, const QString& value)
{
    store(key, value);
}

void SaveKey(DBKey key, const char* value)
{
    store(key, QString(value));
}

void SaveKey(DBKey key, const QStringList& value)
{
    store(key, value);
}

void SaveKey(DBKey key, const QList<int>& value)
{
    store(key, QVariantList(value.begin(), value.end()));
}

void SaveKey(DBKey key, const IntMap& value)
{
    QVariantMap entries;
    for (const auto& [name, number] : value.asKeyValueRange())
        entries.insert(name, number);
    store(key, entries);
}

bool ExistsKey(DBKey key)
{
    return storedKey(key).isValid();
}

int LoadKeyToInt(DBKey key)
{
    return storedKey(key).toInt();
}

bool LoadKeyToBool(DBKey key)
{
    // The existence test comes first because toBool() on an absent key would give false.
    return !ExistsKey(key) || storedKey(key).toBool();
}

QString LoadKeyToString(DBKey key)
{
    return storedKey(key).toString();
}

QStringList LoadKeyToList(DBKey key)
{
    return storedKey(key).toStringList();
}

QList<int> LoadKeyToListInt(DBKey key)
{
    QList<int> numbers;
    for (const QVariant& entry : storedKey(key).toList())
        numbers.append(entry.toInt());
    return numbers;
}

IntMap LoadKeyToDictionary(DBKey key)
{
    const QVariantMap entries = storedKey(key).toMap();
    IntMap numbers;
    for (const auto& [name, entry] : entries.asKeyValueRange())
        numbers.insert(name, entry.toInt());
    return numbers;
}

int CountKey(DBKey key)
{
    const int count = LoadKeyToInt(key) + 1;
    store(key, count);
    return count;
}

int CountKeyToday(DBKey key)
{
    const QString today = QDate::currentDate().toString(u"yyyyMMdd");
    const QVariantList dateAndCount = storedKey(key).toList();
    // value() tolerates a list that is too short, so an absent key or another day's date counts
    // from 0 and returns 1; today's date with 4 returns 5.
    const int count = (dateAndCount.value(0) == today ? dateAndCount.value(1).toInt() : 0) + 1;
    store(key, QVariantList{today, count});
    return count;
}

bool MarkKey(DBKey key, int number)
{
    QVariantMap marks = storedKey(key).toMap();
    // Indexing inserts an invalid entry for a new number, which reads as false; a number marked
    // earlier gives back true.
    const bool wasMarked = std::exchange(marks[QString::number(number)], true).toBool();
    store(key, marks);
    return wasMarked;
}

} // namespace DB
} // namespace liunian
