// How strong the two sides of a fight are, as the player is told before it: the sum of each side's power, the measure
// by which a skipped fight is decided, each fighter with the figure that the fight itself gives it.
#pragma once

#include "frame/quest_records.h"
#include "tables/schema/names.h"

#include <QString>

namespace liunian {

struct SideStrength {
    int foes = 0;
    int foePower = 0;
    // Where some foes are made only when the fight begins, `foePower` is the least their making can give and this the
    // most; otherwise 0.
    int foePowerAtMost = 0;
    int own = 1; // The hero and whoever stands with the hero.
    int ownPower = 0;
    // Each side as a skipped fight weighs it at the start: every fighter's power by its fame grade against the hero's.
    float foeWeighed = 0;
    float foeWeighedAtMost = 0;
    float ownWeighed = 0;

    bool isForeseen() const { return foePowerAtMost > 0; }
    // Red on the card: while a skip at the start would lose the fight, or might.
    bool isStronger() const { return std::max(foeWeighed, foeWeighedAtMost) > ownWeighed; }
    // 「功力 N · 你 M」 for one against one; 「对方三人 功力共 N · 你方两人 共 M」 for sides; 「对方七人 功力共约 N–K ·
    // …」 where the foes are yet to be made.
    QString text() const;

    // Adds a fighter to the foes or to the hero's side, with the figure that the fight gives it.
    void addFoe(int power, Dengji grade);
    void addOwn(int power, Dengji grade);
};

// A character and the two friends who come to its side when it is set upon.
Rows<M_Npc> bandOf(const Row<M_Npc>& npc);

// A character's power as the difficulty of the life makes it an opponent.
int powerAsFoe(const Row<M_Npc>& npc);

// The fight as offered: the foes, made and unmade, against the hero, the allies and, if the player may bring
// companions, as many of the party as the companion window would pick at first.
SideStrength sideStrength(const OfferedFight& fight);
SideStrength sideStrength(const Rows<M_Npc>& foes, const Rows<M_Npc>& allies = {}, int companionPlaces = 0);

// `count` foes each made from one of `models`, as the least and the most that they can be together, without making
// them: each model's rating at its level, scaled as the difficulty scales the character it is drawn from.
OfferedFight::Unmade foreseenFoes(int count, const Rows<M_NpcGongLi>& models);

// The ways of a choice of sides, a line for each, with the fight that each way leads to: 「帮张三：对方 功力 900 ·
// 你方两人 共 2300」, red where a skip at the start would lose it.
QString waysText(const OfferedFight& choice);
bool isAnyStronger(const OfferedFight& choice);

// The companions whom the window for a fight picks before the player does: those who fought last time, the strongest
// first, up to the places free; in a battle of armies it fills every place with the strongest.
Rows<M_Npc> firstPickedCompanions(int places, bool isArmy);

} // namespace liunian
