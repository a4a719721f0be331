// What ItemCell.qml shows of an item: its `name` (markup), `grade`, `icon` and `count`. A screen may add `alert` (the
// red dot) and `trend` (1 or -1, the price arrow). An empty map is an empty cell.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

#include <QVariantMap>

namespace liunian {

QVariantMap itemCell(const M_XingNang& item);
QVariantMap itemCell(const M_XingNang& item, const QString& count);
QVariantMap itemCell(const M_GItem& item, const QString& count = {});
// The product of a recipe.
QVariantMap itemCell(const M_PeiFang& recipe);

// What EquipmentSlot.qml shows of a worn piece, or of none.
QVariantMap equipmentSlot(const Row<M_XingNang>& piece);

// The design item behind a bag row.
Row<M_GItem> designOf(const M_XingNang& item);

// Where a row stands in a list, or -1.
template <class T>
int positionOf(const Row<T>& row, const Rows<T>& rows)
{
    const auto found = std::ranges::find(rows, row);
    return found == rows.end() ? -1 : int(found - rows.begin());
}

} // namespace liunian
