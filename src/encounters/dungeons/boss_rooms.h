// What the two camp bosses share: a leader's name, seven foes for the great battle, and the boss's hoard.
#pragma once

#include "encounters/dungeons/room_kinds.h"
#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

class BossRoom : public FightingRoom {
protected:
    // The leader's name, a man's, drawn when the room is built.
    void BeforeInit(RoomParam& roomParam) override;
    // The leader, two guards and four fighters. The leader is made under `leaderKey` if one is given.
    Rows<M_Npc> sevenFoes(const QString& leaderKey = {});
    // The boss's hoard, through the reward tiles.
    void hoard(const M_FuBenDataBase& node);
};

} // namespace liunian
