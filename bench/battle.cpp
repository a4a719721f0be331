#include "battle/BattleLayer.h"
#include "staging/sparring.h"

#include <benchmark/benchmark.h>

namespace liunian {
namespace {

// An even three against three, fought automatically to its end with nobody watching.
void Battle(benchmark::State& state)
{
    seedRandom(1);
    const ScenesParam::BattleParams match = matchOf(fightersOfPower(3000, 6), 3);
    BattleView nobody;

    for ([[maybe_unused]] auto round : state) {
        BattleLayer fight(match, normalField, nobody);
        fight.setAuto(true);
        fight.start();
        Clock::drain(3600);
        if (fight.phase() != BattlePhase::GameOver)
            state.SkipWithError("The fight did not end");
    }
}

BENCHMARK(Battle)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace liunian
