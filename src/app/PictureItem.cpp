#include "app/PictureItem.h"

#include "app/App.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QScopeGuard>

namespace liunian {
namespace {

std::vector<QPointer<PictureItem>> waiting;

bool isEmpty(const PictureRequest& request)
{
    return request.path.isEmpty() || request.size.isEmpty();
}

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

// The software renderer would draw a picture through Qt's scaled path, pixel by pixel, whenever the canvas is scaled,
// even where it is shown at exactly the size at which it was made, as pictures are. This node copies it straight to the
// window then; while the window is resized, and the picture stretched, it draws it as an image node would.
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

// Keeps the texture for as long as its child shows it.
struct PictureNode : QSGNode {
    PictureNode(const QImage& image, QQuickWindow& window)
    {
        if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
            software = std::make_unique<SoftwarePicture>(image, window);
            appendChildNode(software.get());
            return;
        }
        texture = textureOf(image, window);
        picture.reset(window.createImageNode());
        picture->setTexture(texture.get());
        picture->setSourceRect(image.rect());
        picture->setFiltering(QSGTexture::Linear);
        appendChildNode(picture.get());
    }

    void setRect(const QRectF& rect)
    {
        if (software)
            software->setRect(rect);
        else
            picture->setRect(rect);
    }

    std::shared_ptr<QSGTexture> texture;
    std::unique_ptr<QSGImageNode> picture;
    std::unique_ptr<SoftwarePicture> software;
};

} // namespace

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

void PictureItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged)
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
    // A page that is shown again still has its pictures, and one that was built ahead may have them.
    if (m_wanted == m_drawn && !m_image.isNull()) {
        if (m_isImageNew)
            update();
        return;
    }
    if (isEmpty(m_wanted)) {
        show({}, m_wanted);
    } else if (!m_isAsynchronous) {
        waiting.emplace_back(this);
        update();
    } else {
        drawPictureInBackground(m_wanted, [self = QPointer(this), asked = m_wanted](const QImage& image) {
            if (self && self->m_wanted == asked)
                self->show(image, asked);
        });
        // Until then, the picture before it fills the new size.
        update();
    }
}

void PictureItem::drawAhead()
{
    const PictureRequest wanted = request();
    if (isVisible() || isEmpty(wanted) || (wanted == m_drawn && !m_image.isNull()))
        return;
    drawPictureInBackground(wanted, [self = QPointer(this), wanted](const QImage& image) {
        if (self && !self->isVisible())
            self->setImage(image, wanted);
    });
}

void PictureItem::drawWaiting()
{
    auto items = std::exchange(waiting, {});
    std::erase_if(items, [](const PictureItem* item) { return !item || isEmpty(item->m_wanted); });
    std::vector<PictureRequest> requests;
    for (const PictureItem* item : items)
        requests.push_back(item->m_wanted);

    const std::vector<QImage> images = drawPictures(requests);
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->setImage(images[i], requests[i]);
}

void PictureItem::setImage(const QImage& image, const PictureRequest& request)
{
    m_isImageNew |= image.cacheKey() != m_image.cacheKey();
    m_image = image;
    m_drawn = request;
}

void PictureItem::show(const QImage& image, const PictureRequest& request)
{
    setImage(image, request);
    update();
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    if (std::exchange(m_isImageNew, false))
        delete std::exchange(old, nullptr);
    if (m_image.isNull())
        return old;

    auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode(m_image, *window());
    node->setRect(boundingRect());
    return node;
}

} // namespace liunian
