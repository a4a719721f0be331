/*
 * Upgrades stored keys by granting earned scenarios when the stored version is below 12, then
 * stamps the current version so that the grant is not repeated.
 */
#include "persistence/Version.h"

#include "persistence/global_keys.h"
#include "persistence/shared_lists.h"
#include "tables/schema/progression.h"
#include "tables/schema/slots.h"

#include <map>

namespace liunian::Version {
namespace {

constexpr int firstWithDifficultyUnlocks = 12;

// Grants the scenarios that the difficulties already beaten would have unlocked under today's rules.
void unlockEarnedScenarios()
{
    DB::LoadVDJuBen();
    const int progress = DB::LoadKeyToInt(DBKey::难度);
    const auto earned = M_VandorJuBen::FindEntities([&](const M_VandorJuBen& scenario) {
        // Progress 1 counts only 普通 as beaten, and 2 or more counts 困难 as well; an absent key
        // reads as 0 and grants nothing.
        const bool isBeaten = (scenario.f_difficult == Difficult::普通 && progress > 0) ||
                              (scenario.f_difficult == Difficult::困难 && progress > 1);
        return isBeaten && scenario.f_iscanplay && scenario.f_isdifficultunlock && !scenario.f_isunlock;
    });
    for (const auto& scenario : earned)
        scenario->f_isunlock = true;
    if (!earned.empty())
        DB::SaveVDJuBen();
}

} // namespace

QString Code()
{
    static const std::map<int, QString> dic{{7, "1.0.0"},  {8, "1.0.1"},  {9, "1.0.2"}, {10, "1.0.3"},
                                            {11, "1.0.4"}, {12, "1.0.5"}, {13, "1.0.6"}};
    // at() throws for a number that is not in the map, so raising currentVersion needs an entry
    // here.
    return dic.at(currentVersion);
}

void Check()
{
    if (DB::LoadKeyToInt(DBKey::Version) < firstWithDifficultyUnlocks)
        unlockEarnedScenarios();
    DB::SaveKey(DBKey::Version, currentVersion);
}

} // namespace liunian::Version
