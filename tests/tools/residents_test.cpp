/*
 * Starts a new game under five seeds and counts the residents whose f_gongli falls in each window,
 * expecting at least four every time.
 */
#include "engine/random.h"
#include "persistence/DB.h"
#include "shell/new_game.h"
#include "support/GameTest.h"
#include "tables/schema/characters.h"
#include "tables/schema/life_settings.h"
#include "tables/tables.h"
#include "tools/generators/character_columns.h"

namespace liunian {
namespace {

class Residents : public GameTest {};

// The checker sees residents in average gear, but each life rolls their gear anew.
TEST_F(Residents, StillFillTheErrandWindowsInRolledGear)
{
    // Both ends count, and the last two windows overlap: a resident at 52'000 is counted in both.
    const std::pair<int, int> windows[] = {{200, 900},       {1000, 1800},     {2000, 4000},     {4500, 7000},
                                           {7500, 9500},     {10'000, 15'000}, {16'000, 25'000}, {28'000, 40'000},
                                           {40'000, 55'000}, {50'000, 100'000}};
    for (int seed = 1; seed <= 5; ++seed) {
        // The reset comes first, so that no life builds on the last one's gear, and the seed
        // before InitDB, so that a failure can be repeated.
        tableStore().resetToDesign();
        seedRandom(seed);
        M_Option::GetEntity(0)->f_slotid = 1;
        DB::InitDB();
        for (const auto& window : windows) {
            const int found = M_Npc::CountEntities([&](const M_Npc& npc) {
                return isResident(npc) && npc.f_gongli >= window.first && npc.f_gongli <= window.second;
            });
            EXPECT_GE(found, 4) << "seed " << seed << ", from " << window.first;
        }
    }
}

} // namespace
} // namespace liunian
