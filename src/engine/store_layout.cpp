#include "engine/store_layout.h"

#include "engine/TableStore.h"

#include <atomic>
#include <map>
#include <mutex>
#include <span>
#include <tuple>
#include <zstd.h>

namespace liunian {
namespace snapshots {

void writeHead(Writer& out, const Table& table, TableForm form, size_t stretches)
{
    const TableSchema& schema = table.schema();
    out.write(&schema.name);
    out.count(schema.columns.size());
    for (const Column& column : schema.columns) {
        out.write(&column.name);
        out.byte(static_cast<quint8>(column.kind));
    }
    out.byte(form);
    out.count(stretches);
}

// Whether the rows are still those that were written, and as they were: a copy of a row shares the texts, lists and
// maps of the row, which must therefore give them up to change, so a cell that changed never has the bytes of its copy.
bool isAsWritten(const Stretch& stretch)
{
    const WrittenStretch* before = stretch.before;
    if (!before || before->rows.size() != stretch.to - stretch.from)
        return false;
    const std::vector<RowPointer>& rows = stretch.table->rows();
    const Layout& layout = *stretch.layout;
    // Every save looks at every row, each in a block of its own: the next few are fetched while one is compared.
    constexpr size_t rowsAhead = 4;
    constexpr size_t cacheLine = 64;
    const char* copied = before->cells.data();
    for (size_t at = stretch.from; at < stretch.to; ++at) {
        if (at + rowsAhead < stretch.to) {
            const auto* const ahead = reinterpret_cast<const char*>(rows[at + rowsAhead].data());
            for (size_t line = 0; line < layout.cellsTo; line += cacheLine)
                __builtin_prefetch(ahead + line);
        }
        const RowBase& row = *rows[at];
        if (before->rows[at - stretch.from] != &row)
            return false;
        // Padding that a copy of a whole row wrote over only makes the stretch be written again.
        if (std::memcmp(reinterpret_cast<const char*>(&row) + layout.cellsFrom, copied, layout.cellBytes()) != 0)
            return false;
        copied += layout.cellBytes();
    }
    return true;
}

void addEntries(Entries& entries, const Stretch& stretch, bool isAgainstDesign)
{
    if (stretch.isOntoDesign)
        return addEntriesOntoDesign(entries, stretch);
    const Table& table = *stretch.table;
    const std::vector<RowPointer>& rows = table.rows();
    for (size_t at = stretch.from; at < stretch.to; ++at) {
        const RowBase& row = *rows[at];
        const int place = isAgainstDesign ? designPlaceOf(table, row, int(at)) : -1;
        if (!isAgainstDesign)
            entries.add(WholeRow, row);
        else if (place >= 0)
            entries.add(ChangedCells, row, &table.designRowAt(size_t(place)));
        else
            entries.add(ChangedFromNew, row, stretch.layout->blank.data());
    }
}

void write(Stretch& stretch, bool isAgainstDesign)
{
    const Table& table = *stretch.table;
    Entries entries(stretch.layout->places, stretch.to - stretch.from);
    addEntries(entries, stretch, isAgainstDesign);
    Writer out;
    entries.write(out);
    stretch.now.bytes = out.finish();
    if (!isAgainstDesign)
        return;
    const Layout& layout = *stretch.layout;
    const WrittenStretch* const before = stretch.before;
    stretch.now.cells.reserve((stretch.to - stretch.from) * layout.cellBytes());
    for (size_t at = stretch.from; at < stretch.to; ++at) {
        const RowBase& row = *table.rows()[at];
        const auto* const bytes = reinterpret_cast<const char*>(&row) + layout.cellsFrom;
        // A row of the stretch that is as it was last written already has a copy that holds what its cells point to.
        const size_t place = at - stretch.from;
        const bool isAsBefore =
            before && place < before->rows.size() && before->rows[place] == &row &&
            std::memcmp(bytes, before->cells.data() + place * layout.cellBytes(), layout.cellBytes()) == 0;
        stretch.now.rows.push_back(&row);
        stretch.now.copies.push_back(isAsBefore ? before->copies[place] : RowPointer(table.schema().clone(row)));
        stretch.now.cells.insert(stretch.now.cells.end(), bytes, bytes + layout.cellBytes());
    }
}

// A save writes again every stretch in which a row changed, and most saves change a row or two here and there.
constexpr size_t rowsInAStretch = 64;
constexpr size_t rowsForAThread = 2048;
constexpr unsigned mostWriters = 6;

std::vector<Stored> storedColumns(Reader& in, const TableSchema* made)
{
    std::vector<Stored> layout(size_t(in.columnCount()));
    for (Stored& stored : layout) {
        const QString name = in.text();
        stored.kind = static_cast<ColumnKind>(in.byte());
        if (stored.kind > ColumnKind::StringMap)
            throw Malformed();
        const Column* column = made ? made->column(name) : nullptr;
        stored.column = column && column->kind == stored.kind ? column : nullptr;
    }
    return layout;
}

// The entries of each stretch of a table, as write() leaves them, after the table's form and count of stretches.
// Cells of a column that the game no longer has are read and dropped.
class TableReader {
public:
    TableReader(Reader& in, const Table* table, qsizetype mostRows, Reading reading)
        : m_in(in), m_table(table), m_schema(table ? &table->schema() : nullptr),
          m_made(isOnlyTheEnd(reading) ? nullptr : m_schema), m_reading(reading), m_layout(storedColumns(in, m_made)),
          m_markBytes((m_layout.size() + 7) / 8)
    {
        m_form = in.byte();
        // The design itself is stored row by row.
        if (m_form > OntoDesign || (m_form == OntoDesign && isDesign(reading)))
            throw Malformed();
        // Besides its rows, a table stored as its design may name each design row as deleted.
        m_mostEntries = mostRows + (m_form == OntoDesign && table ? qsizetype(table->designRowCount()) : 0);
    }

