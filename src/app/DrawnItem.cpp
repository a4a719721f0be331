/*
 * Keeps the item's texture as large as the pixels it covers, fitting it again when the item's size
 * or the canvas scale changes, and redraws on looksChanged.
 */
#include "app/DrawnItem.h"

#include "app/App.h"

#include <QQuickWindow>

namespace liunian {

DrawnItem::DrawnItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(&App::instance(), &App::canvasScaleChanged, this, &DrawnItem::fitTexture);
    connect(this, &DrawnItem::looksChanged, this, [this] { update(); });
}

void DrawnItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickPaintedItem::geometryChange(now, before);
    if (now.size() != before.size())
        fitTexture();
}

void DrawnItem::fitTexture()
{
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    // An item of 100 by 12 at scale 0.5 and ratio 3 gets 150 by 18.
    setTextureSize((size() * App::instance().canvasScale() * ratio).toSize().expandedTo({1, 1}));
    update();
}

} // namespace liunian
