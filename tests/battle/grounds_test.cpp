#include "battle/GameBattle.h"
#include "battle/ScenesParam.h"
#include "battle/grounds.h"
#include "dialogue/GameDialogue.h"
#include "encounters/affairs/GameAffair.h"
#include "encounters/affairs/fights/FightAffair.h"
#include "engine/Stage.h"
#include "life/hero.h"
#include "screens/dialogue/DialogPage.h"
#include "staging/lives.h"
#include "staging/talk.h"
#include "support/GameTest.h"
#include "tables/schema/affairs.h"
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
        // A wood of other trees than pines is of its own trees, talked in on the path and fought in on a clearing.
        {"gbzd_xsl", "Scenery/ground/forest_apricot", "Scenery/battle/forest_apricot"},
        {"wds_ywc", "Scenery/ground/drill_terrace", "Scenery/ground/drill_terrace"},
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

// A fight on the map opens its talk on the ground where its character stands, as the district's page would show it,
// and not on the landscape of the whole place.
TEST_F(Grounds, AnAffairTalksOnTheGroundOfItsCharactersDistrict)
{
    const Row<M_Npc> npc = M_Npc::GetEntity("河洛掌柜");
    for (const auto& [district, talk] : {std::pair{"ly_jqg", "ground/forest"},
                                         {"ly_hlkz", "ground/inn"},
                                         {"ly_cj", "place/京师"},
                                         {"", "ground/plain"}}) {
        npc->f_area = district;
        EXPECT_EQ(sceneryAt(npc), talk) << district;
    }
}

// A talk that shows where it takes place holds the fight that breaks out in it there, wherever its people stand: the
// ring raised for a challenge in an inn is fought on as a ring, not on the inn's floor.
TEST_F(Grounds, AFightIsHeldWhereTheTalkThatBeganItSaidItWas)
{
    beginLife({.age = 30});
    hero()->f_gongli = 6000;
    hero()->f_mingsheng = 50;
    ASSERT_TRUE(GameAffair::begin(AffairType::擂台));
    const Row<M_Npc> fighter = M_Npc::GetEntity(M_ShiJian::FindEntity([](const M_ShiJian& affair) {
                                                    return affair.f_affairtype == AffairType::擂台;
                                                })->f_missiontarget);
    ASSERT_NE(sceneryOf(*M_Area::GetEntity(fighter->f_area)), "Scenery/arena");
    GameDialogue::TalkTo(fighter);
    talk::listen();
    EXPECT_EQ(overlay<DialogPage>().scenery(), "Scenery/arena");
    talk::choose("上台");
    EXPECT_EQ(ScenesParam::battleParams()->scenery, "Scenery/arena");

    // Without a picture of its own, or before a place's landscape, the fight keeps to the ground of its foe.
    EXPECT_EQ(fightSceneryBefore(""), "");
    EXPECT_EQ(fightSceneryBefore("Scenery/place/京师"), "");
    EXPECT_EQ(fightSceneryBefore("ground/plain"), "Scenery/battle/野外");
    EXPECT_EQ(fightSceneryBefore("Scenery/ground/hall"), "Scenery/battle/室内");
    EXPECT_EQ(fightSceneryBefore("ground/cart"), "Scenery/ground/cart");
}

} // namespace
} // namespace liunian
