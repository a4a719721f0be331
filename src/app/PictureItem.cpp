#include "app/PictureItem.h"

#include "app/App.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace liunian {

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &PictureItem::requestChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
    connect(&App::instance(), &App::canvasScaleChanged, this, &QQuickItem::polish);
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        polish();
}

PictureRequest PictureItem::request() const
{
    using enum PictureRequest::Fit;
    const QSize pixels = (size() * App::instance().canvasScale() * window()->effectiveDevicePixelRatio()).toSize();
    return {m_path, pixels, m_crops ? Crop : m_stretches ? Stretch : Whole, m_pan, m_isRound};
}

void PictureItem::updatePolish()
{
    if (!isVisible())
        return;
    m_wanted = request();
    if (m_wanted.path.isEmpty() || m_wanted.size.isEmpty()) {
        show({});
    } else if (!m_isAsynchronous) {
        show(drawPicture(m_wanted));
    } else {
        drawPictureInBackground(m_wanted, [self = QPointer(this), asked = m_wanted](const QImage& image) {
            if (self && self->m_wanted == asked)
                self->show(image);
        });
        // Until then, the picture before it fills the new size.
        update();
    }
}

void PictureItem::show(const QImage& image)
{
    m_isImageNew |= image.cacheKey() != m_image.cacheKey();
    m_image = image;
    update();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (std::exchange(m_isImageNew, false))
        delete std::exchange(old, nullptr);
    if (m_image.isNull())
        return old;

    auto* node = static_cast<QSGImageNode*>(old);
    if (!node) {
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(m_image, QQuickWindow::TextureCanUseAtlas));
        node->setOwnsTexture(true);
        node->setSourceRect(m_image.rect());
        node->setFiltering(QSGTexture::Linear);
    }
    node->setRect(boundingRect());
    return node;
}

} // namespace liunian
