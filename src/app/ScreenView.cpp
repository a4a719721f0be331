#include "app/ScreenView.h"

#include "app/pages_ahead.h"
#include "app/views.h"
#include "engine/Screen.h"
#include "engine/log.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickWindow>

namespace liunian {
namespace {

// A closed page's item, hidden, waiting for the next page of its kind. Its lists, grids and landscapes take far longer
// to build than to bring up to date. Until then it shows what its page showed last, through a copy that outlives it.
struct KeptItem {
    QPointer<QQuickItem> item;
    QPointer<QObject> standIn;
};

std::map<QString, KeptItem>& keptItems()
{
    static std::map<QString, KeptItem> byFile;
    return byFile;
}

bool isPage(const QString& file)
{
    return file.endsWith("Page.qml");
}

void show(QQuickItem& item, QObject* screen)
{
    item.setProperty("screen", QVariant::fromValue(screen));
}

} // namespace

QObject* ScreenView::copyOf(const QObject& screen, QObject* owner)
{
    auto* copy = new QQmlPropertyMap(owner);
    const QMetaObject* type = screen.metaObject();
    for (int index = QObject::staticMetaObject.propertyCount(); index < type->propertyCount(); ++index) {
        const QMetaProperty property = type->property(index);
        copy->insert(property.name(), property.read(&screen));
    }
    return copy;
}

void ScreenView::keep(const QString& file, QQuickItem& item, QObject& standIn)
{
    KeptItem& kept = keptItems()[file];
    if (kept.item && kept.item != &item)
        delete kept.item;
    QQuickItem* layer = item.window() ? item.window()->contentItem() : nullptr;
    item.setVisible(false);
    item.setParentItem(layer);
    item.setParent(layer);
    standIn.setParent(&item);
    kept = {&item, &standIn};
}

bool ScreenView::isKept(const QString& file, const QQuickWindow& window)
{
    const auto found = keptItems().find(file);
    return found != keptItems().end() && found->second.item && found->second.item->window() == &window;
}

ScreenView::~ScreenView()
{
    delete m_item;
}

void ScreenView::setScreen(QObject* screen)
{
    if (m_screen == screen)
        return;
    if (m_screen)
        m_screen->disconnect(this);
    delete m_item;
    m_screen = screen;
    if (auto* page = qobject_cast<Screen*>(screen); page && isPage(viewFileOf(*page)))
        connect(page, &Screen::closing, this, &ScreenView::keepItem);
    // The item must not outlive its screen, or every binding would fail.
    if (screen)
        connect(screen, &QObject::destroyed, this, [this] { delete m_item; });
    polish();
    emit screenChanged();
}

void ScreenView::keepItem()
{
    // Moved while this view is still in the window, the item keeps what the window has made for it to be drawn with.
    QQuickWindow* shown = !m_item ? nullptr : window() ? window() : m_shownIn.data();
    if (!shown || !m_screen)
        return;
    QQuickItem* item = std::exchange(m_item, nullptr);
    if (!item->window())
        item->setParentItem(shown->contentItem());
    QObject* standIn = copyOf(*m_screen, item);
    keep(viewFileOf(*m_screen), *item, *standIn);
    // Signalled before the item's bindings learn that the screen is gone.
    connect(m_screen, &QObject::destroyed, standIn, [item, standIn] { show(*item, standIn); });
}

bool ScreenView::takeKeptItem(const QString& file)
{
    const auto found = keptItems().find(file);
    if (found == keptItems().end())
        return false;
    const KeptItem kept = found->second;
    keptItems().erase(found);
    if (!kept.item || kept.item->window() != window())
        return false;

    m_item = kept.item;
    m_item->setParent(nullptr);
    m_item->setParentItem(this);
    m_item->setSize(size());
    // Visible first, for what the page starts when its screen arrives.
    m_item->setVisible(true);
    show(*m_item, m_screen);
    delete kept.standIn;
    return true;
}

void ScreenView::updatePolish()
{
    const auto* screen = qobject_cast<Screen*>(m_screen);
    if (m_item || !screen || screen->isClosed())
        return;
    const QString file = viewFileOf(*screen);
    if (file.isEmpty()) {
        logError(QString("No view for ") + screen->metaObject()->className());
        return;
    }
    if (isHiddenForNow(*screen))
        return;
    if (!takeKeptItem(file))
        makeItem(file);
    if (m_item) {
        m_shownIn = window();
        setZ(m_item->z());
        if (isPage(file))
            buildPagesAhead(*window(), *qmlEngine(this), size());
    }
}

bool ScreenView::isHiddenForNow(const Screen& screen)
{
    const QVariant isShown = screen.property("isShown");
    if (m_mayBeHidden || !isShown.isValid() || isShown.toBool() || !window())
        return false;
    if (!std::exchange(m_isWaiting, true)) {
        connect(&screen, &Screen::changed, this, &QQuickItem::polish);
        const auto build = [this] {
            m_mayBeHidden = true;
            polish();
        };
        connect(window(), &QQuickWindow::frameSwapped, this, build,
                Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    }
    return true;
}

void ScreenView::makeItem(const QString& file)
{
    QQmlComponent component(qmlEngine(this), QUrl::fromLocalFile(file));
    const QVariantMap properties{{"screen", QVariant::fromValue(m_screen.data())},
                                 {"parent", QVariant::fromValue<QQuickItem*>(this)},
                                 {"width", width()},
                                 {"height", height()}};
    m_item =
        component.isReady() ? qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)) : nullptr;
    if (!m_item)
        logError(component.errorString());
}

void ScreenView::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (m_item)
        m_item->setSize(now.size());
}

} // namespace liunian