    std::vector<RowPointer> read(qsizetype mostRows)
    {
        // Each stretch holds rows of the table, if only design rows left out, but for the one of a table without rows.
        const qsizetype stretches = m_in.countUpTo([mostRows] { return std::max<qsizetype>(1, mostRows); });
        for (qsizetype stretch = 0; stretch < stretches; ++stretch)
            readStretch();
        if (!m_made)
            return {};
        if (m_form == OntoDesign)
            return ontoDesign(m_in, *m_table, std::move(m_entries), m_names, mostRows);
        std::vector<RowPointer> rows;
        rows.reserve(m_entries.size());
        for (auto& [entryForm, row] : m_entries)
            rows.push_back(std::move(row));
        return rows;
    }

private:
    void readStretch()
    {
        m_in.charge(1);
        const qsizetype count = m_in.count();
        if (count > m_mostEntries - qsizetype(m_entries.size()))
            throw Malformed();
        if (count > 0 && m_layout.empty())
            throw Malformed();
        m_in.charge(count * qsizetype(std::max(m_layout.size(), m_schema ? m_schema->columns.size() : 0)));
        const size_t first = m_entries.size();
        for (qsizetype at = 0; at < count; ++at) {
            const quint8 entryForm = m_in.byte();
            if (entryForm > ChangedElsewhere ||
                ((entryForm == DroppedDesignRow || entryForm == ChangedElsewhere) && m_form != OntoDesign))
                throw Malformed();
            m_entries.emplace_back(RowForm(entryForm), RowPointer());
            if (m_made)
                m_names.append(QString());
        }
        readMarks(first, size_t(count));
        // Only passing over a stretch of whole rows, each column's cells are passed over one after the other.
        const bool isPassedWhole = !m_made && std::all_of(m_entries.begin() + qsizetype(first), m_entries.end(),
                                                          [](const auto& entry) { return entry.first == WholeRow; });
        if (isPassedWhole) {
            for (const Stored& stored : m_layout) {
                TextsAbove above{.isPassedOver = true};
                m_in.passCells(stored.kind, count, above);
            }
            return;
        }
        readNames(first, size_t(count));
        for (size_t column = 1; column < m_layout.size(); ++column) {
            // A column that we no longer have fills no row.
            TextsAbove above{.isPassedOver = !m_made || !m_layout[column].column};
            for (size_t at = 0; at < size_t(count); ++at) {
                if (isStored(at, column) && m_entries[first + at].first != DroppedDesignRow)
                    m_in.cell(m_layout[column].kind, cellOf(m_layout[column], m_entries[first + at].second), above);
            }
        }
    }

