/*
 * Decides when the request is due and records the answer under one saved key, which both buttons
 * write before closing. Close() saves nothing, so it does not count as an answer.
 */
#include "screens/shell/TapTapWindow.h"

#include "frame/DS.h"
#include "life/hero.h"
#include "persistence/global_keys.h"
#include "shell/Ads.h"
#include "tables/schema/slots.h"

namespace liunian {
namespace {

constexpr int earliestAge = 25;

constexpr int neverAnswered = 0;
constexpr int declinedOnce = 1;
constexpr int neverAgain = -1;

int status()
{
    return DB::LoadKeyToInt(DBKey::TapTapStatus);
}

} // namespace

bool TapTapWindow::isDue()
{
    return status() != neverAgain && hero()->f_old >= earliestAge && Ads::SubPackID() == Ads::reviewChannel;
}

void TapTapWindow::Confirm()
{
    if (isClosed())
        return;
    DB::SaveKey(DBKey::TapTapStatus, neverAgain);
    close();
    DS::ShowTapTap();
    DS::setEvent(DS_Event::jianghumiling);
}

void TapTapWindow::Reject()
{
    // Without this, a double tap would count as two refusals and end the requests at once.
    if (isClosed())
        return;
    // The first refusal turns 0 into 1, the next turns 1 into -1.
    DB::SaveKey(DBKey::TapTapStatus, status() == neverAnswered ? declinedOnce : neverAgain);
    close();
}

} // namespace liunian
