#include "engine/ScreenStack.h"

#include "engine/Clock.h"

namespace liunian {

void ScreenStack::push(Screen* screen)
{
    screen->setParent(this);
    connect(screen, &Screen::closed, this, [this, screen] { remove(screen); });
    beginInsertRows({}, count(), count());
    m_screens.append(screen);
    endInsertRows();
    emit countChanged();
    screen->start();
}

void ScreenStack::closeAll()
{
    while (Screen* screen = top())
        screen->close();
}

void ScreenStack::remove(Screen* screen)
{
    const int index = static_cast<int>(m_screens.indexOf(screen));
    beginRemoveRows({}, index, index);
    m_screens.removeAt(index);
    endRemoveRows();
    emit countChanged();
    scheduleOnce(screen, 0, [screen] { delete screen; });
}

QVariant ScreenStack::data(const QModelIndex& index, int) const
{
    return QVariant::fromValue<QObject*>(m_screens.value(index.row()));
}

} // namespace liunian