    void readMarks(size_t first, size_t count)
    {
        m_marks.assign(count * m_markBytes, 0);
        for (size_t at = 0; at < count; ++at) {
            quint8* const mark = m_marks.data() + at * m_markBytes;
            const RowForm entryForm = m_entries[first + at].first;
            if (entryForm == WholeRow) {
                std::fill(mark, mark + m_markBytes, quint8(0xff));
                continue;
            }
            if (entryForm == DroppedDesignRow) {
                mark[0] = 1;
                continue;
            }
            for (size_t byte = 0; byte < m_markBytes; ++byte)
                mark[byte] = m_in.byte();
            if ((entryForm == ChangedCells || entryForm == ChangedElsewhere) && !(mark[0] & 1))
                throw Malformed();
        }
    }

    // The names first: a changed design row starts as the present design's row of its name, if it has one.
    void readNames(size_t first, size_t count)
    {
        TextsAbove namesAbove{.isPassedOver = !m_made};
        for (size_t at = 0; at < count; ++at) {
            auto& [entryForm, row] = m_entries[first + at];
            const bool isNamed =
                entryForm == ChangedCells || entryForm == ChangedElsewhere || entryForm == DroppedDesignRow;
            if (m_made && !isNamed)
                row = m_made->create();
            if (!isStored(at, 0))
                continue;
            if (!isNamed) {
                m_in.cell(m_layout.front().kind, cellOf(m_layout.front(), row), namesAbove);
                continue;
            }
            if (m_layout.front().kind != ColumnKind::String)
                throw Malformed();
            if (!m_made) {
                m_in.cell(ColumnKind::String, nullptr, namesAbove);
                continue;
            }
            QString& name = m_names[qsizetype(first + at)];
            m_in.cell(ColumnKind::String, &name, namesAbove);
            if (entryForm == DroppedDesignRow)
                continue;
            const RowBase* design = m_reading == Reading::Rows ? m_table->designRow(name) : nullptr;
            row = design ? m_made->clone(*design) : m_made->create();
            if (void* cell = cellOf(m_layout.front(), row))
                *static_cast<QString*>(cell) = name;
        }
    }

    // Of the entries of the stretch being read, counted from its first.
    bool isStored(size_t at, size_t column) const
    {
        return (m_marks[at * m_markBytes + column / 8] & (1 << (column % 8))) != 0;
    }
    static void* cellOf(const Stored& stored, RowPointer& row)
    {
        return stored.column && row ? stored.column->cell(*row) : nullptr;
    }

