// The three layouts before the present one: each table's rows one after the other, each whole or as what makes it
// differ from its design row or from a new row.
#include "engine/store_layout.h"

namespace liunian::snapshots {

std::vector<RowPointer> readRows(Reader& in, const Table* table, quint32 version, qsizetype mostRows, Reading reading)
{
    const TableSchema* schema = table ? &table->schema() : nullptr;
    const TableSchema* made = isOnlyTheEnd(reading) ? nullptr : schema;
    const std::vector<Stored> layout = storedColumns(in, made);

    const auto readCell = [&](const Stored& stored, RowPointer& row) {
        withCellType(stored.kind, [&]<class T>(T* none) {
            if (stored.column && row)
                in.read(static_cast<T*>(stored.column->cell(*row)));
            else
                in.skip(none);
        });
    };

    const qsizetype rowCount = in.count();
    if (rowCount > mostRows)
        throw Malformed();
    // A row of no cells takes no bytes; only a table without columns can have them, and it has no name key.
    if (rowCount > 0 && layout.empty())
        throw Malformed();
    in.charge(rowCount * qsizetype(std::max(layout.size(), schema ? schema->columns.size() : 0)));
    // With no rows to fill, the cells of a whole row that are of a fixed size and lie side by side are passed over
    // together: a step is either such a stretch of bytes or one cell of another kind.
    struct Step {
        qsizetype bytes;
        const Stored* cell;
    };
    std::vector<Step> steps;
    for (const Stored& stored : layout) {
        qsizetype size = 0;
        withCellType(stored.kind, [&]<class T>(T*) { size = std::is_arithmetic_v<T> ? qsizetype(sizeof(T)) : 0; });
        if (size > 0 && !steps.empty() && !steps.back().cell)
            steps.back().bytes += size;
        else
            steps.push_back({size, size > 0 ? nullptr : &stored});
    }
    std::vector<RowPointer> rows(rowCount);
    for (RowPointer& row : rows) {
        const quint8 form = version == wholeRowsVersion ? quint8(WholeRow) : in.byte();
        if (form == WholeRow && !made) {
            for (const Step& step : steps) {
                if (step.cell)
                    readCell(*step.cell, row);
                else
                    in.skipBytes(step.bytes);
            }
            continue;
        }
        if (form == WholeRow) {
            row = made->create();
            for (const Stored& stored : layout)
                readCell(stored, row);
            continue;
        }
        if (form != ChangedCells && form != ChangedFromNew)
            throw Malformed();
        QByteArray mark(qsizetype(layout.size() + 7) / 8, Qt::Uninitialized);
        for (char& byte : mark)
            byte = char(in.byte());
        if (form == ChangedFromNew) {
            if (made)
                row = made->create();
            for (size_t at = 0; at < layout.size(); ++at) {
                if (mark[qsizetype(at / 8)] & (1 << (at % 8)))
                    readCell(layout[at], row);
            }
            continue;
        }
        const bool hasName = layout.front().kind == ColumnKind::String;
        const QString name = hasName ? in.text() : QString();
        if (!hasName)
            throw Malformed();
        if (made) {
            const RowBase* design = reading == Reading::Rows ? table->designRow(name) : nullptr;
            row = design ? made->clone(*design) : made->create();
            if (layout.front().column)
                *static_cast<QString*>(layout.front().column->cell(*row)) = name;
        }
        for (size_t at = 1; at < layout.size(); ++at) {
            if (mark[qsizetype(at / 8)] & (1 << (at % 8)))
                readCell(layout[at], row);
        }
    }
    return rows;
}

} // namespace liunian::snapshots
