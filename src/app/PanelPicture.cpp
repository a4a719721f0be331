/*
 * Paints a panel's fill and its two edges into an image with the window's own pixel count, and
 * keeps such images in one map shared by the panels. On each polish an item drops the images no
 * longer in use, looks up its pixel size and colours, draws only when the map has no match, and
 * passes the result to its base class.
 */
#include "app/PanelPicture.h"

#include "app/App.h"
#include "app/PictureNode.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <map>
#include <tuple>

namespace liunian {
namespace {

// The key of a shared picture. It holds pixels rather than units, so two sizes that round to the
// same pixels share one picture.
struct Drawn {
    int width;
    int height;
    QRgb color;
    QRgb edge;
    QRgb innerEdge;
    bool operator<(const Drawn& other) const
    {
        return std::tie(width, height, color, edge, innerEdge) <
               std::tie(other.width, other.height, other.color, other.edge, other.innerEdge);
    }
};

// The pictures that some panel shows now.
std::map<Drawn, QImage>& drawnPictures()
{
    static std::map<Drawn, QImage> pictures;
    return pictures;
}

QPainterPath roundedRect(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, std::max<qreal>(radius, 0), std::max<qreal>(radius, 0));
    return path;
}

// An edge drawn inside the rectangle, as a rectangle item draws its border.
QPainterPath ring(const QRectF& rect, qreal radius, qreal width)
{
    // The inner corner's radius is smaller by the edge's width, which keeps the edge equally thick
    // around the bend: 10 outside and 2 wide gives 8 inside.
    return roundedRect(rect, radius) - roundedRect(rect.adjusted(width, width, -width, -width), radius - width);
}

} // namespace

QImage PanelPicture::draw(QSizeF units, qreal scale, const Looks& looks)
{
    // Rounding can shift the scale slightly: 100.3 units at 1.5 make 150 pixels, so the painter
    // below scales by 150 / 100.3 for the panel to reach the image's border exactly.
    const QSize pixels = (units * scale).toSize();
    QImage image(pixels.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The units the window shows the picture at, pixel for pixel.
    painter.scale(qreal(pixels.width()) / units.width(), qreal(pixels.height()) / units.height());
    const QRectF outer({}, units);
    // The fill stops where the edge begins, so a translucent edge does not show the fill beneath
    // it.
    painter.fillPath(roundedRect(outer.adjusted(edgeWidth, edgeWidth, -edgeWidth, -edgeWidth), radius - edgeWidth),
                     looks.color);
    painter.fillPath(ring(outer, radius, edgeWidth), looks.edge);
    const QRectF inner = outer.adjusted(innerMargin, innerMargin, -innerMargin, -innerMargin);
    // A panel of 16 units or less either way has no room between its margins for the inner edge.
    if (!inner.isEmpty())
        painter.fillPath(ring(inner, innerRadius, edgeWidth), looks.innerEdge);
    return image;
}

PanelPicture::PanelPicture(QQuickItem* parent) : SizedPicture(parent) {}

void PanelPicture::updatePolish()
{
    if (!window())
        return;
    const qreal scale = App::instance().canvasScale() * window()->effectiveDevicePixelRatio();
    const QSize pixels = (size() * scale).toSize();
    const Drawn drawn{pixels.width(), pixels.height(), m_color.rgba(), m_edge.rgba(), m_innerEdge.rgba()};
    std::map<Drawn, QImage>& pictures = drawnPictures();
    // Those that only the map still holds.
    std::erase_if(pictures, [](const auto& entry) { return entry.second.isDetached(); });
    QImage image;
    if (!pixels.isEmpty()) {
        // A key not yet known gets a null image here, which is then drawn in place.
        QImage& known = pictures[drawn];
        if (known.isNull())
            known = draw(size(), scale, {m_color, m_edge, m_innerEdge});
        image = known;
    }
    if (setPicture(image))
        update();
}

} // namespace liunian
