#include "app/ScreenView.h"

#include "app/views.h"
#include "engine/Screen.h"
#include "engine/log.h"

#include <QQmlComponent>
#include <QQmlEngine>

namespace liunian {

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
    // The item must not outlive its screen, or every binding would fail.
    if (screen)
        connect(screen, &QObject::destroyed, this, [this] { delete m_item; });
    polish();
    emit screenChanged();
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

    QQmlComponent component(qmlEngine(this), QUrl::fromLocalFile(file));
    const QVariantMap properties{{"screen", QVariant::fromValue(m_screen.data())},
                                 {"parent", QVariant::fromValue<QQuickItem*>(this)},
                                 {"width", width()},
                                 {"height", height()}};
    m_item =
        component.isReady() ? qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)) : nullptr;
    if (!m_item) {
        logError(component.errorString());
        return;
    }
    setZ(m_item->z());
}

void ScreenView::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (m_item)
        m_item->setSize(now.size());
}

} // namespace liunian
