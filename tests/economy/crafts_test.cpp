/*
 * Checks what the party can make and what the making costs: levels, pill yields, forging, brewing
 * in the furnace window and engraving. Produce and engrave are called with too little first and
 * with enough afterwards, so a case sees both that a refusal leaves stock and action points alone
 * and that a success takes exactly its price. Random parts are pinned through the tables, by
 * setting the luck row or by making the lowest and highest bonus equal. Materials are counted in
 * pieces, whether they lie in one row or in several.
 */
#include "economy/EconomyTest.h"
#include "economy/bag.h"
#include "economy/engraving.h"
#include "economy/equipment.h"
#include "economy/life_skills.h"
#include "economy/materials.h"
#include "economy/production.h"
#include "engine/rich_text.h"
#include "frame/GameWindow.h"
#include "screens/economy/ShengchanWindow.h"
#include "screens/shell/ResultToast.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

using Crafts = EconomyTest;

TEST_F(Crafts, CompanionsRaiseThePartyLevelOnlyToTheHerosCap)
{
    const auto companion = M_Npc::GetEntity("祝铁山");
    companion->f_isteammate = true;
    // For forging the hero has 0 and the companion's 5 is cut down to a total of 2. For mining the
    // hero's own 2 leaves room for all of it: 2 + 5 = 7.
    companion->f_duanzao = companion->f_wakuang = 5;
    hero()->f_duanzao = 0;
    hero()->f_wakuang = 2;
    EXPECT_EQ(partyLevel(ShengChanType::锻造), 2);
    EXPECT_EQ(partyLevel(JueSeType::挖矿), 7);
    EXPECT_EQ(partyLevel(ShengChanType::无), 0);
}

TEST_F(Crafts, GoodWorkYieldsMorePills)
{
    // The best result adds the good one's extra twice: 10 + 4 = 14 and 10 + 8 = 18. Small batches
    // still gain a whole pill, so 1 becomes 2 and then 3.
    for (const auto& [usual, level, good, best] : {std::tuple{10, 20, 14, 18}, {1, 20, 2, 3}, {6, 4, 7, 8}}) {
        EXPECT_EQ(pillYield(usual, level, ShengChanResultType::成功), good);
        EXPECT_EQ(pillYield(usual, level, ShengChanResultType::大成功), best);
    }
}

TEST_F(Crafts, ForgingTakesPiecesAcrossRowsAndARefusalChangesNothing)
{
    const auto recipe = M_PeiFang::FindEntity([](const M_PeiFang& row) { return row.f_chanwutype == ItemType::刀; });
    // Each sword is given separately, so the recipe's 3 pieces have to be gathered from more than
    // one row.
    for (int i = 0; i < 4; ++i)
        recipe->f_cailiao1 = giveGear(ItemType::剑)->f_daojuname;
    recipe->f_cailiao1qty = 3;
    recipe->f_cailiao2 = recipe->f_cailiao3 = QString();
    hero()->f_duanzao = hero()->f_duanzao_exp = hero()->f_xingdongli = 0;
    // The reference stays tied to the table row, so the check after the forging sees what produce
    // wrote there.
    int& luck = M_ShengChanRandom::GetEntity(0)->f_duanzao = 200;

    recipe->f_needlv = 1;
    EXPECT_TRUE(!produce(recipe) && reports("队伍累计生产等级不足！"));
    recipe->f_needlv = 0;
    EXPECT_TRUE(!produce(recipe) && reports("行动力不足"));
    // Both refusals came before anything was taken, so all 4 swords remain.
    EXPECT_EQ(materialsOf(*recipe).front().stock(), 4);

    hero()->f_xingdongli = 2;
    EXPECT_TRUE(produce(recipe) && reports("天工造物！！") && reports("锻造技能等级上升到了1级"));
    // The great success uses up 50 of the luck, from 200 to 150.
    EXPECT_EQ(luck, 150);
    EXPECT_EQ(materialsOf(*recipe).front().stock(), 1);
    // One sword is left where 3 are needed. This attempt fails and costs no action point, so 1 of
    // the 2 remains.
    EXPECT_FALSE(produce(recipe));
    EXPECT_EQ(hero()->f_xingdongli, 1);
}

