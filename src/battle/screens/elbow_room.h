// Nothing keeps two fighters from standing on one spot. The pieces are drawn where they stand, since that is where a
// blow finds them; so that every name can still be read in a melee, the name plates of crowded pieces move apart.
#pragma once

#include <QList>
#include <QPointF>

namespace liunian {

// How far to shift each of the places. The one with the index `fixed`, if there is such, stays where it is.
QList<QPointF> elbowRoom(const QList<QPointF>& places, qsizetype fixed);

} // namespace liunian
