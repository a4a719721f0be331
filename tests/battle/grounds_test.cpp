#include "battle/GameBattle.h"
#include "battle/ScenesParam.h"
#include "battle/grounds.h"
#include "staging/lives.h"
#include "support/GameTest.h"
#include "tables/schema/characters.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

class Grounds : public GameTest {
protected:
    Grounds() { beginLife(); }
};

// A talk stands on the ground of its place; the ring on a hall's floor and the clearing trodden out of a wood or a
// bank are for fights.
TEST_F(Grounds, ATalkStandsOnItsPlaceAndAFightOnItsRing)
{
    const struct {
        const char* district;
        const char* talk;
        const char* fight;
    } cases[] = {
        {"ly_wg", "Scenery/ground/hall", "Scenery/battle/室内"},
        {"ly_jqg", "Scenery/ground/forest", "Scenery/battle/forest"},
        {"ly_fld", "Scenery/ground/river", "Scenery/battle/river"},
        {"hmy_sm", "Scenery/ground/ghost_road", "Scenery/battle/ghost_road"},
        {"hmy_sy", "Scenery/ground/ghost_road", "Scenery/battle/ghost_road"},
        {"gbzd_zst", "Scenery/ground/bandit", "Scenery/ground/bandit"},
        {"dl_zhg", "Scenery/ground/den", "Scenery/ground/den"},
    };
    for (const auto& [district, talk, fight] : cases) {
        const Row<M_Area> area = M_Area::GetEntity(QString(district));
        EXPECT_EQ(sceneryOf(*area), talk) << district;
        const Row<M_Npc> local = M_Npc::GetEntity("河洛掌柜");
        local->f_area = area->f_name;
        GameBattle::Quest_1v1(local, "比试");
        EXPECT_EQ(ScenesParam::battleParams()->scenery, fight) << district;
    }
}

} // namespace
} // namespace liunian
