// Nothing keeps two fighters from standing on one spot, and a melee gathers them behind the same foe. A blow finds a
// fighter where it stands; so that every face can still be seen in a crowd, the pieces that stand closer than a face
// are drawn a little apart, and the name plates of crowded pieces move apart as well.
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

// Faces are drawn at least this far apart where the room below allows, and none further than that from where its
// fighter stands.
inline constexpr qreal facesApart = 116;
inline constexpr qreal farthestDrawn = 96;

// How far to draw each piece from where it stands, so that crowded faces part. The one with the index `fixed`, if there
// is such, is drawn where it stands: the one who acts, whose blow starts there.
QList<QPointF> drawnApart(const QList<QPointF>& places, qsizetype fixed);

// How far to shift each plate from its usual place, so that no plate covers another and few cover a face. The one with
// the index `fixed`, if there is such, stays where it is.
QList<QPointF> elbowRoom(const QList<NamePlate>& plates, qsizetype fixed);

// The rectangle that the plate covers after that shift, as QiZi.qml draws it.
QRectF plateRect(const NamePlate& plate, QPointF shift);

// How wide the plate of a name is drawn.
qreal plateWidth(const QString& name);

} // namespace liunian
