// The layout of the snapshots that the game writes today: a table's head, then its rows in stretches written apart
// from each other, and the whole packed in frames. A table that follows its design is stored as the design with the
// life's changes; the older layouts are still read.
#pragma once

#include "engine/store_bytes.h"

#include <QByteArrayList>

namespace liunian::snapshots {

// The entries of a stretch: rows, each with a mark of the columns that it stores, and design rows that the life
// deleted. Written as the entries' forms, the marks of the changed rows, then the cells column by column: the name of a
// deleted design row, the cells of a changed one that differ from the design, with its name, those of a new one that
// differ from a new row, and every cell of a whole one.
class Entries {
public:
    Entries(const std::vector<CellPlace>& places, size_t rows) : m_places(places), m_markBytes((places.size() + 7) / 8)
    {
        m_forms.reserve(rows);
        m_rows.reserve(rows);
        m_marks.reserve(rows * m_markBytes);
    }

    void add(RowForm form, const RowBase& row, const RowBase* base = nullptr)
    {
        m_forms.push_back(form);
        m_rows.push_back(&row);
        m_marks.resize(m_marks.size() + m_markBytes);
        quint8* const mark = &m_marks[m_marks.size() - m_markBytes];
        if (form == WholeRow) {
            std::fill(mark, mark + m_markBytes, quint8(0xff));
            return;
        }
        mark[0] = 1;
        if (form == DroppedDesignRow)
            return;
        if (form == ChangedFromNew && sameCell(m_places[0].kind, m_places[0].in(row), m_places[0].in(*base)))
            mark[0] = 0;
        for (size_t column = 1; column < m_places.size(); ++column) {
            const CellPlace& place = m_places[column];
            if (!sameCell(place.kind, place.in(row), place.in(*base)))
                mark[column / 8] |= quint8(1 << (column % 8));
        }
    }
    // A design row in its place that differs from the design in nothing is left out.
    void addUnlessSame(const RowBase& row, const RowBase& design)
    {
        add(ChangedCells, row, &design);
        const auto mark = m_marks.end() - qsizetype(m_markBytes);
        if (*mark == 1 && std::all_of(mark + 1, m_marks.end(), [](quint8 byte) { return byte == 0; })) {
            m_forms.pop_back();
            m_rows.pop_back();
            m_marks.resize(m_marks.size() - m_markBytes);
        }
    }

    void write(Writer& out) const
    {
        out.count(m_forms.size());
        static_assert(sizeof(RowForm) == 1);
        out.raw(m_forms.data(), qsizetype(m_forms.size()));
        for (size_t at = 0; at < m_forms.size(); ++at) {
            if (m_forms[at] != WholeRow && m_forms[at] != DroppedDesignRow)
                out.raw(&m_marks[at * m_markBytes], qsizetype(m_markBytes));
        }
        // Most rows of a stretch differ in the same few columns, if in any: the others are passed over at once.
        std::vector<quint8> anyMark(m_markBytes);
        for (size_t at = 0; at < m_marks.size(); ++at)
            anyMark[at % m_markBytes] |= m_marks[at];
        for (size_t column = 0; column < m_places.size(); ++column) {
            const CellPlace& place = m_places[column];
            const size_t byte = column / 8;
            const auto bit = quint8(1 << (column % 8));
            if (!(anyMark[byte] & bit))
                continue;
            TextsWritten above;
            for (size_t at = 0; at < m_forms.size(); ++at) {
                if (m_marks[at * m_markBytes + byte] & bit)
                    out.cell(place.kind, place.in(*m_rows[at]), above);
            }
        }
    }

private:
    const std::vector<CellPlace>& m_places;
    size_t m_markBytes;
    std::vector<RowForm> m_forms;
    std::vector<const RowBase*> m_rows;
    std::vector<quint8> m_marks;
};

// What was written of a stretch of one table's rows, with copies of the rows as they were then. The copies keep the
// texts, lists and maps of the rows alive; the rows' blocks of cells as they were then, side by side, are what the rows
// are compared with.
struct WrittenStretch {
    std::vector<const RowBase*> rows;
    std::vector<RowPointer> copies;
    std::vector<char> cells;
    QByteArray bytes;
    // What else the bytes of a table stored as its design rest on: where the row before the stretch lies in the design,
    // and whether the stretch ends the table.
    int placeBefore = -1;
    int placeAfter = -1;
    bool isLast = false;
};

// How the rows of a table lie, and what a new one holds.
struct Layout {
    explicit Layout(const Table& table) : blank(table.schema().create()), places(cellPlaces(table.schema(), *blank))
    {
        for (const CellPlace& place : places) {
            cellsFrom = std::min(cellsFrom, size_t(place.offset));
            cellsTo = std::max(cellsTo, size_t(place.offset) + place.size);
        }
        cellsFrom = std::min(cellsFrom, cellsTo);
    }

