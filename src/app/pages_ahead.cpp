#include "app/pages_ahead.h"

#include "app/PictureItem.h"
#include "app/ScreenView.h"
#include "app/views.h"
#include "engine/log.h"
#include "shell/GamePage.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QQuickView>
#include <map>
#include <set>

namespace liunian {
namespace {

QObject* rootOf(QQuickWindow& window)
{
    auto* view = qobject_cast<QQuickView*>(&window);
    return view && view->rootObject() ? view->rootObject() : window.contentItem();
}

void drawPicturesAhead(QQuickItem& item)
{
    if (auto* picture = qobject_cast<PictureItem*>(&item))
        picture->drawAhead();
    for (QQuickItem* child : item.childItems())
        drawPicturesAhead(*child);
}

// One page at a time: its creation is spread over the time between frames by the engine, and its lists are filled
// when the next frame lays it out, before the next page begins.
class Builder : public QObject, public QQmlIncubator {
public:
    // It goes with the window's root item, while the rest of the window and its engine still stand.
    Builder(QQuickWindow& window, QQmlEngine& engine)
        : QObject(rootOf(window)), QQmlIncubator(Asynchronous), m_window(window), m_engine(engine)
    {
    }

    // A page half made would be left to an engine that is gone, its animations still running. Finished, it is kept,
    // and goes with the window's other items.
    ~Builder() override
    {
        if (isLoading())
            forceCompletion();
    }

    void wake(QSizeF size)
    {
        m_size = size;
        if (!std::exchange(m_isAwake, true))
            afterNextFrame();
    }

private:
    void afterNextFrame()
    {
        connect(&m_window, &QQuickWindow::frameSwapped, this, &Builder::buildNext,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }

    void buildNext()
    {
        // The page that was built last has been laid out by now, its lists filled.
        if (m_built)
            drawPicturesAhead(*std::exchange(m_built, nullptr));
        clear();
        for (const GamePage::PageAhead& page : GamePage::pagesToBuildAhead()) {
            const QString file = viewFileOf(*page.type);
            if (file.isEmpty() || m_failed.contains(file) || ScreenView::isKept(file, m_window))
                continue;
            m_component =
                std::make_unique<QQmlComponent>(&m_engine, QUrl::fromLocalFile(file), QQmlComponent::Asynchronous);
            if (m_component->isLoading()) {
                connect(m_component.get(), &QQmlComponent::statusChanged, this, &Builder::buildNext,
                        Qt::QueuedConnection);
                return;
            }
            if (!m_component->isReady()) {
                logError(m_component->errorString());
                m_failed.insert(file);
                continue;
            }
            build(file, page);
            return;
        }
        m_component.reset();
        m_isAwake = false;
    }

    void build(const QString& file, const GamePage::PageAhead& page)
    {
        const std::unique_ptr<Screen> sample(page.make());
        sample->close();
        m_standIn = ScreenView::copyOf(*sample, this);
        m_file = file;
        setInitialProperties({{"screen", QVariant::fromValue(m_standIn.data())},
                              {"width", m_size.width()},
                              {"height", m_size.height()}});
        m_component->create(*this);
    }

    void setInitialState(QObject* object) override
    {
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            item->setVisible(false);
            item->setParentItem(m_window.contentItem());
        }
    }

    void statusChanged(Status status) override
    {
        if (status == Ready) {
            if (auto* item = qobject_cast<QQuickItem*>(object())) {
                ScreenView::keep(m_file, *item, *m_standIn);
                m_built = item;
            } else
                delete object();
        } else if (status == Error) {
            for (const QQmlError& error : errors())
                logError(error.toString());
            m_failed.insert(m_file);
            delete m_standIn;
        } else {
            return;
        }
        afterNextFrame();
    }

    QQuickWindow& m_window;
    QQmlEngine& m_engine;
    QSizeF m_size;
    bool m_isAwake = false;
    std::unique_ptr<QQmlComponent> m_component;
    QString m_file;
    QPointer<QObject> m_standIn;
    QPointer<QQuickItem> m_built;
    std::set<QString> m_failed;
};

} // namespace

void buildPagesAhead(QQuickWindow& window, QQmlEngine& engine, QSizeF size)
{
    static std::map<const QQuickWindow*, QPointer<Builder>> builders;
    QPointer<Builder>& builder = builders[&window];
    if (!builder)
        builder = new Builder(window, engine);
    builder->wake(size);
}

} // namespace liunian
