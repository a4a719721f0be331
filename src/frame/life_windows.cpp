#include "frame/life_windows.h"

#include "engine/log.h"

#include <QMap>

namespace liunian {
namespace {

QMap<LifeWindow, std::function<void(bool)>>& openers()
{
    static QMap<LifeWindow, std::function<void(bool)>> windows;
    return windows;
}

} // namespace

void showLifeWindow(LifeWindow window, bool argument)
{
    const auto opener = openers().constFind(window);
    if (opener == openers().cend()) {
        logError(QString("Nothing opens the window %1 of a life").arg(int(window)));
        return;
    }
    (*opener)(argument);
}

LifeWindowOpener::LifeWindowOpener(LifeWindow window, std::function<void(bool)> open)
{
    openers()[window] = std::move(open);
}

} // namespace liunian
