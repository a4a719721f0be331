// The three crafts and the three kinds of gathering. Companions add their levels to the hero's, up to a cap that only
// the hero's own level raises.
#pragma once

#include "tables/schema/characters.h"
#include "tables/schema/hero.h"

namespace liunian {

struct LifeSkill {
    static constexpr int topLevel = 5;

    QString name;
    int M_ZhuJue::*level;
    int M_ZhuJue::*experience;
    int M_Npc::*companionLevel;
    int (*experienceNeeded)(int level);
};

// By the name that ShengChanType, JueSeType and HuoDongType all give it; null for any other name.
const LifeSkill* lifeSkill(const QString& name);

int partyLevelCap(int ownLevel);
// 0 for what is no life skill.
int partyLevel(const QString& skill);

template <SchemaEnum Kind>
int partyLevel(Kind skill)
{
    return partyLevel(enumName(skill));
}

// One level, with the gifts due at it. The lines join the current result.
void raiseLifeSkill(const LifeSkill& skill);
// One point of experience, and perhaps a level with the gifts due at it. The lines join the current result; a hand
// lent to someone else's work says nothing of the point itself.
enum class PointShown { yes, no };
void practiseLifeSkill(const QString& skill, PointShown shown = PointShown::yes);

} // namespace liunian
