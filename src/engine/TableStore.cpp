#include "engine/TableStore.h"

#include "engine/store_layout.h"

#include <map>

namespace liunian {

using namespace snapshots;

Table* TableStore::table(const QString& name) const
{
    const auto found = std::ranges::find_if(m_tables, [&](const Table* table) { return table->schema().name == name; });
    return found == m_tables.end() ? nullptr : *found;
}

QByteArray TableStore::snapshot(Scope scope) const
{
    return sealRows(rows(scope));
}

Status TableStore::restore(const QByteArray& snapshot, Holding holding)
{
    return read(snapshot, holding == Holding::SavedGame ? Content::SavedGame : Content::Snapshot);
}

Status TableStore::read(const QByteArray& snapshot, Content content)
{
    QByteArrayView payload;
    quint32 version = 0;
    if (Status status = unseal(snapshot, formatVersion, payload, &version); !status)
        return status;

    // Each table's bytes are found first, and its rows then read on one of several threads: the design data alone
    // holds tens of thousands of rows, for which the title waits.
    std::vector<TablePart> parts;
    std::map<const Table*, std::vector<RowPointer>> staged;
    const bool isTheDesign = content == Content::WholeDesign;
    try {
        QByteArray unpacked;
        if (version != wholeRowsVersion) {
            unpacked = unpack(payload);
            payload = unpacked;
        }
        Reader in(payload, version);
        for (qsizetype left = in.count(); left > 0; --left) {
            const Table* known = table(in.text());
            const qsizetype from = payload.size() - in.left();
            readRowsOf(in, known, version, mostRowsOf(known), isTheDesign ? Reading::EndOfDesign : Reading::EndOnly);
            parts.push_back({known, payload.sliced(from, payload.size() - in.left() - from)});
            if (known)
                known->designRow({}); // Indexed now, before several threads look.
        }
        // Bytes beyond the tables, or a table that can never be empty without its rows, make no snapshot of ours.
        if (!in.isAtEnd())
            throw Malformed();
        readParts(parts, version, payload.size(), isTheDesign ? Reading::DesignRows : Reading::Rows,
                  [this](const Table* table) { return mostRowsOf(table); });
        for (TablePart& part : parts) {
            if (part.isMalformed)
                throw Malformed();
            staged[part.table] = std::move(part.rows);
        }
        for (const Table* table : m_tablesWithRows) {
            const auto rows = staged.find(table);
            if (rows == staged.end() ? content == Content::SavedGame && version == formatVersion : rows->second.empty())
                throw Malformed();
        }
    } catch (const Malformed&) {
        return Status::failure("the file is not a snapshot of tables");
    }
    if (content == Content::WholeDesign) {
        for (const Table* table : m_tables) {
            if (!staged.contains(table))
                return Status::failure("the design data lacks the table " + table->schema().name);
        }
    }

    for (Table* table : m_tables) {
        if (const auto rows = staged.find(table); rows != staged.end())
            table->replaceRows(std::move(rows->second));
        else
            table->resetToDesign();
    }
    forgetWritten();
    return Status::ok();
}

Status TableStore::loadDesign(const QByteArray& snapshot, DesignReading reading)
{
    // Nothing may be reading the design that is about to be replaced.
    if (m_readingBehind.valid())
        m_readingBehind.wait();
    if (reading == DesignReading::WhenFirstUsed) {
        if (Status status = deferDesign(snapshot); !status)
            return status;
    } else {
        if (Status status = read(snapshot, Content::WholeDesign); !status)
            return status;
        for (Table* table : m_tables)
            table->keepAsDesign();
    }
    m_hasDesign = true;
    return Status::ok();
}

qsizetype TableStore::mostRowsOf(const Table* table) const
{
    if (!table || !m_hasDesign)
        return largestWorld;
    return qsizetype(table->designRowCount()) + mostRowsMadeInPlay;
}

void TableStore::resetToDesign()
{
    for (Table* table : m_tables)
        table->resetToDesign();
    forgetWritten();
}

void TableStore::forgetWritten()
{
    // The copies would keep the texts of rows that are gone, and a new design would be compared against.
    m_written.reset();
}

} // namespace liunian
