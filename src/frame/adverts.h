// What the rules ask of the rewarded adverts, which the shell plays: whether a video is ready, whether a kind's
// allowance is left, and to offer or play one. The shell says once, at start-up, how.
#pragma once

#include "tables/schema/names.h"

#include <functional>

namespace liunian {

namespace Adverts {

// The character who presents the offers. She is shown, but never becomes the character talked to.
inline const QString hostessKey = QStringLiteral("公孙大娘");

// Whether a video is ready. It gates every advert button and choice.
bool OK();
// Whether the kind's allowance is not used up.
bool IsCanShow(AdsType type);
// Offers one in a conversation.
void ShowDialogue(AdsType type);
// Plays one without asking.
void play(AdsType type);

} // namespace Adverts

// `const AdvertPlayer player({.isReady = ..., .isAllowed = ..., .offer = ..., .play = ...});`
struct AdvertPlayer {
    struct Plays {
        std::function<bool()> isReady;
        std::function<bool(AdsType)> isAllowed;
        std::function<void(AdsType)> offer;
        std::function<void(AdsType)> play;
    };
    explicit AdvertPlayer(Plays plays);
};

} // namespace liunian
