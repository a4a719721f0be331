/*
 * Keeps a table's live rows beside the design rows they are copied from, and finds them by name or
 * by group key. A reset only drops the live rows and sets a flag; the copies are made when find()
 * or an added row next needs them. Each live row's index is its position in the table. The name
 * index and the groups are built on request and dropped or adjusted as rows change, while the
 * design rows have a name index of their own.
 */
#include "engine/Table.h"

#include "engine/Row.h"
#include "engine/log.h"

#include <algorithm>
#include <cstring>

namespace liunian {

QVariant Column::read(const RowBase& row) const
{
    const void* at = cell(const_cast<RowBase&>(row));
    switch (kind) {
    case ColumnKind::String: return *static_cast<const QString*>(at);
    case ColumnKind::Long: return *static_cast<const qint64*>(at);
    case ColumnKind::Float: return *static_cast<const float*>(at);
    case ColumnKind::Bool: return *static_cast<const bool*>(at);
    case ColumnKind::Ints: return QVariant::fromValue(*static_cast<const QList<int>*>(at));
    case ColumnKind::Strings: return *static_cast<const QStringList*>(at);
    case ColumnKind::IntMap: return QVariant::fromValue(*static_cast<const IntMap*>(at));
    case ColumnKind::StringMap: return QVariant::fromValue(*static_cast<const StringMap*>(at));
    case ColumnKind::Int:
    case ColumnKind::Enum: break;
    }
    int number = 0;
    // An enum is not an int to the compiler, so its bytes are copied instead of being read through
    // an int pointer. This needs the enum to be as large as an int.
    std::memcpy(&number, at, sizeof number);
    return number;
}

const Column* TableSchema::column(const QString& columnName) const
{
    const auto found = std::ranges::find(columns, columnName, &Column::name);
    return found == columns.end() ? nullptr : &*found;
}

Table::Table(TableSchema schema) : m_schema(std::move(schema))
{
    const auto grouping = std::ranges::find_if(m_schema.columns, &Column::isGroupKey);
    if (grouping != m_schema.columns.end())
        m_groupColumn = &*grouping;
}

RowBase* Table::append()
{
    return adopt(m_schema.create());
}

RowBase* Table::appendCopyOf(const RowBase& row)
{
    return adopt(m_schema.clone(row));
}

RowBase* Table::adopt(RowBase* row)
{
    // A due reset is carried out first, so that the design rows take the first places: after three
    // of them, the new row gets index 3.
    if (m_isResetDue)
        copyDesignRows();
    row->m_index = static_cast<int>(m_rows.size());
    m_rows.emplace_back(row);
    invalidateNames();
    // The last row of the table is the last of its group.
    if (m_groupColumn) {
        // A group that nobody has asked for is not started here, because group() will gather it
        // from all the rows, this one included.
        if (const auto group = m_groups.find(groupKeyOf(*row)); group != m_groups.end())
            group->push_back(row);
    }
    return row;
}

void Table::remove(RowBase& row)
{
    // An index of -1 marks a row that is not among the live rows, so removing it a second time
    // does nothing.
    const int index = std::exchange(row.m_index, -1);
    if (index < 0)
        return;
    // The row leaves its group before it leaves the table, since its key is read from the row
    // itself and erasing may destroy it.
    if (m_groupColumn) {
        if (const auto group = m_groups.find(groupKeyOf(row)); group != m_groups.end())
            std::erase(*group, &row);
    }
    // Closes the gap in the numbering: when row 1 of four goes, rows 2 and 3 become 1 and 2.
    for (auto later = m_rows.erase(m_rows.begin() + index); later != m_rows.end(); ++later)
        --(*later)->m_index;
    invalidateNames();
}

void Table::replaceRows(std::vector<RowPointer> rows)
{
    // The old rows are unmarked before the new ones are numbered, so a row found in both lists
    // ends up with its new index.
    for (const RowPointer& row : m_rows)
        row->m_index = -1;
    m_isResetDue = false;
    m_rows = std::move(rows);
    int index = 0;
    for (const RowPointer& row : m_rows)
        row->m_index = index++;
    invalidateNames();
    invalidateGroups();
}

const QString& Table::nameOf(const RowBase& row) const
{
    return *static_cast<const QString*>(m_schema.columns.front().cell(const_cast<RowBase&>(row)));
}

RowBase* Table::find(const QString& name) const
{
    if (m_isResetDue)
        copyDesignRows();
    if (std::exchange(m_isIndexStale, false)) {
        m_firstByName.clear();
        m_firstByName.reserve(static_cast<qsizetype>(m_rows.size()));
        // Goes backwards so that the first row of a name wins: if rows 0 and 2 share a name, row 0
        // is inserted last and replaces row 2.
        for (auto row = m_rows.rbegin(); row != m_rows.rend(); ++row)
            m_firstByName.insert(nameOf(**row), row->data());
    }
    return m_firstByName.value(name);
}

const QString& Table::groupKeyOf(const RowBase& row) const
{
    return *static_cast<const QString*>(m_groupColumn->cell(const_cast<RowBase&>(row)));
}

const std::vector<RowBase*>& Table::group(const QString& key) const
{
    Q_ASSERT(m_groupColumn);
    auto group = m_groups.find(key);
    // Gathered once in table order and then kept. A key without rows keeps an empty group, which
    // adopt() fills if such a row is added later.
    if (group == m_groups.end()) {
        std::vector<RowBase*> members;
        for (const RowPointer& row : rows()) {
            if (groupKeyOf(*row) == key)
                members.push_back(row.data());
        }
        group = m_groups.emplace(key, std::move(members));
    }
    return *group;
}

void Table::regroup(const QString& from, const QString& to)
{
    // Both groups are dropped, not edited, so that group() gathers them again in table order.
    m_groups.remove(from);
    m_groups.remove(to);
}

std::vector<RowPointer> Table::copiesOf(const std::vector<RowPointer>& rows) const
{
    std::vector<RowPointer> copies;
    copies.reserve(rows.size());
    for (const RowPointer& row : rows)
        copies.emplace_back(m_schema.clone(*row));
    return copies;
}

void Table::keepAsDesign()
{
    rows();
    m_deferredDesign.reset();
    m_designRows = std::move(m_rows);
    m_rows.clear();
    // These rows now serve only as the pattern for copies and no longer count as live.
    for (const RowPointer& row : m_designRows)
        row->m_index = -1;
    forgetDesignIndex();
    m_isIndexStale = true;
    m_groups.clear();
    m_isResetDue = true;
}

void Table::deferDesign(DesignReader read)
{
    replaceRows({});
    m_designRows.clear();
    forgetDesignIndex();
    m_deferredDesign = std::make_unique<DeferredDesign>();
    m_deferredDesign->read = std::move(read);
    // Set last, because replaceRows() clears the flag.
    m_isResetDue = true;
}

void Table::readDesign() const
{
    // The reader runs once even if several threads arrive together; the others wait for its rows.
    // Moving it out lets go of whatever it holds once it has run.
    if (m_deferredDesign)
        std::call_once(m_deferredDesign->once, [this] { m_designRows = std::exchange(m_deferredDesign->read, {})(); });
}

void Table::forgetDesignIndex()
{
    m_designPlaceByName.clear();
    m_isFirstOfName.clear();
    m_hasDistinctDesignNames = true;
}

void Table::indexDesign() const
{
    readDesign();
    // An empty index beside existing design rows means that it has not been built yet.
    if (!m_designPlaceByName.isEmpty() || m_designRows.empty())
        return;
    m_designPlaceByName.reserve(static_cast<qsizetype>(m_designRows.size()));
    // Backwards again, so that the lowest place of a repeated name stays.
    for (int place = int(m_designRows.size()) - 1; place >= 0; --place)
        m_designPlaceByName.insert(nameOf(*m_designRows[size_t(place)]), place);
    m_isFirstOfName.resize(m_designRows.size());
    // For the names a, b, a the index holds a at 0 and b at 1, so the flags are true, true, false
    // and the names are not distinct. A row with an empty name also makes them not distinct.
    for (size_t at = 0; at < m_designRows.size(); ++at)
        m_isFirstOfName[at] = m_designPlaceByName.value(nameOf(*m_designRows[at])) == int(at);
    m_hasDistinctDesignNames =
        std::ranges::all_of(m_isFirstOfName, std::identity()) && !m_designPlaceByName.contains(QString());
}

int Table::designPlace(const QString& name, int guess) const
{
    indexDesign();
    // The guess spares a hash lookup when it is right. It must be the first place of its name, so
    // both ways give the same answer: for a, b, a, a guess of 2 is refused and the lookup gives 0.
    if (guess >= 0 && size_t(guess) < m_designRows.size() && m_isFirstOfName[size_t(guess)]) {
        // A copy of the design row still shares its name, which then need not be compared.
        const QString& designName = nameOf(*m_designRows[size_t(guess)]);
        if ((designName.constData() == name.constData() && designName.size() == name.size()) || designName == name)
            return guess;
    }
    return m_designPlaceByName.value(name, -1);
}

const RowBase* Table::designRow(const QString& name, int place) const
{
    const int found = designPlace(name, place);
    return found < 0 ? nullptr : m_designRows[size_t(found)].data();
}

bool Table::hasDistinctDesignNames() const
{
    indexDesign();
    return m_hasDistinctDesignNames;
}

void Table::resetToDesign()
{
    // With a reset already due, the live rows are gone and there is nothing more to drop.
    if (m_isResetDue)
        return;
    replaceRows({});
    m_isResetDue = true;
}

void Table::copyDesignRows() const
{
    readDesign();
    m_isResetDue = false;
    // The live rows are clones, so changes to them leave the design as it was for the next reset.
    m_rows = copiesOf(m_designRows);
    int index = 0;
    for (const RowPointer& row : m_rows)
        row->m_index = index++;
    m_isIndexStale = true;
    m_groups.clear();
}

RowBase* detail::standInForMissingRow(const Table& table)
{
    logError("A row of " + table.schema().name + " was used that does not exist");
    // Kept for good, because the caller may hold on to a reference into it.
    static auto* const standIns = new QHash<const Table*, RowPointer>;
    RowPointer& standIn = (*standIns)[&table];
    if (!standIn)
        standIn = table.schema().create();
    return standIn.data();
}

} // namespace liunian
