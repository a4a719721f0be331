/*
 * Fits a box of field places into the view's room and tells how headings and lengths look under
 * that fit. The two axes may be scaled differently, so both conversions go through the direction
 * as drawn.
 */
#include "screens/battle/view_frame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace liunian {
namespace {

QPointF drawnAlong(const ViewFrame& frame, float facing)
{
    const float radians = facing * std::numbers::pi_v<float> / 180;
    return {std::cos(radians) * frame.scale.x(), -std::sin(radians) * frame.scale.y()};
}

} // namespace

float ViewFrame::headingOf(float facing) const
{
    // Equal scales keep angles, so only the sense of turning changes.
    if (scale.x() == scale.y())
        return -facing;
    // Unequal scales tilt a heading: with scale (1, 1.5) a facing of 45 is drawn at about -56.
    const QPointF drawn = drawnAlong(*this, facing);
    return float(std::atan2(drawn.y(), drawn.x()) * 180 / std::numbers::pi);
}

float ViewFrame::lengthAlong(float facing, float length) const
{
    const QPointF drawn = drawnAlong(*this, facing);
    return length * float(std::hypot(drawn.x(), drawn.y()));
}

ViewFrame frameAround(const QRectF& places, QSizeF room)
{
    if (room.isEmpty())
        return {};
    const qreal halfWidth = std::max<qreal>(places.width() / 2, leastFramedHalf);
    const qreal halfDepth = std::max<qreal>(places.height() / 2, leastFramedHalf);
    const qreal across = std::min(room.width() / halfWidth, room.height() / halfDepth);
    // In a room of 400 by 800 with both halves 300, across is 1.33; the height would allow 2.67,
    // but 1.5 times across holds it at 2.
    const qreal along = std::min(room.height() / halfDepth, across * deepestStretch);
    const QPointF middle = places.center();
    return {{across, along}, {float(middle.x()), float(middle.y())}};
}

QRectF boxAround(const std::optional<QRectF>& box, FieldPoint point)
{
    if (!box)
        return {point.x, point.y, 0, 0};
    const qreal left = std::min<qreal>(box->left(), point.x);
    const qreal right = std::max<qreal>(box->right(), point.x);
    // On the field y runs up, so top() is the box's least y.
    const qreal low = std::min<qreal>(box->top(), point.y);
    const qreal high = std::max<qreal>(box->bottom(), point.y);
    return {left, low, right - left, high - low};
}

} // namespace liunian
