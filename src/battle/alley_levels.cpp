/*
 * Fills the alley's levels with opponents drawn near each level's own power, and sets the keeper
 * at the door by difficulty.
 */
#include "battle/alley_levels.h"

#include "life/hero.h"
#include "life/power_windows.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/progression.h"
#include "tables/schema/slots.h"
#include "tables/schema/world.h"

namespace liunian::GameMRX {

void RandomNpc()
{
    for (const auto& level : M_MuRenXiang::FindEntities([](const M_MuRenXiang& row) { return row.f_gongli > 0; })) {
        const auto drawn = drawTemplates(3, PowerWindow::around(level->f_gongli, 0.85f, 1.15f));
        // A short draw leaves the level's three names as they were, so a level is never half
        // replaced.
        if (drawn.size() < 3)
            continue;
        level->f_npc1 = drawn[0]->f_name;
        level->f_npc2 = drawn[1]->f_name;
        level->f_npc3 = drawn[2]->f_name;
    }
    // The door is tested for existence first; below the hard difficulty its keeper stays
    // untouched.
    if (const auto door = M_Area::GetEntity("sss_mrx2"); door && option()->f_diffcult >= Difficult::困难)
        door->f_defaultnpc = "长眉罗汉";
}

} // namespace liunian::GameMRX
