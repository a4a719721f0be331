/*
 * Runs the generator steps of NPCXingNangTest directly on the game's tables and reads the
 * resulting rows back. Each test first shapes the rows a step works from (recipes, residents or
 * shop offers), since the steps take no arguments. Both tests that count residents call populate
 * before the step, so that only its cast is measured.
 */
#include "life/bag_items.h"
#include "support/GameTest.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tools/generators/NPCXingNangTest.h"

namespace liunian {
namespace {

class StartingGear : public GameTest {
protected:
    // Replaces the cast by `count` residents.
    static void populate(int count, int attributeSum)
    {
        M_Npc::ForEachEntity([](const Row<M_Npc>& npc) { npc.Delete(); });
        for (int i = 0; i < count; ++i) {
            const Row<M_Npc> npc = M_Npc::NewEntity();
            npc->f_name = QString("resident%1").arg(i);
            npc->f_type = JueSeType::普通;
            npc->f_area = "ly_cj";
            npc->f_lvli = attributeSum;
        }
    }

    static int pillsHeld(const QString& pill)
    {
        return M_XingNang::CountEntities(
            [&](const M_XingNang& row) { return row.f_daojuname == pill && row.f_juesename.startsWith("resident"); });
    }
};

TEST_F(StartingGear, ReadyMadePiecesTakeTheMeansAndAreNotDoubledByASecondRun)
{
    const Row<M_PeiFang> sword = recipeOf("精钢长剑");
    sword->f_attmin = 10;
    sword->f_attmax = 15;
    sword->f_fujiavaluemin = 11;
    sword->f_fujiavaluemax = 16;
    sword->f_guding_shenfa = true;
    // Taken before p3, so an equal count afterwards shows that no row was added to those already
    // there.
    const int rows = M_XingNang::CountEntities();

    NPCXingNangTest::p3();

    EXPECT_EQ(M_XingNang::CountEntities(), rows);
    const Row<M_XingNang> piece = M_XingNang::GetEntity("长剑三阶");
    EXPECT_EQ(findGear(piece->f_uid), piece);
    // The mean of 10 and 15 is 12.5 and gives 12, while that of 11 and 16 is 13.5 and gives 14
    // below. Always rounding halves up, or always cutting them off, would break one of the two.
    EXPECT_EQ(piece->f_att, 12);
    EXPECT_THAT((QList{piece->f_lvli, piece->f_gengu, piece->f_tipo, piece->f_shenfa}),
                testing::ElementsAre(14, 0, 0, 14));

    const Row<M_XingNang> armour = M_XingNang::GetEntity("皮甲三阶");
    EXPECT_GT(armour->f_gengu, 0);
    EXPECT_EQ(armour->f_lvli, 0);
    EXPECT_EQ(M_XingNang::GetEntity("长剑一阶")->f_lvli, 0);
}

TEST_F(StartingGear, EveryResidentGetsASpareWeaponOfItsGradeEvenAfterTheBagRunsOut)
{
    // The sums 3399 and 3400 stand on either side of the step from 四阶 to 五阶.
    for (const auto& [sum, grade] : {std::pair(1599, ItemRare::一阶), {3399, ItemRare::四阶}, {3400, ItemRare::五阶}}) {
        populate(290, sum);
        NPCXingNangTest::p1();

        int spears = 0;
        for (const Row<M_Npc>& npc : M_Npc::FindEntities()) {
            const Row<M_PeiFang> spare = recipeOf(npc->f_otherwuqiname);
            // Asserted, because the lines below dereference the recipe.
            ASSERT_TRUE(spare);
            EXPECT_EQ(spare->f_chanwurare, grade);
            spears += spare->f_chanwutype == ItemType::枪 ? 1 : 0;
        }
        EXPECT_EQ(spears, 90);
    }
}

TEST_F(StartingGear, PillsFollowTheShopsChancesUpToTheHoldersGrade)
{
    populate(1000, 0);
    M_Shop::ForEachEntity([](const Row<M_Shop>& offer) {
        offer->f_chuxianjilv = 0.5f;
        // With all other offers gone, no other shop can add to the counts.
        if (offer->f_juesename != "胡青藤_shop" || (offer->f_daojuname != "金创散" && offer->f_daojuname != "生肌膏"))
            offer.Delete();
    });

    NPCXingNangTest::p2();
    NPCXingNangTest::p2();

    EXPECT_NEAR(pillsHeld("金创散"), 200, 45);
    // It has the same shop and the same chance as the other pill, so chance alone cannot explain a
    // zero among 1000 residents.
    EXPECT_EQ(pillsHeld("生肌膏"), 0);
}

} // namespace
} // namespace liunian