    Reader& m_in;
    const Table* m_table;
    const TableSchema* m_schema;
    const TableSchema* m_made;
    Reading m_reading;
    const std::vector<Stored> m_layout;
    size_t m_markBytes;
    quint8 m_form = EveryRow;
    qsizetype m_mostEntries = 0;
    std::vector<std::pair<RowForm, RowPointer>> m_entries;
    QStringList m_names;
    std::vector<quint8> m_marks;
};

std::vector<RowPointer> readTable(Reader& in, const Table* table, qsizetype mostRows, Reading reading)
{
    return TableReader(in, table, mostRows, reading).read(mostRows);
}

std::vector<RowPointer> readRowsOf(Reader& in, const Table* table, quint32 version, qsizetype mostRows, Reading reading)
{
    return version > rowByRowVersion ? readTable(in, table, mostRows, reading)
                                     : readRows(in, table, version, mostRows, reading);
}

// The lowest level makes the rows several times smaller, in a few milliseconds away from the game's thread. Helper
// threads of its own cost more to start than they save on a snapshot of this size, and the context, with its tables,
// serves every snapshot, since the writing thread lives only while it writes.
QByteArray compress(ZSTD_CCtx* context, QByteArrayView rows)
{
    QByteArray packed(qsizetype(ZSTD_compressBound(size_t(rows.size()))), Qt::Uninitialized);
    ZSTD_CCtx_reset(context, ZSTD_reset_session_and_parameters);
    ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, 1);
    const size_t size = ZSTD_compress2(context, packed.data(), size_t(packed.size()), rows.data(), size_t(rows.size()));
    if (ZSTD_isError(size))
        qFatal("compressing a snapshot failed: %s", ZSTD_getErrorName(size));
    packed.resize(qsizetype(size));
    return packed;
}

// Pieces of rows that follow each other, and the frame that they were compressed into.
struct Frame {
    QByteArrayList pieces;
    QByteArray packed;
};

// A piece that the last snapshot held is the same block of bytes, which its frame keeps alive, so that no other piece
// can take its place in memory. Small pieces are compared by what they hold.
bool isSame(const QByteArrayList& pieces, const QByteArrayList& before)
{
    constexpr qsizetype smallPiece = 1 << 10;
    return std::ranges::equal(pieces, before, [](const QByteArray& piece, const QByteArray& old) {
        return piece.size() == old.size() &&
               (piece.constData() == old.constData() || (piece.size() < smallPiece && piece == old));
    });
}

// The rows are compressed in frames of a few stretches, which follow each other and read as one. A frame whose pieces
// are all as the last snapshot had them is not compressed again: most saves change a few rows.
QByteArray pack(const QByteArrayList& pieces)
{
    constexpr qsizetype smallestFrame = 48 << 10;
    // Never freed: the last files may be written while the program's statics are being torn down.
    static std::mutex sharing;
    static ZSTD_CCtx* const context = ZSTD_createCCtx();
    static auto* const kept = new std::vector<Frame>;
    const std::lock_guard lock(sharing);

    qsizetype unpackedSize = 0;
    for (const QByteArray& piece : pieces)
        unpackedSize += piece.size();
    const auto size = quint32(unpackedSize);
    QByteArray block(reinterpret_cast<const char*>(&size), sizeof size);
    std::vector<Frame> used;
    QByteArrayList gathered;
    qsizetype gatheredSize = 0;
    for (qsizetype at = 0; at < pieces.size(); ++at) {
        gathered.append(pieces[at]);
        gatheredSize += pieces[at].size();
        if (gatheredSize < smallestFrame && at + 1 < pieces.size())
            continue;
        const size_t place = used.size();
        const bool isKept = place < kept->size() && isSame(gathered, (*kept)[place].pieces);
        Frame frame = isKept ? (*kept)[place] : Frame{gathered, compress(context, gathered.join())};
        block += frame.packed;
        used.push_back(std::move(frame));
        gathered.clear();
        gatheredSize = 0;
    }
    *kept = std::move(used);
    seal(block, formatVersion);
    return block;
}

// Where each frame lies in the packed bytes and in the rows, if every frame tells its size.
struct FramePlace {
    QByteArrayView packed;
    char* rows;
    size_t size;
};

std::optional<std::vector<FramePlace>> framePlaces(QByteArrayView packed, QByteArray& payload)
{
    std::vector<FramePlace> places;
    size_t filled = 0;
    while (!packed.isEmpty()) {
        const size_t length = ZSTD_findFrameCompressedSize(packed.data(), size_t(packed.size()));
        if (ZSTD_isError(length))
            throw Malformed();
        const unsigned long long size = ZSTD_getFrameContentSize(packed.data(), length);
        if (size == ZSTD_CONTENTSIZE_UNKNOWN)
            return std::nullopt;
        if (size == ZSTD_CONTENTSIZE_ERROR || size > size_t(payload.size()) - filled)
            throw Malformed();
        places.push_back({packed.first(qsizetype(length)), payload.data() + filled, size_t(size)});
        filled += size_t(size);
        packed = packed.sliced(qsizetype(length));
    }
    if (filled != size_t(payload.size()))
        throw Malformed();
    return places;
}

// The frames are unpacked side by side: the design data alone has a few dozen, and the title waits for them.
QByteArray unpack(QByteArrayView packed)
{
    Reader in(packed, formatVersion);
    quint32 size = 0;
    in.read(&size);
    if (size > largestUnpacked || size > std::max(leastUnpackedAllowed, mostUnpackedPerByte * packed.size()))
        throw Malformed();
    const QByteArrayView frames = packed.sliced(sizeof size);
    QByteArray payload(qsizetype(size), Qt::Uninitialized);
    if (const auto places = framePlaces(frames, payload)) {
        std::atomic<bool> isMalformed = false;
        shareAmongThreads(places->size(), mostReaders, framesForAThread, [&](size_t at) {
            const FramePlace& place = (*places)[at];
            const size_t unpacked =
                ZSTD_decompress(place.rows, place.size, place.packed.data(), size_t(place.packed.size()));
            if (ZSTD_isError(unpacked) || unpacked != place.size)
                isMalformed = true;
        });
        if (isMalformed)
            throw Malformed();
        return payload;
    }
    const size_t unpacked = ZSTD_decompress(payload.data(), size, frames.data(), size_t(frames.size()));
    if (ZSTD_isError(unpacked) || unpacked != size)
        throw Malformed();
    return payload;
}

} // namespace snapshots

using namespace snapshots;

// A table's stretches in their order, each as long as its rows, and how its rows lie.
struct TableStore::Written {
    std::map<const Table*, std::vector<WrittenStretch>> stretches;
    std::map<const Table*, std::unique_ptr<const Layout>> layouts;
    // With the count of rows and the form that each was written for.
    std::map<const Table*, std::tuple<size_t, TableForm, QByteArray>> heads;
};

