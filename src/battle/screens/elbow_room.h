// Nothing keeps two fighters from standing on one spot. So that every face can be seen in a melee, crowded pieces are
// drawn a little apart. This changes only the picture: a blow still hits them where they stand.
#pragma once

#include <QList>
#include <QPointF>

namespace liunian {

// How far to shift each of the places. The one with the index `fixed`, if there is such, stays where it is.
QList<QPointF> elbowRoom(const QList<QPointF>& places, qsizetype fixed);

} // namespace liunian
