/*
 * Turns each reason to remake the picture into a polish, and brings what setPicture was given into
 * the scene graph in updatePaintNode. The flag m_isPictureNew carries the change from the one to
 * the other.
 */
#include "app/SizedPicture.h"

#include "app/App.h"
#include "app/PictureNode.h"

#include <utility>

namespace liunian {

SizedPicture::SizedPicture(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(&App::instance(), &App::canvasScaleChanged, this, &QQuickItem::polish);
    connect(this, &SizedPicture::looksChanged, this, &QQuickItem::polish);
}

bool SizedPicture::setPicture(const QImage& image)
{
    const bool differs = image.cacheKey() != m_picture.cacheKey();
    // Or-ed, so that a second call with the same image before the next frame does not hide the
    // change made by the first.
    m_isPictureNew |= differs;
    m_picture = image;
    return differs;
}

void SizedPicture::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        polish();
}

void SizedPicture::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemDevicePixelRatioHasChanged)
        polish();
}

QSGNode* SizedPicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    // A node is made for one picture: a new picture drops the old node, and a null one leaves the
    // item without any.
    if (std::exchange(m_isPictureNew, false))
        delete std::exchange(old, nullptr);
    if (m_picture.isNull())
        return old;
    auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode(m_picture, *window());
    node->setRect(boundingRect());
    return node;
}

} // namespace liunian
