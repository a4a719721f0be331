/*
 * Appends screens to a list model and takes each out when it signals `closed`, so closing is what
 * leads to removal and, a frame later, deletion.
 */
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
    // A handler of the signals above may already have closed the screen.
    if (!screen->isClosed())
        screen->start();
}

void ScreenStack::closeAll()
{
    // Called on a screen's `closed`, this may find that screen still listed; it leaves by itself.
    const auto newestOpen = [this]() -> Screen* {
        const auto found = std::find_if_not(m_screens.crbegin(), m_screens.crend(), std::mem_fn(&Screen::isClosed));
        return found == m_screens.crend() ? nullptr : *found;
    };
    // Searched afresh each time, since closing one screen changes the list.
    while (Screen* screen = newestOpen())
        screen->close();
}

void ScreenStack::remove(Screen* screen)
{
    const int index = static_cast<int>(m_screens.indexOf(screen));
    beginRemoveRows({}, index, index);
    m_screens.removeAt(index);
    endRemoveRows();
    emit countChanged();
    // Deletion waits because this runs inside the screen's own `closed` signal, with close() still
    // at work.
    scheduleOnce(screen, 0, [screen] { delete screen; });
}

QVariant ScreenStack::data(const QModelIndex& index, int) const
{
    return QVariant::fromValue<QObject*>(m_screens.value(index.row()));
}

} // namespace liunian