// The furnace fills the screen with recipes and materials to tap: what a brew came to stands in the window, where the
// recipe's description stood, until another recipe is chosen, and no notice is raised over it.
TEST_F(Crafts, TheFurnaceTellsWhatABrewCameToInItsOwnPlace)
{
    // With 9 of each material in the bag, the first recipe listed can be started, whichever it is.
    M_GItem::ForEachEntity([](const Row<M_GItem>& item) {
        if (bagTabOf(item->f_type) == BagTab::Materials)
            giveItem(item, 9);
    });
    hero()->f_xingdongli = 3;
    GameWindow::Show<ShengchanWindow>(ShengChanType::炼丹);
    auto& furnace = *findScreen<ShengchanWindow>();
    ASSERT_GE(furnace.recipes().size(), 2);
    furnace.xuanzetuzhi(0);
    ASSERT_TRUE(furnace.canStart());
    furnace.shengchan();
    const QVariantList made = furnace.property("made").toList();
    ASSERT_FALSE(made.isEmpty());
    EXPECT_TRUE(made.front().toMap().value("text").toString().startsWith("获得了「"));
    EXPECT_EQ(made.front().toMap().value("tone"), "GOOD");
    EXPECT_TRUE(overlay<ResultToast>().lines().isEmpty());
    furnace.xuanzetuzhi(1);
    EXPECT_TRUE(furnace.property("made").toList().isEmpty());
}

TEST_F(Crafts, EngravingReplacesWornBonusesAndShowsTheNameAsTyped)
{
    const auto sword = giveGear(ItemType::剑, ItemRare::五阶);
    sword->f_mingke_lvli = 30;
    equip(sword);
    const int before = hero()->f_lvli_plus;
    M_GMingKe& inscription = *M_GMingKe::GetEntity("拔山");
    // Equal limits take the chance out of the bonus: each of the two attributes gains 7.
    inscription.f_fujiavaluemin = inscription.f_fujiavaluemax = 7;
    inscription.f_fujiaqty = 2;
    // The piece is passed along with the inscription so that it is not counted among its own
    // materials.
    for (const Material& material : materialsOf(inscription, sword))
        giveItem(material.item, material.needed);

    // Too short, too long and a forbidden sign: one character, eight characters and an asterisk
    // are refused, before any material is spent.
    for (const char* name : {"孤", "一二三四五六七八", "星*星"})
        EXPECT_TRUE(!engrave(sword, inscription, name) && reports("不合礼数")) << name;
    ASSERT_TRUE(engrave(sword, inscription, "<b>秋水"));
    // The stored name is rich text. Reading it back as plain text must give the typed tag as
    // letters and not as formatting.
    EXPECT_EQ(toPlainText(sword->f_showname), "<b>秋水");
    // The worn sword's old 30 leaves the hero's sum as the new 7 enters it, without the sword
    // being taken off.
    EXPECT_EQ(hero()->f_lvli_plus, before - 30 + 7);
    EXPECT_EQ(sword->f_mingke_gengu + sword->f_mingke_tipo + sword->f_mingke_shenfa, 7);
    EXPECT_THAT(heroItems(), testing::ElementsAre(sword));
}

TEST_F(Crafts, APieceIsNotItsOwnMaterial)
{
    const auto sword = giveGear(ItemType::剑, ItemRare::五阶);
    M_GMingKe& inscription = *M_GMingKe::NewEntity();
    // The material is the sword's own design, so a count by design alone would find the piece that
    // is being engraved.
    inscription.f_cailiao1 = sword->f_daojuname;
    inscription.f_cailiao1qty = 1;
    EXPECT_FALSE(engrave(sword, inscription, "秋水"));
    giveGear(ItemType::剑, ItemRare::五阶);
    EXPECT_TRUE(engrave(sword, inscription, "秋水"));
    // The spare was consumed and the engraved sword stayed.
    EXPECT_THAT(heroItems(), testing::ElementsAre(sword));
}

} // namespace
} // namespace liunian
