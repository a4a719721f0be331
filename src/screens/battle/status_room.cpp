#include "screens/battle/status_room.h"

#include <QRectF>

#include <algorithm>

namespace liunian {
namespace {

constexpr qreal faceHalf = 62; // What of a piece must stay in view: its face,
constexpr qreal barTop = -66;  // and the health bar above it.
constexpr qreal rowHeight = 44;
constexpr qreal above = -92;    // Over the piece's own health bar,
constexpr qreal below = 100;    // under its name,
constexpr qreal besideGap = 14; // or beside its face.

QRectF rowsAt(QPointF place, QPointF offset, int count)
{
    const int rows = (count + stateIconsPerRow - 1) / stateIconsPerRow;
    const qreal width = std::min(count, stateIconsPerRow) * stateIconPitch;
    const QPointF centre = place + offset;
    // Further rows lie away from the piece: upwards above it, downwards elsewhere.
    const qreal top = centre.y() - rowHeight / 2 - (offset.y() < 0 ? (rows - 1) * stateRowPitch : 0);
    return {centre.x() - width / 2, top, width, rowHeight + (rows - 1) * stateRowPitch};
}

qreal overlap(const QRectF& a, const QRectF& b)
{
    const QRectF both = a.intersected(b);
    return both.isEmpty() ? 0 : both.width() * both.height();
}

qreal area(const QRectF& box)
{
    return box.width() * box.height();
}

// A face or a bar shows round what lies on it, but an icon laid on another hides it whole, and is half hidden itself.
qreal lost(const QRectF& row, const QRectF& taken, bool isIcons)
{
    const qreal shared = overlap(row, taken);
    return isIcons && shared > 0 ? area(row) + area(taken) : shared;
}

} // namespace

QList<QPointF> statusRows(const QList<QPointF>& places, const QList<int>& counts, const QRectF& bounds)
{
    QList<QRectF> taken;
    for (const QPointF& place : places) {
        taken << QRectF(place.x() - faceHalf, place.y() - faceHalf, 2 * faceHalf, 2 * faceHalf)
              << QRectF(place.x() - 48, place.y() + barTop, 96, 20);
    }
    QList<QPointF> rows;
    for (qsizetype piece = 0; piece < places.size(); ++piece) {
        const int count = counts.value(piece);
        const qreal half = std::min(count, stateIconsPerRow) * stateIconPitch / 2;
        const QPointF choices[] = {
            {0, above}, {faceHalf + besideGap + half, 0}, {-faceHalf - besideGap - half, 0}, {0, below}};
        QPointF best = choices[0];
        qreal least = -1;
        for (const QPointF& choice : choices) {
            const QRectF row = rowsAt(places[piece], choice, count);
            // What falls out of view is as lost as what lies on another piece.
            qreal covered = bounds.isEmpty() ? 0 : area(row) - overlap(row, bounds);
            for (qsizetype other = 0; other < taken.size(); ++other) {
                // A piece's own face and bar are taken care of by the choices themselves.
                if (other / 2 != piece || other >= 2 * places.size())
                    covered += lost(row, taken[other], other >= 2 * places.size());
            }
            if (least < 0 || covered < least) {
                least = covered;
                best = choice;
            }
            if (covered == 0)
                break;
        }
        rows << best;
        if (count > 0)
            taken << rowsAt(places[piece], best, count);
    }
    return rows;
}

} // namespace liunian
