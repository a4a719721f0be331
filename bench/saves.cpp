// Saving follows nearly every tap, so it is measured late in a life, when the tables are fullest. The game's thread
// only takes the rows; the writing thread seals them and writes the files.
#include "engine/files.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "life/character_growth.h"
#include "life/hero.h"
#include "persistence/DB.h"
#include "persistence/key_file.h"
#include "shell/new_game.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"
#include "tables/tables.h"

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

// What a save writes, and what the saves of a careful life of sixty years write, at about eighteen a year.
void countBytes(benchmark::State& state, qint64 before)
{
    state.counters["bytes"] = double(bytesWritten() - before) / double(state.iterations());
    state.counters["bytesPerLife"] = state.counters["bytes"] * 18 * 60;
}

// The whole save, until both files are on the disk.
void Save(benchmark::State& state)
{
    liveToOldAge();
    DB::finishSaving();
    const qint64 before = bytesWritten();
    for ([[maybe_unused]] auto _ : state) {
        ++hero()->f_gongli; // The slot's summary changes, so the key file is written too.
        if (!DB::Save() || !DB::finishSaving())
            state.SkipWithError("the save failed");
    }
    countBytes(state, before);
}

// What the game's thread spends on a save; the writing thread has done the last one, as it has between taps.
void SaveOnGameThread(benchmark::State& state)
{
    liveToOldAge();
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        DB::finishSaving();
        ++hero()->f_gongli;
        state.ResumeTiming();
        if (!DB::Save())
            state.SkipWithError("the save failed");
    }
    DB::finishSaving();
}

// The same after a year has gone by, which changes rows all over the world.
void SaveOnGameThreadAfterAYear(benchmark::State& state)
{
    liveToOldAge();
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        DB::finishSaving();
        growCharacters();
        state.ResumeTiming();
        if (!DB::Save())
            state.SkipWithError("the save failed");
    }
    DB::finishSaving();
}

// What the disk alone takes of a save: writing, syncing and renaming the same two files, whole.
void SaveFloor(benchmark::State& state)
{
    liveToOldAge();
    DB::finishSaving();
    const QByteArray snapshot = tableStore().snapshot();
    QByteArray keys;
    if (!readFile(DB::keyFilePath(), keys))
        state.SkipWithError("there is no key file");
    const qint64 before = bytesWritten();
    for ([[maybe_unused]] auto _ : state) {
        if (!replaceFile(dataPath("floor-slot"), snapshot) || !replaceFile(dataPath("floor-keys"), keys))
            state.SkipWithError("the write failed");
    }
    countBytes(state, before);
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
BENCHMARK(SaveOnGameThread)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveOnGameThreadAfterAYear)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SaveFloor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Load)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(NewGame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace liunian
