// What the hero wears: armour, and two weapon sets of which one is in hand. The bonuses of all three count at once.
// Nothing here saves.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

namespace liunian {

Row<M_XingNang> wornArmour();
// Of set 0 or 1.
Row<M_XingNang> wornWeapon(int set);
int activeWeaponSet();
void selectWeaponSet(int set);

// Why the hero cannot wear the piece, one result line for each reason.
QStringList reasonsNotToEquip(const M_XingNang& piece);
// Puts the piece on, in the armour slot or the set in hand, and recounts the hero's power. It tests no requirement.
void equip(const Row<M_XingNang>& piece);
// Empties whichever slot holds the piece, and recounts.
void takeOff(const Row<M_XingNang>& piece);

// Adds a worn piece's own and engraved bonuses to the hero's running sums (`sign` 1), or takes them out (-1).
void applyWornBonuses(const M_XingNang& piece, int sign);

} // namespace liunian
