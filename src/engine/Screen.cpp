/*
 * Keeps the list of open screens, which a screen joins when constructed and leaves when closed or
 * destroyed, and lets a screen close only once.
 */
#include "engine/Screen.h"

#include "engine/Clock.h"

namespace liunian {
namespace {

std::vector<Screen*> screens;

} // namespace

Screen::Screen(Screen* parent) : QObject(parent)
{
    screens.push_back(this);
}

Screen::~Screen()
{
    std::erase(screens, this);
}

void Screen::refresh()
{
    if (m_isClosed)
        return;
    ++m_refreshes;
    emit changed();
}

void Screen::close()
{
    // Set before any signal, so a handler that closes the screen again returns here.
    if (std::exchange(m_isClosed, true))
        return;
    std::erase(screens, this);
    Clock::cancelCallsOf(this);
    emit closing();
    for (Screen* part : findChildren<Screen*>(Qt::FindDirectChildrenOnly))
        part->close();
    emit closed();
}

const std::vector<Screen*>& Screen::openScreens()
{
    return screens;
}

} // namespace liunian