QByteArrayList TableStore::rows(Scope scope) const
{
    std::vector<Table*> chosen = m_tables;
    if (scope == Scope::SavedTables)
        std::erase_if(chosen, [](const Table* table) { return !table->schema().isSaved; });

    const bool isAgainstDesign = scope == Scope::SavedTables;
    if (!m_written)
        m_written = std::make_shared<Written>();
    std::vector<Stretch> stretches;
    std::vector<Stretch*> changed;
    for (const Table* table : chosen) {
        if (isAgainstDesign)
            table->designRow({}); // Indexed now, before several threads look.
        std::unique_ptr<const Layout>& layout = m_written->layouts[table];
        if (!layout)
            layout = std::make_unique<const Layout>(*table);
        const size_t rows = table->rows().size();
        const auto written = m_written->stretches.find(table);
        const size_t first = stretches.size();
        for (size_t from = 0; from == 0 || from < rows; from += rowsInAStretch) {
            stretches.push_back({table, layout.get(), from, std::min(rows, from + rowsInAStretch)});
            Stretch& stretch = stretches.back();
            stretch.now.isLast = stretch.to == rows;
            if (isAgainstDesign && written != m_written->stretches.end() &&
                from / rowsInAStretch < written->second.size())
                stretch.before = &written->second[from / rowsInAStretch];
        }
        const std::span tableStretches(stretches.begin() + qsizetype(first), stretches.end());

        // A design whose rows can each be found by their names is the ground of its table's rows, and a stretch then
        // rests on where the rows before it have come to in the design.
        const bool isOntoDesign = isAgainstDesign && table->designRowCount() > 0 && table->hasDistinctDesignNames();
        int last = -1;
        for (Stretch& stretch : tableStretches) {
            stretch.isOntoDesign = isOntoDesign;
            stretch.now.placeBefore = last;
            stretch.isAsBefore = stretch.before && isAsWritten(stretch) &&
                                 (!isOntoDesign || (stretch.before->placeBefore == last &&
                                                    stretch.before->isLast == stretch.now.isLast));
            if (isOntoDesign) {
                last = stretch.isAsBefore ? stretch.before->placeAfter
                                          : placeAfter(*table, stretch.from, stretch.to, last, stretch.places);
                stretch.now.placeAfter = last;
            }
        }

        // A table's head changes only with its count of rows and its form.
        const auto form = isOntoDesign ? OntoDesign : EveryRow;
        auto& [rowsWritten, formWritten, head] = m_written->heads[table];
        if (head.isEmpty() || rowsWritten != rows || formWritten != form) {
            Writer out;
            writeHead(out, *table, form, tableStretches.size());
            head = out.finish();
            rowsWritten = rows;
            formWritten = form;
        }
        tableStretches.front().head = head;
    }

    for (Stretch& stretch : stretches) {
        if (!stretch.isAsBefore)
            changed.push_back(&stretch);
    }
    // The game waits while its rows are written, so a great change is shared among several threads.
    shareAmongThreads(changed.size(), mostWriters, rowsForAThread / rowsInAStretch,
                      [&](size_t at) { write(*changed[at], isAgainstDesign); });

    Writer out;
    out.count(chosen.size());
    QByteArrayList pieces{out.finish()};
    pieces.reserve(qsizetype(1 + chosen.size() + stretches.size()));
    for (const Stretch& stretch : stretches) {
        if (!stretch.head.isEmpty())
            pieces.append(stretch.head);
        pieces.append(stretch.isAsBefore ? stretch.before->bytes : stretch.now.bytes);
    }
    if (!isAgainstDesign)
        return pieces;
    // A stretch that is as it was written stays where it lies; what was written of the others takes the place of what
    // was written before.
    for (Stretch& stretch : stretches) {
        std::vector<WrittenStretch>& written = m_written->stretches[stretch.table];
        if (stretch.from == 0)
            written.resize(std::max<size_t>(1, (stretch.table->rows().size() + rowsInAStretch - 1) / rowsInAStretch));
        if (!stretch.isAsBefore)
            written[stretch.from / rowsInAStretch] = std::move(stretch.now);
    }
    return pieces;
}

QByteArray TableStore::sealRows(const QByteArrayList& rows)
{
    return pack(rows);
}

} // namespace liunian
