// Fills the catalogue of ready-made opponents, M_NpcGongLi, by building characters level by level with the game's own
// builder and recording their power. Building happens on a copy, and a level that is measured again replaces its row.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian::NPCGongLiTest {

// The tower's top floor asks for less than this. Not far above it the rating's guard factor reaches zero.
inline constexpr int highestPower = 750'000;

struct Measure {
    int gongli;
    int avg;
};

// What the game would build from the character at a level. Leaves no trace.
Measure measure(const Row<M_Npc>& npc, int lv);

// Records one level. False, and nothing recorded, when its power is not between 1 and `highestPower`.
bool ToLv(const Row<M_Npc>& npc, int lv);
// Records the character as it stands.
void SaveGongLi(const Row<M_Npc>& npc);
// Makes the character's present power the second figure of the row of its level.
void SaveGongLi2(const Row<M_Npc>& npc);

// The spy of the main story, from level 0 to 50.
void p1();
// Residents and masters from level 1 to 30, and the levels ahead of those whom a story adds to the party.
void p3();
// Copy each character's sex and sect into its rows: of the residents, and of all ordinary people and masters.
void p2();
void p4();

// Puts on the ready-made gear that the character's attributes earn.
void GetZhuangBei(const Row<M_Npc>& npc);
// Makes and puts on gear of the character's own, from the recipes of the products that it names, as good as its
// attributes at the level call for.
void GetZhuangBei2(const Row<M_Npc>& npc, int lv);
// A piece of middling quality, without an owner.
Row<M_XingNang> newItem(const M_PeiFang& peiFang);

} // namespace liunian::NPCGongLiTest

namespace liunian {

// The row of a character at a level, or none.
Row<M_NpcGongLi> levelRowOf(const QString& character, int lv);

} // namespace liunian
