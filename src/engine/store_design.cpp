// A table that follows its design is stored as the design with the life's changes: written, the rows that lie in
// their design places and are as the design has them are left out; read, the design's rows fill in what the snapshot
// does not name.
#include "engine/store_layout.h"

namespace liunian::snapshots {

// Where a row lies in the design, found by its name; a row of no name has no design row.
int designPlaceOf(const Table& table, const RowBase& row, int guess)
{
    const QString& name = table.nameOf(row);
    return name.isEmpty() ? -1 : table.designPlace(name, guess);
}

// A row keeps the place of its design row while the rows before it lie in the design's order; the first that does not,
// a row made in play or one of a design name out of its order, leaves the design behind, and every later row is
// written with all that makes it differ.
bool isInDesignPlace(int place, int last, int designRows)
{
    return place > last && last < designRows;
}

// Where the rows of a stretch leave the design: the place of the last design row kept in its place, or past the design.
// The places in the design of the rows walked through are kept for writing the stretch.
int placeAfter(const Table& table, size_t from, size_t to, int last, std::vector<int>& places)
{
    const int designRows = int(table.designRowCount());
    for (size_t at = from; at < to && last < designRows; ++at) {
        const int place = designPlaceOf(table, *table.rows()[at], last + 1);
        places.push_back(place);
        last = isInDesignPlace(place, last, designRows) ? place : designRows;
    }
    return last;
}

// A table stored as its design leaves out the design rows that are as the design has them, and names those deleted
// just before the next row that it keeps, or before its first row past the design, or at its end.
void addEntriesOntoDesign(Entries& entries, const Stretch& stretch)
{
    const Table& table = *stretch.table;
    const std::vector<RowPointer>& rows = table.rows();
    const Layout& layout = *stretch.layout;
    const int designRows = int(table.designRowCount());
    int last = stretch.now.placeBefore;
    const auto dropUpTo = [&](int end) {
        for (int place = last + 1; place < end; ++place)
            entries.add(DroppedDesignRow, table.designRowAt(size_t(place)));
        last = std::max(last, end - 1);
    };
    for (size_t at = stretch.from; at < stretch.to; ++at) {
        const RowBase& row = *rows[at];
        const size_t walked = at - stretch.from;
        const int place = walked < stretch.places.size() ? stretch.places[walked]
                                                         : designPlaceOf(table, row, last < designRows ? last + 1 : -1);
        if (!isInDesignPlace(place, last, designRows)) {
            dropUpTo(designRows);
            last = designRows;
            if (place < 0)
                entries.add(ChangedFromNew, row, layout.blank.data());
            else
                entries.add(ChangedElsewhere, row, &table.designRowAt(size_t(place)));
            continue;
        }
        dropUpTo(place);
        last = place;
        entries.addUnlessSame(row, table.designRowAt(size_t(place)));
    }
    if (stretch.now.isLast)
        dropUpTo(designRows);
}

// A table stored as its design gets the design's rows in their order, but for those that the snapshot names as
// deleted, with the changed ones in their places, and then the rows made in play. Whatever the design holds that the
// snapshot does not name is as the design has it.
std::vector<RowPointer> ontoDesign(Reader& in, const Table& table, std::vector<std::pair<RowForm, RowPointer>> entries,
                                   const QStringList& names, qsizetype mostRows)
{
    const size_t designRows = table.designRowCount();
    // A changed row takes the place of its design row if that lies beyond the last design row so placed, before any
    // row made in play; the design rows in between come before it.
    std::vector<int> places(entries.size(), -1);
    std::vector<bool> isTaken(designRows);
    size_t next = 0;
    for (size_t at = 0; at < entries.size(); ++at) {
        const RowForm form = entries[at].first;
        const bool isNamed = form == ChangedCells || form == DroppedDesignRow;
        const int place = isNamed ? table.designPlace(names[qsizetype(at)]) : -1;
        if (form == DroppedDesignRow) {
            if (place >= 0)
                isTaken[size_t(place)] = true;
        } else if (form == ChangedCells && place >= int(next) && next < designRows) {
            places[at] = place;
            isTaken[size_t(place)] = true;
            next = size_t(place) + 1;
        } else {
            next = designRows;
        }
    }
    std::vector<RowPointer> rows;
    next = 0;
    const auto placeUpTo = [&](size_t end) {
        for (; next < end; ++next) {
            if (isTaken[next])
                continue;
            in.charge(qsizetype(table.schema().columns.size()));
            rows.emplace_back(table.schema().clone(table.designRowAt(next)));
        }
    };
    for (size_t at = 0; at < entries.size(); ++at) {
        auto& [form, row] = entries[at];
        if (form == DroppedDesignRow)
            continue;
        if (places[at] >= 0) {
            placeUpTo(size_t(places[at]));
            next = size_t(places[at]) + 1;
        } else {
            placeUpTo(designRows);
        }
        rows.push_back(std::move(row));
    }
    placeUpTo(designRows);
    if (qsizetype(rows.size()) > mostRows)
        throw Malformed();
    return rows;
}

} // namespace liunian::snapshots
