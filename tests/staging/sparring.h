// Fights set up directly, without anyone asking for them: for the tests, the tour and the benchmark of the fight
// itself.
#pragma once

#include "battle/ScenesParam.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {

// So many different residents, those nearest to that power first.
std::vector<JueSe> fightersOfPower(int gongli, int count);

// The first of the fighters leads `sideSize - 1` teammates against all the rest.
ScenesParam::BattleParams matchOf(const std::vector<JueSe>& fighters, int sideSize,
                                  BattleBackGround ground = BattleBackGround::野外);

// Enters the scene of that fight at once. Its result goes nowhere.
void enterFight(const ScenesParam::BattleParams& params, Scene scene = Scene::BattleScene);

} // namespace liunian
