#include "staging/fights.h"

#include "engine/Stage.h"
#include "engine/log.h"
#include "screens/battle/BattleResult.h"
#include "screens/battle/BattleScene.h"
#include "screens/battle/ChuZhanWindow.h"
#include "screens/shell/LoadScene.h"

namespace liunian::fights {
namespace {

// Two fighters who heal faster than they hurt would go on for ever. A player would skip.
constexpr double longestFight = 3600;

void awaitScene()
{
    if (auto* companions = findScreen<ChuZhanWindow>())
        companions->ChuZhan();
    while (LoadScene::isCovering() && Clock::step()) {
    }
}

template <class Decide>
bool fightOut(Decide decide)
{
    awaitScene();
    auto* scene = findScreen<BattleScene>();
    if (!scene) {
        logError("No fight is pending");
        return false;
    }
    decide(scene->fight());
    BattleResult& result = *findScreen<BattleResult>();
    const bool isWin = result.isWin();
    result.exitBattle();
    // No further than the main scene, even if the result asks for the next fight at once.
    while (findScreen<BattleScene>() && Clock::step()) {
    }
    return isWin;
}

} // namespace

bool isPending()
{
    return findScreen<BattleScene>() || findScreen<ChuZhanWindow>() ||
           (ScenesParam::battleInfo() && LoadScene::isCovering());
}

bool play()
{
    return fightOut([](BattleLayer& fight) {
        fight.setAuto(true);
        Clock::drain(longestFight);
        fight.tiaoGuo();
    });
}

bool skip()
{
    return fightOut([](BattleLayer& fight) { fight.tiaoGuo(); });
}

void win()
{
    fightOut([](BattleLayer& fight) { fight.finish(true); });
}

void lose()
{
    fightOut([](BattleLayer& fight) { fight.finish(false); });
}

} // namespace liunian::fights
