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

// What of a piece another must leave clear: its face with the halo, the health bar above and the name plate below,
// a box this wide and this tall about its centre; without names, the plate's part is left out.
inline constexpr qreal pieceWidth = 128;
inline constexpr qreal pieceHeight = 144;
inline constexpr qreal namelessPieceHeight = 132;
// No piece is drawn further than this from where its fighter stands.
inline constexpr qreal farthestInCrowd = 240;

// How far to draw each piece from where it stands, so that crowded pieces part until no box lies on another where the
// room allows. Each takes the nearest free place; a crowd that nobody in it holds still is then centred on its spots,
// so that its pieces give way alike. The one with the index `fixed`, if there is such, is drawn where it stands: the
// one who acts, whose blow starts there. No piece is drawn aside out of `bounds`, where they are given.
QList<QPointF> drawnApart(const QList<QPointF>& places, qsizetype fixed, qreal height = pieceHeight,
                          const QRectF& bounds = {});

// How far to shift each plate from its usual place, so that no plate covers another and few cover a face. The one with
// the index `fixed`, if there is such, stays where it is.
QList<QPointF> elbowRoom(const QList<NamePlate>& plates, qsizetype fixed);

// The rectangle that the plate covers after that shift, as QiZi.qml draws it.
QRectF plateRect(const NamePlate& plate, QPointF shift);

// How wide the plate of a name is drawn.
qreal plateWidth(const QString& name);

} // namespace liunian
