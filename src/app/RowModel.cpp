/*
 * Swaps in a new list, reporting a change of length at the end only: from 3 rows to 5, rows 3 and
 * 4 are inserted and 0 to 2 reported changed. An equal list signals nothing.
 */
#include "app/RowModel.h"

namespace liunian {

void RowModel::setRows(const QVariantList& rows)
{
    const int before = rowCount();
    const int after = static_cast<int>(rows.size());
    if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_rows = rows;
        endInsertRows();
    } else if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_rows = rows;
        endRemoveRows();
    } else if (std::exchange(m_rows, rows) == rows) {
        return;
    }
    if (const int kept = std::min(before, after); kept > 0)
        emit dataChanged(index(0), index(kept - 1));
    emit rowsChanged();
}

} // namespace liunian
