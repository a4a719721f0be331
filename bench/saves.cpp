// Saving is synchronous and follows nearly every tap, so it is measured late in a life, when the tables are fullest.
#include "engine/files.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "life/character_growth.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "persistence/key_file.h"
#include "shell/new_game.h"

#include <benchmark/benchmark.h>

namespace liunian {
namespace {

constexpr int slotid = 1;

void chooseEmptySlot()
{
    seedRandom(1);
    DB::Clear();
    option()->f_slotid = slotid;
}

// Sixty years of everyone's purchases, and a hero who has hoarded one of everything.
void liveToOldAge()
{
    chooseEmptySlot();
    DB::InitDB();
    for (; hero()->f_old < 70; ++hero()->f_old)
        growCharacters();
    for (const auto& item : M_GItem::FindEntities())
        CreateXingNang(item, heroKey, 1);
    DB::Save();
}

void Save(benchmark::State& state)
{
    liveToOldAge();
    for ([[maybe_unused]] auto _ : state) {
        ++hero()->f_gongli; // The slot's summary changes, so the key file is written too.
        if (!DB::Save())
            state.SkipWithError("the save failed");
    }
    state.counters["bytes"] = double(tableStore().snapshot().size());
}

// What the disk alone takes of a save: writing, syncing and renaming the same two files.
void SaveFloor(benchmark::State& state)
{
    liveToOldAge();
    const QByteArray snapshot = tableStore().snapshot();
    QByteArray keys;
    if (!readFile(DB::keyFilePath(), keys))
        state.SkipWithError("there is no key file");
    for ([[maybe_unused]] auto _ : state) {
        if (!replaceFile(dataPath("floor-slot"), snapshot) || !replaceFile(dataPath("floor-keys"), keys))
            state.SkipWithError("the write failed");
    }
}

void Load(benchmark::State& state)
{
    liveToOldAge();
    for ([[maybe_unused]] auto _ : state) {
        if (!DB::Load(slotid))
            state.SkipWithError("the load failed");
    }
}

void NewGame(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        chooseEmptySlot();
        DB::InitDB();
    }
}

BENCHMARK(Save)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Load)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(NewGame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace liunian
