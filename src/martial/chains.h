// Chains (连锁): set bonuses for knowing several arts of one sect or one style. Engraved gear counts toward the styles.
// Two chains act on the others: 桃花岛 lowers what they need, and 基础 opens 江湖 whatever its count.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

struct ChainStanding {
    Row<M_GLianSuo> row;   // The level reached. For 江湖 always its top level, reached or not.
    int count = 0;         // The help of 桃花岛 included.
    bool hasJiChu = false; // 江湖 only: 基础 has opened it.
};

// The levels that act in a fight: sect chains, then style chains, each in the order first met.
Rows<M_GLianSuo> reachedChains(const Rows<M_JSWugong>& wugongs, const Rows<M_XingNang>& zhuangbeis);
// The same as a page shows them, with 桃花岛, 基础 and an unreached 江湖.
std::vector<ChainStanding> shownChains(const Rows<M_JSWugong>& wugongs, const Rows<M_XingNang>& zhuangbeis);

// The gear whose engravings count: the armour and, for the hero, both weapons.
Rows<M_XingNang> equippedGear(const M_ZhuJue& zhuJue);
Rows<M_XingNang> equippedGear(const M_Npc& npc);

} // namespace liunian