    RowPointer blank;
    std::vector<CellPlace> places;
    // The block of a row that holds its cells, from the first to the end of the last, with whatever padding lies
    // between them. The row's place and its count of handles lie before it.
    size_t cellsFrom = SIZE_MAX;
    size_t cellsTo = 0;
    size_t cellBytes() const { return cellsTo - cellsFrom; }
};

// A stretch of one table's rows, written apart from the others, after the table's head if it is the first.
struct Stretch {
    const Table* table;
    const Layout* layout;
    size_t from;
    size_t to;
    bool isOntoDesign = false;
    // The places in the design of the first rows, as far as they were looked for.
    std::vector<int> places;
    QByteArray head;
    WrittenStretch* before = nullptr;
    bool isAsBefore = false;
    WrittenStretch now;
};

// Cells of a table or column that the game no longer has are read and dropped. A row written against the design starts
// as the present design's row of its name, or as a new row if the design has none, or is being read. To find only where
// the rows end, all is dropped, with the same checks and the same charges.
// A column as the snapshot stores it, and the column of ours that it fills, if we still have it.
struct Stored {
    ColumnKind kind;
    const Column* column;
};

std::vector<Stored> storedColumns(Reader& in, const TableSchema* made);

// A table of the present layout, and one of any layout.
std::vector<RowPointer> readTable(Reader& in, const Table* table, qsizetype mostRows, Reading reading = Reading::Rows);
std::vector<RowPointer> readRowsOf(Reader& in, const Table* table, quint32 version, qsizetype mostRows,
                                   Reading reading = Reading::Rows);
// A table of the first three layouts.
std::vector<RowPointer> readRows(Reader& in, const Table* table, quint32 version, qsizetype mostRows,
                                 Reading reading = Reading::Rows);

// A table stored onto its design: where its rows lie in the design as it is written, and its rows as they are read.
int designPlaceOf(const Table& table, const RowBase& row, int guess);
bool isInDesignPlace(int place, int last, int designRows);
int placeAfter(const Table& table, size_t from, size_t to, int last, std::vector<int>& places);
void addEntriesOntoDesign(Entries& entries, const Stretch& stretch);
std::vector<RowPointer> ontoDesign(Reader& in, const Table& table, std::vector<std::pair<RowForm, RowPointer>> entries,
                                   const QStringList& names, qsizetype mostRows);

// The rows of a snapshot, packed in frames and sealed, and unpacked.
QByteArray pack(const QByteArrayList& pieces);
QByteArray unpack(QByteArrayView packed);

// A table's bytes in a snapshot, and the rows read from them.
struct TablePart {
    const Table* table;
    QByteArrayView bytes;
    std::vector<RowPointer> rows;
    bool isMalformed = false;
};
// Reads the rows of every part of a known table, the largest first, on this thread and a few others.
void readParts(std::vector<TablePart>& parts, quint32 version, qsizetype snapshotSize, Reading reading,
               const std::function<qsizetype(const Table*)>& mostRowsOf);

} // namespace liunian::snapshots
