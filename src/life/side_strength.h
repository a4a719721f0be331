// How strong the two sides of a fight are, as the player is told before it: the sum of each side's power, the measure
// by which a skipped fight is decided, each foe as the difficulty of the life makes it an opponent.
#pragma once

#include "tables/schema/names.h"

#include <QString>

namespace liunian {

struct SideStrength {
    int foes = 0;
    int foePower = 0;
    int own = 1; // The hero and whoever stands with the hero.
    int ownPower = 0;

    bool isStronger() const { return foePower > ownPower; }
    // 「功力 N · 你 M」 for one against one; 「对方三人 功力共 N · 你方两人 共 M」 for sides.
    QString text() const;
};

// A character and the two friends who come to its side when it is set upon.
Rows<M_Npc> bandOf(const Row<M_Npc>& npc);

// A character's power as the difficulty of the life makes it an opponent.
int powerAsFoe(const Row<M_Npc>& npc);

// The foes against the hero and `allies`, and, if the player may bring companions, as many of the party as the
// companion window would pick at first.
SideStrength sideStrength(const Rows<M_Npc>& foes, const Rows<M_Npc>& allies = {}, int companionPlaces = 0);

// The companions whom the window for a fight picks before the player does: those who fought last time, the strongest
// first, up to the places free; in a battle of armies it fills every place with the strongest.
Rows<M_Npc> firstPickedCompanions(int places, bool isArmy);

} // namespace liunian
