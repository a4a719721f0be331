#include "battle/screens/elbow_room.h"

#include <QRectF>
#include <QString>
#include <cmath>
#include <limits>

namespace liunian {
namespace {

// As QiZi.qml draws them: the plate hangs this far beneath the centre of its piece, and the face is a disc this wide.
constexpr qreal plateTop = 36;
constexpr qreal plateHeight = 34;
constexpr qreal faceRadius = 50;
constexpr qreal margin = 4;

QRectF plateAt(const NamePlate& plate, QPointF shift)
{
    return plateRect(plate, shift).adjusted(-margin, -margin, margin, margin);
}

qreal area(const QRectF& rect)
{
    return rect.isValid() ? rect.width() * rect.height() : 0;
}

// Where a plate may go: beneath its piece, lower still, or to one side.
const QList<QPointF>& candidates()
{
    static const QList<QPointF> shifts = [] {
        QList<QPointF> all;
        for (const qreal down : {0, 40, 80, 120})
            for (const qreal aside : {0, -64, 64, -128, 128})
                all.append({aside, down});
        return all;
    }();
    return shifts;
}

} // namespace

QRectF plateRect(const NamePlate& plate, QPointF shift)
{
    return {plate.place.x() + shift.x() - plate.width / 2, plate.place.y() + plateTop + shift.y(), plate.width,
            plateHeight};
}

qreal plateWidth(const QString& name)
{
    constexpr qreal letter = 27;
    constexpr qreal padding = 20;
    return letter * qreal(name.size()) + padding;
}

QList<QPointF> drawnApart(const QList<QPointF>& places, qsizetype fixed)
{
    const qsizetype count = places.size();
    QList<QPointF> shifts(count);
    const auto drawn = [&](qsizetype piece) { return places[piece] + shifts[piece]; };
    // Two on the very same spot part along a slant of their own, so that a crowd opens like a fan.
    const auto slant = [](qsizetype piece) {
        const qreal angle = 2.399963 * qreal(piece) + 0.5;
        return QPointF(std::cos(angle), std::sin(angle));
    };
    for (int round = 0; round < 60; ++round) {
        bool hasMoved = false;
        for (qsizetype a = 0; a < count; ++a) {
            for (qsizetype b = a + 1; b < count; ++b) {
                const QPointF between = drawn(b) - drawn(a);
                const qreal distance = std::hypot(between.x(), between.y());
                if (distance >= facesApart - 0.5)
                    continue;
                const QPointF away = distance > 0.5 ? between / distance : slant(b);
                const qreal push = facesApart - distance;
                const qreal shareOfA = a == fixed ? 0 : b == fixed ? 1 : 0.5;
                shifts[a] -= away * push * shareOfA;
                shifts[b] += away * push * (1 - shareOfA);
                hasMoved = true;
            }
        }
        for (qsizetype piece = 0; piece < count; ++piece) {
            const qreal length = std::hypot(shifts[piece].x(), shifts[piece].y());
            if (piece == fixed)
                shifts[piece] = {};
            else if (length > farthestDrawn)
                shifts[piece] *= farthestDrawn / length;
        }
        if (!hasMoved)
            break;
    }
    return shifts;
}

QList<QPointF> elbowRoom(const QList<NamePlate>& plates, qsizetype fixed)
{
    QList<QPointF> shifts(plates.size());
    QList<bool> isPlaced(plates.size(), false);
    // A plate on another is never worth it; one on a face costs what a longer way from its own piece does.
    const auto cost = [&](qsizetype piece, QPointF shift) {
        const QRectF rect = plateAt(plates[piece], shift);
        qreal total = 2 * (std::abs(shift.x()) + shift.y());
        for (qsizetype other = 0; other < plates.size(); ++other) {
            if (other == piece)
                continue;
            const QPointF face = plates[other].place;
            total += 0.05 * area(rect.intersected(
                                QRectF(face.x() - faceRadius, face.y() - faceRadius, 2 * faceRadius, 2 * faceRadius)));
            if (isPlaced[other]) {
                const qreal covered = area(rect.intersected(plateAt(plates[other], shifts[other])));
                if (covered > 0)
                    total += 10000 + covered;
            }
        }
        return total;
    };
    const auto place = [&](qsizetype piece) {
        QPointF best;
        qreal lowest = std::numeric_limits<qreal>::max();
        for (const QPointF& shift : candidates()) {
            if (const qreal price = cost(piece, shift); price < lowest) {
                lowest = price;
                best = shift;
            }
        }
        shifts[piece] = best;
        isPlaced[piece] = true;
    };

    if (fixed >= 0 && fixed < plates.size())
        isPlaced[fixed] = true;
    for (qsizetype piece = 0; piece < plates.size(); ++piece) {
        if (piece != fixed)
            place(piece);
    }
    // Those placed first chose before they knew of the rest.
    for (int pass = 0; pass < 2; ++pass) {
        for (qsizetype piece = 0; piece < plates.size(); ++piece) {
            if (piece != fixed)
                place(piece);
        }
    }
    return shifts;
}

} // namespace liunian
