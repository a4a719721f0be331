// Rewarded adverts: what each kind offers, how often, and what watching or declining it leads to.
#pragma once

#include "frame/adverts.h"
#include "tables/schema/names.h"

namespace liunian::Ads {

using Adverts::hostessKey;

// Whether a video is ready. It gates every advert button and choice.
bool OK();
// Whether the kind's allowance is not used up.
bool IsCanShow(AdsType type);
// Whether to offer the advert for inner energy in place of loading the scene: one even fight in five.
bool ShowAds(Scene scene);

// Offers an advert in a conversation.
void ShowDialogue(AdsType type);
// Plays one without asking: SetCurrentAds(), then play().
void SetCurrentAds(AdsType type);
void play();
// The player has declined the current one.
void noPlay();

// Whether a lost fight can be tried again with a strong ally: a video is ready, and someone is strong enough.
bool HasGaoShou();

// The channel that this copy of the game came through; empty until the application layer has named it.
QString SubPackID();

// The one channel whose players are asked for a review.
inline const QString reviewChannel = QStringLiteral("295");

// The application layer's messages: the state of a video, the channel, and whether the game has the focus.
void ReturnInfo(const QString& text);
void SubPackageId(const QString& text);
void setFocus(bool hasFocus);

} // namespace liunian::Ads
