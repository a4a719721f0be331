#include "app/ScreenView.h"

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
    QPointer<QQmlPropertyMap> standIn;
};

std::map<QString, KeptItem>& keptItems()
{
    static std::map<QString, KeptItem> byFile;
    return byFile;
}

bool isKept(const QString& file)
{
    return file.endsWith("Page.qml");
}

QQmlPropertyMap* copyOf(const QObject& screen, QObject* owner)
{
    auto* copy = new QQmlPropertyMap(owner);
    const QMetaObject* type = screen.metaObject();
    for (int index = QObject::staticMetaObject.propertyCount(); index < type->propertyCount(); ++index) {
        const QMetaProperty property = type->property(index);
        copy->insert(property.name(), property.read(&screen));
    }
    return copy;
}

void show(QQuickItem& item, QObject* screen)
{
    item.setProperty("screen", QVariant::fromValue(screen));
}

} // namespace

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
    if (auto* page = qobject_cast<Screen*>(screen); page && isKept(viewFileOf(*page)))
        connect(page, &Screen::closed, this, &ScreenView::keepItem);
    // The item must not outlive its screen, or every binding would fail.
    if (screen)
        connect(screen, &QObject::destroyed, this, [this] { delete m_item; });
    polish();
    emit screenChanged();
}

void ScreenView::keepItem()
{
    // The stack has let go of this view by now, and it has left the window.
    QQuickWindow* shown = m_item ? m_shownIn.data() : nullptr;
    if (!shown || !m_screen)
        return;
    QQuickItem* item = std::exchange(m_item, nullptr);
    KeptItem& kept = keptItems()[viewFileOf(*m_screen)];
    if (kept.item && kept.item != item)
        delete kept.item;
    item->setVisible(false);
    item->setParentItem(shown->contentItem());
    item->setParent(shown->contentItem());
    kept = {item, copyOf(*m_screen, item)};
    // Signalled before the item's bindings learn that the screen is gone.
    connect(m_screen, &QObject::destroyed, kept.standIn,
            [item, standIn = kept.standIn.data()] { show(*item, standIn); });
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
