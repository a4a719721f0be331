// What sets apart each of the seven sects that a hero can join.
#pragma once

#include "engine/Row.h"
#include "tables/schema/names.h"

#include <array>

namespace liunian {

// Whether a sect holds its members to a side of chivalry.
enum class SectSide { Neither, Righteous, Evil };

// A duty that only this sect hands out.
struct SpecialDuty {
    const char* name;
    QuestType quest;
    int contribution;
};

struct SectProfile {
    MenPai sect;
    SectSide side;
    const char* starterWeapon; // a ready-made bag row
    const char* deputy;        // who runs the sect for a hero who leads it
    const char* instructor;
    const char* mastery;    // the one that the instructor drills
    const char* storehouse; // a district
    const char* keeperPortrait;
    std::array<ShuXingType, 2> attributes; // those that the sect's cohesion raises
    const char* skirmish;                  // what the sect calls clearing its neighbourhood
    SpecialDuty errand;
    SpecialDuty campaign;
};

// Null for a sect that takes no pupils.
const SectProfile* profileOf(MenPai sect);

// How far a chivalry lies on the wrong side for a sect; 0 when the sect has no complaint.
int strayedFrom(MenPai sect, int xiayi);

// The place where a sect lives. Those without one go home to the village.
DiDian homeOf(MenPai sect);

// A sect's seniors, 嫡传弟子 to 护法 and of type 普通, who stand on the map. None while the sect keeps its
// people away from a hero under twenty.
Rows<M_Npc> seniorsAtHome(MenPai sect);

} // namespace liunian
