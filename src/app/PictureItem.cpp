/*
 * Keeps an item's picture matched to its path, pixel size and fit. On polish a visible item
 * compares what it wants with what it last drew, then keeps its picture, clears it, asks for one
 * in the background, or joins a shared list. drawWaiting() draws that list as one batch, while
 * drawAhead() prepares a hidden item's picture.
 */
#include "app/PictureItem.h"

#include "app/App.h"
#include "app/PictureNode.h"

#include <QQuickWindow>

namespace liunian {
namespace {

std::vector<QPointer<PictureItem>> waiting;

bool isEmpty(const PictureRequest& request)
{
    return request.path.isEmpty() || request.size.isEmpty();
}

} // namespace

PictureItem::PictureItem(QQuickItem* parent) : SizedPicture(parent)
{
    // A hidden item skips its polish, so it must ask for another when it is shown.
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

PictureRequest PictureItem::request() const
{
    using enum PictureRequest::Fit;
    // The item must be in a window by now. 100 units at a canvas scale of 1.5 and a pixel ratio of
    // 2 ask for 300 pixels.
    const QSize pixels = (size() * App::instance().canvasScale() * window()->effectiveDevicePixelRatio()).toSize();
    return {m_path, pixels, m_crops ? Crop : m_stretches ? Stretch : Whole, m_pan, m_isRound};
}

void PictureItem::updatePolish()
{
    if (!isVisible())
        return;
    m_wanted = request();
    // A page that is shown again still has its pictures, and one that was built ahead may have them.
    if (m_wanted == m_drawn && !picture().isNull()) {
        if (isPictureNew())
            update();
        return;
    }
    if (isEmpty(m_wanted)) {
        show({}, m_wanted);
    } else if (!m_isAsynchronous) {
        waiting.emplace_back(this);
        update();
    } else {
        // The item may be gone or want another picture when the image arrives, so a late result is
        // dropped.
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
    if (isVisible() || isEmpty(wanted) || (wanted == m_drawn && !picture().isNull()))
        return;
    // If the item has been shown meanwhile, its own polish has taken over and this result is
    // dropped.
    drawPictureInBackground(wanted, [self = QPointer(this), wanted](const QImage& image) {
        if (self && !self->isVisible())
            self->setImage(image, wanted);
    });
}

void PictureItem::drawWaiting()
{
    // Emptying the shared list first leaves it ready for the next batch. Items deleted or left
    // with nothing to draw go before the requests are gathered, so that one index fits items,
    // requests and images alike.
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
    setPicture(image);
    m_drawn = request;
}

void PictureItem::show(const QImage& image, const PictureRequest& request)
{
    setImage(image, request);
    update();
}

} // namespace liunian
