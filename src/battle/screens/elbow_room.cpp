#include "battle/screens/elbow_room.h"

#include <QLineF>

namespace liunian {
namespace {

constexpr qreal wantedDistance = 118;
constexpr qreal longestShift = 64;
constexpr int passes = 16;

} // namespace

QList<QPointF> elbowRoom(const QList<QPointF>& places, qsizetype fixed)
{
    QList<QPointF> shifts(places.size());
    const auto push = [&](qsizetype piece, QPointF by) {
        if (piece == fixed)
            return;
        QLineF shift({}, shifts[piece] + by);
        if (shift.length() > longestShift)
            shift.setLength(longestShift);
        shifts[piece] = shift.p2();
    };

    for (int pass = 0; pass < passes; ++pass) {
        for (qsizetype a = 0; a < places.size(); ++a) {
            for (qsizetype b = a + 1; b < places.size(); ++b) {
                const QLineF between(places[a] + shifts[a], places[b] + shifts[b]);
                const qreal overlap = wantedDistance - between.length();
                if (overlap <= 0)
                    continue;
                const QPointF half = QLineF::fromPolar(overlap / 2, between.angle()).p2();
                push(a, -half);
                push(b, half);
            }
        }
    }
    return shifts;
}

} // namespace liunian
