// Reading on other threads: the tables of a snapshot side by side, and the design's tables each when it is first used,
// or behind the game's thread.
#include "engine/store_layout.h"

#include "engine/TableStore.h"

#include <atomic>
#include <map>
#include <thread>

namespace liunian {
namespace snapshots {

// Calls `each` for every index below `count` on this thread and on up to `most` - 1 others, each of which is worth
// starting only for at least `leastEach` indices.
void shareAmongThreads(size_t count, unsigned most, size_t leastEach, const std::function<void(size_t)>& each)
{
    static const unsigned threads = std::max(std::thread::hardware_concurrency(), 1u);
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t at = next++; at < count; at = next++)
            each(at);
    };
    std::vector<std::thread> helpers;
    for (unsigned helper = 1; helper < std::min(threads, most) && helper * leastEach < count; ++helper)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
}

void readParts(std::vector<TablePart>& parts, quint32 version, qsizetype snapshotSize, Reading reading,
               const std::function<qsizetype(const Table*)>& mostRowsOf)
{
    std::vector<TablePart*> largestFirst;
    for (TablePart& part : parts)
        largestFirst.push_back(&part);
    std::ranges::stable_sort(largestFirst, std::ranges::greater(),
                             [](const TablePart* part) { return part->bytes.size(); });
    shareAmongThreads(largestFirst.size(), mostReaders, 1, [&](size_t at) {
        TablePart& part = *largestFirst[at];
        if (!part.table)
            return;
        try {
            Reader in(part.bytes, version, snapshotSize);
            part.rows = readRowsOf(in, part.table, version, mostRowsOf(part.table), reading);
        } catch (const Malformed&) {
            part.isMalformed = true;
        }
    });
}

} // namespace snapshots

using namespace snapshots;

// The whole snapshot is unpacked and walked through at once, with every check and charge that reading its rows makes,
// so that each table's rows can be read later by themselves, and without fail.
Status TableStore::deferDesign(const QByteArray& snapshot)
{
    QByteArrayView payload;
    quint32 version = 0;
    if (Status status = unseal(snapshot, formatVersion, payload, &version); !status)
        return status;
    std::map<Table*, QByteArrayView> found;
    try {
        // Kept by every table's reader until the last has read its rows.
        const auto kept =
            std::make_shared<const QByteArray>(version == wholeRowsVersion ? payload.toByteArray() : unpack(payload));
        const QByteArrayView rows = *kept;
        Reader in(rows, version);
        for (qsizetype left = in.count(); left > 0; --left) {
            Table* known = table(in.text());
            const qsizetype from = rows.size() - in.left();
            readRowsOf(in, known, version, largestWorld, Reading::EndOfDesign);
            if (known)
                found[known] = rows.sliced(from, rows.size() - in.left() - from);
        }
        if (!in.isAtEnd())
            throw Malformed();
        for (Table* table : m_tables) {
            if (!found.contains(table))
                return Status::failure("the design data lacks the table " + table->schema().name);
        }
        for (const auto& place : found) {
            Table* const table = place.first;
            const QByteArrayView bytes = place.second;
            table->deferDesign([kept, table, bytes, version] {
                try {
                    Reader in(bytes, version, kept->size());
                    return readRowsOf(in, table, version, largestWorld, Reading::DesignRows);
                } catch (const Malformed&) {
                    // The walk through the whole snapshot made the same checks and charged more.
                    qFatal("the design data's table %s cannot be read", qUtf8Printable(table->schema().name));
                }
            });
        }
    } catch (const Malformed&) {
        return Status::failure("the file is not a snapshot of tables");
    }
    forgetWritten();
    return Status::ok();
}

void TableStore::readDesignBehind()
{
    m_readingBehind = std::async(std::launch::async, [tables = m_tables] {
        shareAmongThreads(tables.size(), mostReaders, 1, [&](size_t at) { tables[at]->readDesign(); });
    });
}

} // namespace liunian
