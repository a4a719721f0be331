// All tables together: their design content, and snapshots of their rows. A snapshot names its tables and columns, so
// one taken before a column was added or dropped still loads.
#pragma once

#include "engine/Status.h"
#include "engine/Table.h"

#include <QByteArrayList>

#include <future>
#include <memory>

namespace liunian {

class TableStore {
public:
    enum class Scope { SavedTables, AllTables };

    explicit TableStore(std::vector<Table*> tables) : m_tables(std::move(tables)) {}

    const std::vector<Table*>& tables() const { return m_tables; }
    Table* table(const QString& name) const;

    // A sealed block. Of the saved tables, it holds only what differs from the design content.
    QByteArray snapshot(Scope scope = Scope::SavedTables) const;
    // snapshot() in two halves: the rows as they are now, which is quick, and the sealed block of them, which takes
    // longer and may be made on any thread. Of the saved tables, a stretch of rows that has not changed since the last
    // call is not written again, so only one thread may call it at a time.
    QByteArrayList rows(Scope scope = Scope::SavedTables) const;
    static QByteArray sealRows(const QByteArrayList& rows);
    // What a snapshot holds: any of the tables, or a saved game, which the game writes of every saved table. One of
    // the present layout that lacks a table of requireRows() is no saved game; one of an older layout may have been
    // written before such a table was saved, and the table keeps its design content.
    enum class Holding { AnyTables, SavedGame };

    // The snapshot's tables get exactly its rows, a table stored as its design the design's rows with the snapshot's
    // changes, and the others their design content. The whole snapshot is read first: on failure no table has been
    // touched. Once there is a design, a table may hold only as many rows more than its design as a life could make.
    Status restore(const QByteArray& snapshot, Holding holding = Holding::AnyTables);

    // A snapshot that leaves one of these tables without rows is refused, such as a table of one row that the game
    // always reads.
    void requireRows(std::vector<const Table*> tables) { m_tablesWithRows = std::move(tables); }

    // Takes a snapshot of all tables as the design content. One that lacks a table is refused. Read WhenFirstUsed, the
    // snapshot is checked whole at once, and each table's rows are read when the table is first used, or by
    // readDesignBehind().
    enum class DesignReading { AtOnce, WhenFirstUsed };
    Status loadDesign(const QByteArray& snapshot, DesignReading reading = DesignReading::AtOnce);
    // Reads, on other threads, the rows of every table whose design nobody has used yet, while this one goes on.
    void readDesignBehind();
    void resetToDesign();

private:
    struct Written;
    enum class Content { Snapshot, SavedGame, WholeDesign };

    Status read(const QByteArray& snapshot, Content content);
    Status deferDesign(const QByteArray& snapshot);
    qsizetype mostRowsOf(const Table* table) const;
    void forgetWritten();

    std::vector<Table*> m_tables;
    std::vector<const Table*> m_tablesWithRows;
    bool m_hasDesign = false;
    mutable std::shared_ptr<Written> m_written;
    std::future<void> m_readingBehind;
};

} // namespace liunian
