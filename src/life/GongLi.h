// The power rating: one number for a fighter's attributes, gear and arts. Readers take the stored column, so
// whatever changes one of those recounts right afterwards.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian::GongLi {

// Rates both weapon slots, raises the hero's rating of record, and refreshes the fame grade and the power goals.
void Count(const Row<M_ZhuJue>& zhuJue);
// Stores a character's rating and fame grade.
void Count(const Row<M_Npc>& npc);
// The rating of a character whose attributes are scaled by `percent`. Stores nothing.
int Count(const Row<M_Npc>& npc, float percent);

// What a fighter carries and knows.
struct Loadout {
    Row<M_XingNang> weapon;
    Row<M_XingNang> armour;
    Rows<M_JSWugong> arts;
};

// Count, for a caller that rates the whole world and has looked up everyone's belongings in one pass.
void Count(const Row<M_Npc>& npc, const Loadout& loadout);

Dengji gradeOf(int gongli);

// How much more than its power a fighter weighs, where a fight is judged without being fought, who stands `gap` fame
// grades above the hero; less below.
float gradeShare(int gap);
// The power so weighed.
float weighed(int gongli, Dengji grade, Dengji heroGrade);

} // namespace liunian::GongLi
