// What each kind of advert leads to once it is over.
#pragma once

#include "tables/schema/names.h"

namespace liunian::Ads {

void RewardAction(AdsType type);
// The video failed or was cancelled: whatever waited for it goes on without the reward.
void FailAction(AdsType type);
// The same for an offer that was turned down or could not be made.
void DeclineAction(AdsType type);

} // namespace liunian::Ads
