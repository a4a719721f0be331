/*
 * Keeps the one record of the ride and moves its due leg forward, while the destination and the
 * ambush point stay until the next departure.
 */
#include "quests/commissions/escort_ride.h"

#include "dialogue/GameQuest.h"
#include "engine/random.h"
#include "engine/service.h"
#include "tables/schema/world.h"

namespace liunian {

EscortRoute& escortRide()
{
    return service<EscortRoute>();
}

void setOutOnEscort(DiDian target, const QString& area, const QString& npc)
{
    escortRide() = {EscortRoute::Leg::ToAmbush, target, area, npc, randomFloat(0.5f, 0.9f)};
}

void rideOnFromAmbush()
{
    escortRide().due = EscortRoute::Leg::Onward;
}

void stopEscort()
{
    escortRide().due = EscortRoute::Leg::None;
}

EscortRoute::Leg takeDueLeg()
{
    // Reading and clearing happen together, so a second call gets None and no leg is ridden twice.
    return std::exchange(escortRide().due, EscortRoute::Leg::None);
}

void reachAmbush()
{
    GameQuest::ReceiveMsg(QuestMsg("运镖遇劫"));
}

} // namespace liunian
