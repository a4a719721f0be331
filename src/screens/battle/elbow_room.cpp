/*
 * Keeps a crowded board readable with two separate layouts: drawnApart shifts the pieces,
 * elbowRoom their name plates. Both take places by index and return a shift for each index,
 * leaving the caller's places alone. Both work greedily, giving one item at a time its cheapest
 * spot from a fixed list, then going round again now that the others are known. The item at index
 * fixed keeps a zero shift; an index out of range, such as -1, fixes none.
 */
#include "screens/battle/elbow_room.h"

#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>

namespace liunian {
namespace {

// As QiZi.qml draws them: the plate hangs this far beneath the centre of its piece, and the face is a disc this wide.
constexpr qreal plateTop = 36;
constexpr qreal plateHeight = 34;
constexpr qreal faceRadius = 50;
constexpr qreal margin = 4;

// Both plates in a comparison are grown by the margin, so two that stand less than 8 apart count
// as overlapping.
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
        // Twenty shifts, with no shift at all first; on equal cost the earlier wins.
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
    // Three letters give 27 * 3 + 20 = 101. size() counts UTF-16 units, so a character beyond the
    // basic plane counts twice.
    constexpr qreal letter = 27;
    constexpr qreal padding = 20;
    return letter * qreal(name.size()) + padding;
}

QList<QPointF> drawnApart(const QList<QPointF>& places, qsizetype fixed, qreal height, const QRectF& bounds)
{
    const qsizetype count = places.size();
    const auto isWithin = [&](QPointF drawn) { return bounds.isEmpty() || bounds.contains(drawn); };
    // The area shared by two equal boxes centred on a and b; boxes that only touch share 0.
    const auto overlap = [&](QPointF a, QPointF b) {
        return std::max(0.0, pieceWidth - std::abs(a.x() - b.x())) * std::max(0.0, height - std::abs(a.y() - b.y()));
    };
    // The places a piece may take, nearest first: a lattice finer than a box, within the farthest.
    static const QList<QPointF> offsets = [] {
        // Steps of 32 and 36 reach 256 aside and 252 up or down before the distance cut.
        QList<QPointF> all;
        for (int across = -8; across <= 8; ++across) {
            for (int down = -7; down <= 7; ++down) {
                const QPointF offset(32.0 * across, 36.0 * down);
                if (std::hypot(offset.x(), offset.y()) <= farthestInCrowd)
                    all.append(offset);
            }
        }
        // Zero comes first, so staying put is tried before any move. Stable sorting keeps offsets
        // of equal length in a fixed order, so the same board gets the same layout.
        std::ranges::stable_sort(all, {}, [](QPointF offset) { return std::hypot(offset.x(), offset.y()); });
        return all;
    }();

    // Those who crowd nobody, and the one who acts, keep their places and are placed first.
    QList<qsizetype> order;
    const auto isCrowded = [&](qsizetype piece) {
        for (qsizetype other = 0; other < count; ++other) {
            if (other != piece && overlap(places[piece], places[other]) > 0)
                return true;
        }
        return false;
    };
    if (fixed >= 0 && fixed < count)
        order.append(fixed);
    for (qsizetype piece = 0; piece < count; ++piece) {
        if (piece != fixed && !isCrowded(piece))
            order.append(piece);
    }
    for (qsizetype piece = 0; piece < count; ++piece) {
        if (!order.contains(piece))
            order.append(piece);
    }

    QList<QPointF> shifts(count);
    QList<qsizetype> placed;
    const auto coveredAt = [&](QPointF drawn, const QList<qsizetype>& others) {
        qreal covered = 0;
        for (const qsizetype other : others)
            covered += overlap(drawn, places[other] + shifts[other]);
        return covered;
    };
    const auto place = [&](qsizetype piece, const QList<qsizetype>& others) {
        qreal least = std::numeric_limits<qreal>::max();
        for (const QPointF& offset : offsets) {
            // A piece's own spot is allowed even out of bounds, so one choice is left when the
            // others are refused.
            if (!offset.isNull() && !isWithin(places[piece] + offset))
                continue;
            const qreal covered = coveredAt(places[piece] + offset, others);
            if (covered < least) {
                least = covered;
                shifts[piece] = offset;
            }
            if (covered == 0)
                break;
        }
    };
    for (const qsizetype piece : std::as_const(order)) {
        if (piece != fixed)
            place(piece, placed);
        placed.append(piece);
    }
    // One that found no free place looks again among all the others, and so may move those in its way.
    for (int pass = 0; pass < 3; ++pass) {
        for (const qsizetype piece : std::as_const(order)) {
            QList<qsizetype> others = order;
            others.removeOne(piece);
            if (piece != fixed && coveredAt(places[piece] + shifts[piece], others) > 0)
                place(piece, others);
        }
    }

    // A crowd is those whose spots overlap, one with the next; one without the actor is centred on its spots.
    QList<qsizetype> crowdOf(count, -1);
    for (qsizetype first = 0; first < count; ++first) {
        if (crowdOf[first] >= 0)
            continue;
        QList<qsizetype> crowd{first};
        crowdOf[first] = first;
        // The list grows while it is walked: if A overlaps B and B overlaps C, all three join,
        // though A and C may be apart. An index is used because append may move the elements.
        for (qsizetype next = 0; next < crowd.size(); ++next) {
            for (qsizetype other = 0; other < count; ++other) {
                if (crowdOf[other] < 0 && overlap(places[crowd[next]], places[other]) > 0) {
                    crowdOf[other] = first;
                    crowd.append(other);
                }
            }
        }
        if (crowd.size() < 2 || crowd.contains(fixed))
            continue;
        QPointF mean;
        for (const qsizetype piece : std::as_const(crowd))
            mean += shifts[piece] / qreal(crowd.size());
        // Shifts of (0, 0) and (64, 0) have the mean (32, 0) and become (-32, 0) and (32, 0).
        QList<QPointF> centred = shifts;
        for (const qsizetype piece : std::as_const(crowd))
            centred[piece] -= mean;
        bool isClear = true;
        for (const qsizetype piece : std::as_const(crowd)) {
            isClear = isClear && std::hypot(centred[piece].x(), centred[piece].y()) <= farthestInCrowd &&
                      (centred[piece].isNull() || isWithin(places[piece] + centred[piece]));
            for (qsizetype other = 0; other < count && isClear; ++other) {
                // Overlaps within the crowd can't change, as its members all move by the same
                // mean; with pieces outside it, none may grow.
                isClear = crowdOf[other] == first ||
                          overlap(places[piece] + centred[piece], places[other] + shifts[other]) <=
                              overlap(places[piece] + shifts[piece], places[other] + shifts[other]);
            }
        }
        // All or nothing: moving only part of the crowd would undo the spacing found above.
        if (isClear)
            shifts = centred;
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
        // 64 aside and 40 down costs 2 * (64 + 40) = 208. No candidate goes up, so y needs no abs.
        qreal total = 2 * (std::abs(shift.x()) + shift.y());
        for (qsizetype other = 0; other < plates.size(); ++other) {
            if (other == piece)
                continue;
            const QPointF face = plates[other].place;
            // The face is taken as the square around its disc. A plate 42 high with its margins,
            // lying across the full 100, costs 0.05 * 4200 = 210, more than the 80 for dropping by
            // 40.
            total += 0.05 * area(rect.intersected(
                                QRectF(face.x() - faceRadius, face.y() - faceRadius, 2 * faceRadius, 2 * faceRadius)));
            if (isPlaced[other]) {
                const qreal covered = area(rect.intersected(plateAt(plates[other], shifts[other])));
                // The longest way costs 2 * (128 + 120) = 496, which 10000 far outweighs; the
                // covered area still ranks one overlap against another.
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

    // Marked before the rest choose, so that they steer clear of it.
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
