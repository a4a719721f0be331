// How the field is laid on the screen. The ordinary field is drawn as it is measured. A great fight's crowd starts in
// rows that fill its long field only in part, and the portrait screen leaves more room below the gauges than across:
// its field is framed on the box that its pieces stand in, stretched to the screen's room in each direction by a
// measure of its own, and drawn a little deeper than wide. Views measure from the field's centre with y running down.
#pragma once

#include "battle/field.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>

namespace liunian {

struct ViewFrame {
    QPointF scale{1, 1};
    FieldPoint middle; // The field's point that is drawn at the view's origin.

    QPointF toView(FieldPoint point) const
    {
        return {(point.x - middle.x) * scale.x(), -(point.y - middle.y) * scale.y()};
    }
    FieldPoint fromView(QPointF point) const
    {
        return {float(point.x() / scale.x()) + middle.x, float(-point.y() / scale.y()) + middle.y};
    }
    // Where the field's origin is drawn: what is drawn in the field's own measure is stretched about it.
    QPointF origin() const { return toView({}); }
    // A facing on the field as the screen shows it: degrees, turning clockwise as views do.
    float headingOf(float facing) const;
    // How long a stretch of the field that runs along `facing` is drawn.
    float lengthAlong(float facing, float length) const;
};

// How much deeper than wide a great fight's field may be drawn.
inline constexpr qreal deepestStretch = 1.5;
// The least half extent of the box a great fight is framed on, so that a small crowd is not blown up.
inline constexpr float leastFramedHalf = 300;

// The frame that shows the box of `places` (on the field, y up) within a room of these half extents about the view's
// origin, each place's centre inside it; without a room, the field as it is measured. Never wider than deep, nor deeper
// than `deepestStretch` times as wide.
ViewFrame frameAround(const QRectF& places, QSizeF room);
// The box grown to hold the point; without a box, the point alone.
QRectF boxAround(const std::optional<QRectF>& box, FieldPoint point);

} // namespace liunian
