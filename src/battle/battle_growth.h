// What the hero takes away from any fight: mastery, fame, and now and then a piece of gear.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian::GameBattle {

// Grows the masteries of the weapons carried and of inner power, gives every teammate a point of experience, and
// rates the hero again. All of these append their lines to the current result.
void zhuJueWuyiUp();
// An upset moves fame by more than the expected outcome does.
void zhuJueMingSheng(const Row<M_Npc>& foe, bool isWin);

// What a spar teaches: much to a beginner, little to a master.
int getJingTongUp(int jingtong, int xiuwei);

// The grades of gear that a foe of that power may leave behind.
std::vector<ItemRare> lootGrades(int gongli);
// Three times in four, gives the hero a plain weapon or armour of one of the grades.
void rollLoot(const std::vector<ItemRare>& grades);

} // namespace liunian::GameBattle
