/*
 * Picks residents by power, splits them into two sides and enters a battle with them through the
 * shared slots of ScenesParam.
 */
#include "staging/sparring.h"

#include "engine/Clock.h"
#include "screens/shell/LoadScene.h"
#include "tables/schema/characters.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {

std::vector<JueSe> fightersOfPower(int gongli, int count)
{
    const auto residents = M_Npc::FindEntities(
        [](const M_Npc& npc) { return npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty(); },
        [&](const M_Npc& a, const M_Npc& b) { return std::abs(a.f_gongli - gongli) < std::abs(b.f_gongli - gongli); });
    // There must be at least `count` residents. For power 1000, one of 950 comes before one of
    // 1100.
    return {residents.begin(), residents.begin() + count};
}

ScenesParam::BattleParams matchOf(const std::vector<JueSe>& fighters, int sideSize, BattleBackGround ground)
{
    const auto firstFoe = fighters.begin() + sideSize;
    // With five fighters and a side of two, fighter 0 leads fighter 1 against fighters 2 to 4.
    return {fighters.front(), {fighters.begin() + 1, firstFoe}, {firstFoe, fighters.end()}, ground};
}

void enterFight(const ScenesParam::BattleParams& params, Scene scene)
{
    // Both slots are filled before the load, which enters the scene at once.
    ScenesParam::battleParams() = params;
    ScenesParam::battleInfo().emplace(BattleType::剧情, nullptr);
    LoadScene::LoadAtOnce(scene);
    Clock::advance(0);
}

} // namespace liunian
