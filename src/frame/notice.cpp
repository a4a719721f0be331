/*
 * Carries word of a change from the rules to the listening screens through one shared signal.
 */
#include "frame/notice.h"

#include "engine/Screen.h"
#include "engine/service.h"

namespace liunian {

HeroNotice& heroNotice()
{
    return service<HeroNotice>();
}

void HeroChanged()
{
    emit heroNotice().changed();
}

void listenToHero(Screen& screen)
{
    // With the screen as context, the connection ends when the screen is destroyed; the check
    // covers one closed but still alive.
    QObject::connect(&heroNotice(), &HeroNotice::changed, &screen, [&screen] {
        if (!screen.isClosed())
            screen.refresh();
    });
}

} // namespace liunian
