/*
 * Maps each window of a life to the two functions that open it and tell whether it is open.
 * LifeWindowOpener fills the map, and the calls look their window up there.
 */
#include "frame/life_windows.h"

#include "engine/log.h"

#include <QMap>

namespace liunian {
namespace {

struct Opener {
    std::function<void(bool)> open;
    std::function<bool()> isOpen;
};

QMap<LifeWindow, Opener>& openers()
{
    // Made on first use, so an opener constructed during start-up finds the map ready, whatever
    // the order of the files.
    static QMap<LifeWindow, Opener> windows;
    return windows;
}

const Opener* openerOf(LifeWindow window)
{
    const auto opener = openers().constFind(window);
    if (opener == openers().cend()) {
        logError(QString("Nothing opens the window %1 of a life").arg(int(window)));
        return nullptr;
    }
    return &*opener;
}

} // namespace

void showLifeWindow(LifeWindow window, bool argument)
{
    if (const Opener* opener = openerOf(window))
        opener->open(argument);
}

bool isLifeWindowOpen(LifeWindow window)
{
    const Opener* opener = openerOf(window);
    // A window without an opener is logged and counts as closed.
    return opener && opener->isOpen();
}

LifeWindowOpener::LifeWindowOpener(LifeWindow window, std::function<void(bool)> open, std::function<bool()> isOpen)
{
    // A second opener for the same window replaces the first.
    openers()[window] = {std::move(open), std::move(isOpen)};
}

} // namespace liunian
