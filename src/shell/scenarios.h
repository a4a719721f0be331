// The hero mode, in which the player takes over one of the preset heroes.
#pragma once

#include "tables/schema/names.h"
#include "tables/schema/progression.h"

namespace liunian {

inline Row<M_VandorJuBen> scenarioOf(GameZhuJue zhuJue)
{
    return M_VandorJuBen::FindEntity([=](const M_VandorJuBen& scenario) { return scenario.f_zhujue == zhuJue; });
}

// The mode opens with its first scenario.
bool isHeroModeUnlocked();

// What the roster lists, in its order, with the marks of unlocks and clears brought up to date.
Rows<M_VandorJuBen> listedScenarios();
QString unlockConditionOf(const M_VandorJuBen& scenario);
// Whether the game has the hero's chain of quests. Without it the life is free, and cannot be cleared.
bool hasStory(const M_VandorJuBen& scenario);

// Makes the scenario's hero and world in the prepared tables, and saves them.
void setUpScenario(const M_VandorJuBen& scenario);

} // namespace liunian
