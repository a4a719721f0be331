// The ride of an escort's cart over the world map: out of 扬州 towards the consignee's place, stopped once on the way
// by bandits, and on to the consignee once the quest has settled with them. The map draws the ride; what it rides next
// is decided here, so that a ride survives the battle fought at the ambush.
#pragma once

#include "tables/schema/names.h"

namespace liunian {

struct EscortRoute {
    enum class Leg { None, ToAmbush, Onward };

    Leg due = Leg::None; // What the map rides as soon as it is on screen.
    DiDian target{};
    QString area; // The consignee's district and key, where the ride ends.
    QString npc;
    float ambushAt = 0; // The share of the way at which the bandits wait.
};

// The ride of this life; a new life or a loaded one starts with none.
EscortRoute& escortRide();

// The quest sends the cart out; the first leg is due.
void setOutOnEscort(DiDian target, const QString& area, const QString& npc);
// The way is clear again: the last leg is due.
void rideOnFromAmbush();
// The escort is over: nothing more is ridden.
void stopEscort();
// The map takes the leg it is to ride, which is then no longer due.
EscortRoute::Leg takeDueLeg();
// The cart has come to the ambush: the quests hear of it.
void reachAmbush();

} // namespace liunian
