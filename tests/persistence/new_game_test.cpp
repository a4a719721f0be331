/*
 * Starts new lives with DB::InitDB and checks what it makes of the characters: their gear, their
 * strength and, at the hardest difficulty, their types and opponents. The fixture supplies a sword
 * recipe for each grade and characters with a chosen attribute sum. Each test must add its
 * characters and settings before InitDB, whose results are then read from the same rows.
 */
#include "persistence/SaveTest.h"

#include "life/GongLi.h"
#include "life/bag_items.h"
#include "shell/new_game.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/progression.h"
#include "tables/schema/slots.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

class NewGame : public SaveTest {
protected:
    // Each grade gets a recipe and an item of the same name, so a sword can be made at whichever
    // grade InitDB picks.
    NewGame()
    {
        option()->f_gamestarted = false;
        for (const ItemRare grade : enumMembers<ItemRare>()) {
            const auto recipe = M_PeiFang::NewEntity();
            recipe->f_tuzhi = "test sword";
            recipe->f_chanwuname = "test sword " + enumName(grade);
            recipe->f_chanwutype = ItemType::剑;
            recipe->f_chanwurare = grade;
            M_GItem::NewEntity()->f_name = recipe->f_chanwuname;
        }
    }

    static Row<M_Npc> addSwordsman(JueSeType type, int attributeSum)
    {
        const auto npc = M_Npc::NewEntity();
        npc->f_name = "test " + QString::number(npc->Index());
        npc->f_type = type;
        npc->f_lvli = npc->f_gengu = npc->f_tipo = 300;
        // The other three attributes add up to 900, so a sum of 1600 leaves 700 here.
        npc->f_shenfa = attributeSum - 900;
        npc->f_wuqiname = "test sword";
        npc->f_fangjuname = "an armour without a recipe";
        return npc;
    }
};

TEST_F(NewGame, GearFollowsTheAttributesAndAMissingRecipeCostsOnlyThatPiece)
{
    std::vector<std::pair<Row<M_Npc>, int>> expected;
    // The grade rises at 1600, 2200, 2800 and 3400; 1599 and 2199 lie just below a step.
    for (const auto& [sum, grade] :
         std::map<int, int>{{1599, 0}, {1600, 1}, {2199, 1}, {2200, 2}, {2800, 3}, {3400, 4}})
        expected.emplace_back(addSwordsman(JueSeType::龙套, sum), grade);
    const auto armed = addSwordsman(JueSeType::野怪, 1600);
    // A weapon already held must stay, while the one item counted below must still be added.
    armed->f_wq_uid = "own";
    armed->f_otherwuqiname = "test sword 五阶";
    const auto master = addSwordsman(JueSeType::高人, 3000);

    DB::InitDB();

    for (const auto& [npc, grade] : expected) {
        EXPECT_EQ(findGear(npc->f_wq_uid)->f_rare, ItemRare(grade));
        // The armour has no recipe and stays empty, though the sword was made.
        EXPECT_EQ(npc->f_fj_uid, "");
        EXPECT_EQ(npc->f_gongli, GongLi::Count(npc, 1));
    }
    EXPECT_EQ(armed->f_wq_uid, "own");
    EXPECT_EQ(itemsOf(armed->f_name).size(), 1u);
    EXPECT_EQ(master->f_wq_uid, "");
    // The test calls no DB::Save of its own, yet the next run must list the life.
    relaunch();
    EXPECT_TRUE(slot(1)->f_isplaying);
}

TEST_F(NewGame, TheHardestLifeHasNoAloofMastersAndOpensTheAlley)
{
    option()->f_diffcult = Difficult::噩梦;
    const auto master = addSwordsman(JueSeType::高人, 3000);
    // One template, far from every window, must do for all the draws.
    M_NpcGongLi::table().replaceRows({});
    M_NpcGongLi::NewEntity()->f_name = "the only one";

    DB::InitDB();

    // As an ordinary character the former master is given a sword, which the test above denies
    // him.
    EXPECT_EQ(master->f_type, JueSeType::普通);
    EXPECT_TRUE(findGear(master->f_wq_uid));
    EXPECT_EQ(M_Area::GetEntity("sss_mrx2")->f_defaultnpc, "长眉罗汉");
    const auto lacksOpponent = [](const auto& level) { return !M_NpcGongLi::GetEntity(level.f_npc3); };
    EXPECT_EQ(M_MuRenXiang::CountEntities(lacksOpponent), 0);
    EXPECT_EQ(M_VandorDao::CountEntities(lacksOpponent), 0);
}

} // namespace
} // namespace liunian
