/*
 * Builds hidden items for pages one at a time and hands them to ScreenView::keep. A window's
 * Builder, once woken, runs buildNext after a frame: it has the pictures of the last item drawn
 * ahead, then looks for a page that is neither kept nor failed and builds it from a sample screen.
 * While a component is loading it returns, and searches again when the status changes. With no
 * page left it sleeps until the next wake.
 */
#include "app/pages_ahead.h"

#include "app/PictureItem.h"
#include "app/ScreenView.h"
#include "app/views.h"
#include "engine/log.h"
#include "shell/GamePage.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <map>
#include <set>

namespace liunian {
namespace {

void drawPicturesAhead(QQuickItem& item)
{
    if (auto* picture = qobject_cast<PictureItem*>(&item))
        picture->drawAhead();
    for (QQuickItem* child : item.childItems())
        drawPicturesAhead(*child);
}

// One page after each frame, in the time that the frame leaves before the next: its lists are filled when the next
// frame lays it out, and its pictures are drawn in the background after that.
class Builder : public QObject {
public:
    Builder(QQuickWindow& window, QQmlEngine& engine) : QObject(&window), m_window(window), m_engine(engine) {}

    void wake(QSizeF size)
    {
        m_size = size;
        // Only a wake from sleep starts the chain: a second chain beside it would build more than
        // one page after a frame.
        if (!std::exchange(m_isAwake, true))
            afterNextFrame();
    }

private:
    void afterNextFrame()
    {
        // Single-shot, so each page built has to ask for the next frame itself.
        connect(&m_window, &QQuickWindow::frameSwapped, this, &Builder::buildNext,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }

    void buildNext()
    {
        // The page that was built last has been laid out by now, its lists filled.
        if (m_built)
            drawPicturesAhead(*std::exchange(m_built, nullptr));
        for (const GamePage::PageAhead& page : GamePage::pagesToBuildAhead()) {
            const QString file = viewFileOf(*page.type);
            if (file.isEmpty() || m_failed.contains(file) || ScreenView::isKept(file, m_window))
                continue;
            m_component =
                std::make_unique<QQmlComponent>(&m_engine, QUrl::fromLocalFile(file), QQmlComponent::Asynchronous);
            if (m_component->isLoading()) {
                // Queued, because buildNext replaces m_component, which is the sender and must not
                // be deleted within its own signal.
                connect(m_component.get(), &QQmlComponent::statusChanged, this, &Builder::buildNext,
                        Qt::QueuedConnection);
                return;
            }
            // After a success the next page waits for a frame; after a failure the next one is
            // tried at once.
            if (build(file, page))
                return;
        }
        m_component.reset();
        m_isAwake = false;
    }

    bool build(const QString& file, const GamePage::PageAhead& page)
    {
        // The sample lasts only for this call. The item is bound to the copy, taken once the
        // sample is closed.
        const std::unique_ptr<Screen> sample(page.make());
        sample->close();
        QObject* standIn = ScreenView::copyOf(*sample, this);
        // The root requires `screen`, so it has to be set at creation. Being invisible from the
        // start, the item is not drawn in the meantime.
        const QVariantMap properties{{"screen", QVariant::fromValue(standIn)},
                                     {"parent", QVariant::fromValue(m_window.contentItem())},
                                     {"visible", false},
                                     {"width", m_size.width()},
                                     {"height", m_size.height()}};
        auto* item = m_component->isReady()
                         ? qobject_cast<QQuickItem*>(m_component->createWithInitialProperties(properties))
                         : nullptr;
        if (!item) {
            logError(m_component->errorString());
            // Skipped from now on, or each later pass would load the file and log its error again.
            m_failed.insert(file);
            // Not yet handed to keep, so it is still this function's to delete.
            delete standIn;
            return false;
        }
        ScreenView::keep(file, *item, *standIn);
        m_built = item;
        afterNextFrame();
        return true;
    }

    QQuickWindow& m_window;
    QQmlEngine& m_engine;
    QSizeF m_size;
    bool m_isAwake = false;
    std::unique_ptr<QQmlComponent> m_component;
    // Null again if the item is deleted before buildNext comes back to it.
    QPointer<QQuickItem> m_built;
    std::set<QString> m_failed;
};

} // namespace

void buildPagesAhead(QQuickWindow& window, QQmlEngine& engine, QSizeF size)
{
    // The window owns its Builder. When it is deleted the pointer turns null, so a later window at
    // the same address gets a new Builder.
    static std::map<const QQuickWindow*, QPointer<Builder>> builders;
    QPointer<Builder>& builder = builders[&window];
    if (!builder)
        builder = new Builder(window, engine);
    builder->wake(size);
}

} // namespace liunian
