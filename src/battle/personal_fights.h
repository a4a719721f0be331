// The outcomes of the three fights that the hero picks in person: a spar, an ambush and a hunt for wild beasts. Each
// costs an action point, saves, and returns to the conversation in which it began.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian::GameBattle {

void qieCuoBack(const Row<M_Npc>& npc, bool isWin);
void xijiBack(const Row<M_Npc>& npc, bool isWin);
void yeguaiBack(const Row<M_Npc>& npc, bool isWin);

// What a bout teaches of the weapon that the partner fought with: bare hands without one, nothing for a weapon that
// no mastery covers.
void learnFromWeaponOf(const Row<M_Npc>& partner);

} // namespace liunian::GameBattle
