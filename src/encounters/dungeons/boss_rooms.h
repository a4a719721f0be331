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
    // The leader, two guards and four fighters. The leader is made under `leaderKey` if one is given, and is then a
    // man.
    Rows<M_Npc> sevenFoes(const QString& leaderKey = {});
    // The guards of a Battle node, and the seven of a BigBattle node as told before they are made.
    std::optional<OfferedFight> foreseenFight(FuBenOptionType type) const override;
    // Whether the leader is made under a key of the kind's own.
    virtual bool hasLeaderKey() const { return false; }
    // The boss's hoard, through the reward tiles.
    void hoard(const M_FuBenDataBase& node);
};

} // namespace liunian
