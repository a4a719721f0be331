// Nothing keeps two fighters from standing on one spot. The pieces are drawn where they stand, since that is where a
// blow finds them; so that every name can still be read in a melee, the name plates of crowded pieces move apart.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace liunian {

// The centre of a piece, and the width of the plate that hangs beneath it.
struct NamePlate {
    QPointF place;
    qreal width = 0;
};

// How far to shift each plate from its usual place, so that no plate covers another and few cover a face. The one with
// the index `fixed`, if there is such, stays where it is.
QList<QPointF> elbowRoom(const QList<NamePlate>& plates, qsizetype fixed);

// The rectangle that the plate covers after that shift, as QiZi.qml draws it.
QRectF plateRect(const NamePlate& plate, QPointF shift);

// How wide the plate of a name is drawn.
qreal plateWidth(const QString& name);

} // namespace liunian
