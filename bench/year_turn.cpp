#include "engine/random.h"
#include "life/hero.h"
#include "life/world_update.h"
#include "persistence/DB.h"
#include "shell/new_game.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "year/year.h"

#include <benchmark/benchmark.h>

namespace liunian {
namespace {

// The world update of a grown hero with a full party, on the whole world.
void YearTurn(benchmark::State& state)
{
    seedRandom(1);
    DB::Clear();
    option()->f_slotid = 1;
    DB::InitDB();
    hero()->f_old = 30;
    auto residents =
        M_Npc::FindEntities([](const M_Npc& npc) { return npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty(); });
    residents.resize(std::min<size_t>(residents.size(), 6));
    for (const auto& resident : residents)
        resident->f_isteammate = true;

    for ([[maybe_unused]] auto year : state)
        benchmark::DoNotOptimize(updateWorld());
}

// As many years as a life has, so that the bags fill no further than they do in play.
BENCHMARK(YearTurn)->Unit(benchmark::kMillisecond)->Iterations(60);

} // namespace
} // namespace liunian
