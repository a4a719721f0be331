#include "app/PictureNode.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QScopeGuard>

namespace liunian {
namespace {

// Items that show the same image share one texture: an effect shows a large picture dozens of times at once.
std::shared_ptr<QSGTexture> textureOf(const QImage& image, QQuickWindow& window)
{
    thread_local std::map<std::pair<const QQuickWindow*, qint64>, std::weak_ptr<QSGTexture>> inUse;
    std::erase_if(inUse, [](const auto& entry) { return entry.second.expired(); });

    std::weak_ptr<QSGTexture>& known = inUse[{&window, image.cacheKey()}];
    std::shared_ptr<QSGTexture> texture = known.lock();
    if (!texture) {
        texture.reset(window.createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        known = texture;
    }
    return texture;
}

} // namespace

// Copies the picture straight to the window where each of its pixels covers one of the window's; while the window is
// resized, and the picture stretched, it draws it as an image node would.
class SoftwarePicture : public QSGRenderNode {
public:
    SoftwarePicture(QImage image, QQuickWindow& window) : m_image(std::move(image)), m_window(window) {}

    void setRect(const QRectF& rect)
    {
        m_rect = rect;
        markDirty(DirtyMaterial);
    }

    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return m_rect; }

    void render(const RenderState* state) override
    {
        auto* painter = static_cast<QPainter*>(
            m_window.rendererInterface()->getResource(&m_window, QSGRendererInterface::PainterResource));
        if (!painter)
            return;
        painter->save();
        const auto restoring = qScopeGuard([painter] { painter->restore(); });
        if (const QRegion* clip = state->clipRegion())
            painter->setClipRegion(*clip);
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QTransform transform = matrix()->toTransform();
        if (const std::optional<QPoint> corner = cornerOnWindow(transform, painter->device()->devicePixelRatio())) {
            painter->setTransform({});
            painter->drawImage(*corner, m_image);
        } else {
            painter->setTransform(transform);
            painter->drawImage(m_rect, m_image);
        }
    }

private:
    // Where the picture's top left pixel falls, if each of its pixels covers one of the window's.
    std::optional<QPoint> cornerOnWindow(const QTransform& transform, qreal devicePixelRatio) const
    {
        constexpr qreal tolerance = 0.01;
        if (transform.type() > QTransform::TxScale || transform.m11() <= 0 || transform.m22() <= 0 ||
            devicePixelRatio != 1)
            return {};
        const QRectF shown = transform.mapRect(m_rect);
        if (std::abs(shown.width() - m_image.width()) > tolerance ||
            std::abs(shown.height() - m_image.height()) > tolerance)
            return {};
        return QPoint(qRound(shown.x()), qRound(shown.y()));
    }

    QImage m_image;
    QQuickWindow& m_window;
    QRectF m_rect;
};

PictureNode::PictureNode(const QImage& image, QQuickWindow& window)
{
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        m_software = std::make_unique<SoftwarePicture>(image, window);
        appendChildNode(m_software.get());
        return;
    }
    m_texture = textureOf(image, window);
    m_picture.reset(window.createImageNode());
    m_picture->setTexture(m_texture.get());
    m_picture->setSourceRect(image.rect());
    m_picture->setFiltering(QSGTexture::Linear);
    appendChildNode(m_picture.get());
}

PictureNode::~PictureNode() = default;

void PictureNode::setRect(const QRectF& rect)
{
    if (m_software)
        m_software->setRect(rect);
    else
        m_picture->setRect(rect);
}

} // namespace liunian
