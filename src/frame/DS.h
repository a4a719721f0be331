// Analytics: tells the application layer of the milestones of play, each at most once for an installation.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

enum class DS_Event {
    kaishiyouxi,       // The start button.
    moshi_renshengju,  // The normal mode is chosen...
    moshi_vandorzhuan, // ...or the hero mode.
    cishu_renshengju,  // A life of the normal mode begins...
    cishu_vandorzhuan, // ...or one of the hero mode.
    nielian,           // Character creation opens.
    nandu,             // With the Difficult of a new life.
    yindao,            // With the number of a finished tutorial.
    menpai,            // With the MenPai joined.
    zhuxianrenwu,      // With the stage that the main story has reached.
    menpaidengji,      // With the sect's new level.
    zhize,             // With the hero's new DiWei.
    nianling,          // With the hero's age.
    jingmai,           // An acupoint is opened.
    xingbie_boy,
    xingbie_girl,
    time,         // With the number of a play-time threshold.
    jianghumiling // The review prompt is confirmed.
};

namespace DS {

// Announces this run to the layer, and starts to measure how long it lasts.
void registerRun();
// Logs in under the installation's play id, which it makes if need be. For developers.
void login();

void setEvent(DS_Event event);
void setEvent(DS_Event event, int value);
void setEvent(JingMai meridian, int index);

void SendError(const QString& text);
// Asks for the store's review page.
void ShowTapTap();

} // namespace DS
} // namespace liunian
