/*
 * Opens the save list for the chosen mode and records the choice as an event.
 */
#include "screens/shell/MoShiPage.h"

#include "frame/DS.h"
#include "frame/GameResult.h"
#include "screens/shell/CunDangWindow.h"
#include "shell/scenarios.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

bool MoShiPage::isHeroModeLocked()
{
    return !isHeroModeUnlocked();
}

void MoShiPage::normalMode()
{
    if (!isInUse())
        return;
    StartLayer::show<CunDangWindow>(true);
    DS::setEvent(DS_Event::moshi_renshengju);
}

void MoShiPage::vandorMode()
{
    if (!isInUse())
        return;
    // Tested again on the tap: a locked mode answers with the hint, and neither opens the list nor
    // records an event.
    if (isHeroModeLocked()) {
        GameResult::Post(lockHint(), ResultType::NORMAL);
        return;
    }
    StartLayer::show<CunDangWindow>(false);
    DS::setEvent(DS_Event::moshi_vandorzhuan);
}

} // namespace liunian
