/*
 * Puts gear, pills, manuals, drawings and item descriptions through their rules on the hero that
 * the fixture provides. A case first sets the table rows it depends on, then acts through equip,
 * useItem or the bag page, and last reads the hero's fields, the bag and the reported messages.
 * Designs and recipes are changed in place through row handles, so what a case writes there is
 * what the later calls read. The description cases compare the needs and desc entries that
 * itemDetail returns, colour tags included.
 */
#include "economy/EconomyTest.h"
#include "economy/equipment.h"
#include "economy/item_cell.h"
#include "economy/item_description.h"
#include "economy/item_use.h"
#include "engine/rich_text.h"
#include "life/bag_items.h"
#include "screens/economy/ItemDetailWindow.h"
#include "screens/economy/XingNangPage.h"
#include "shell/GamePage.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"

namespace liunian {
namespace {

using Bag = EconomyTest;

// The bonus is set on the carried piece and not on its design, so swords of one design can differ
// in strength.
Row<M_XingNang> swordOfStrength(int bonus)
{
    const auto sword = giveGear(ItemType::剑);
    sword->f_lvli = bonus;
    return sword;
}

// Two of the new item go into the bag, so a case can use one up and then watch the second being
// refused and kept.
Row<M_XingNang> pillThat(UseType use, float amount, const QString& target = {})
{
    const auto pill = M_GItem::NewEntity();
    pill->f_name = pill->f_chnname = enumName(use) + "丸";
    pill->f_type = ItemType::丹药;
    pill->f_usetype = use;
    pill->f_usevalue = amount;
    pill->f_usestring = target;
    return giveItem(pill, 2);
}

TEST_F(Bag, BothWeaponSetsAddToTheRunningSumsAndLeaveOtherBonusesAlone)
{
    hero()->f_lvli_plus = 100;
    const auto first = swordOfStrength(5);
    // The engraved bonus counts along with the sword's own: this piece is worth 5 + 2 = 7.
    first->f_mingke_lvli = 2;
    equip(first);
    selectWeaponSet(1);
    // A negative bonus shows that a replaced piece is undone by its own value: 107 - 4 = 103, then
    // 103 + 4 + 10 = 117.
    equip(swordOfStrength(-4));
    const auto second = swordOfStrength(10);
    equip(second);
    EXPECT_EQ(hero()->f_lvli_plus, 117);
    EXPECT_EQ(bagItems(BagTab::Equipment).size(), 1u);

    takeOff(first);
    // Taking off a piece that is no longer worn must change nothing: 117 - 7 = 110, and not 103.
    takeOff(first);
    EXPECT_EQ(hero()->f_lvli_plus, 110);
    EXPECT_EQ(hero()->f_wq1_uid, "");
    EXPECT_EQ(wornWeapon(1), second);
}

TEST_F(Bag, ThePageRefusesAPieceWithEveryReasonAndCountsTheWornBonus)
{
    const auto sword = swordOfStrength(0);
    M_GItem& design = *designOf(*sword);
    // Strength is asked for at 5 above the hero's total and the sword skill at 1 above his own, so
    // both reasons have to appear together.
    design.f_xianzhi_lvli = hero()->f_lvli + hero()->f_lvli_plus + 5;
    design.f_xianzhi_jingtong = hero()->f_daojian + 1;
    GamePage::ShowXingNang();
    const auto tryOn = [] {
        findScreen<XingNangPage>()->showXingNangItem(0);
        findScreen<ItemDetailWindow>()->shiyong();
    };
    tryOn();
    EXPECT_TRUE(reports("膂力不足，无法装备。") && reports("刀剑精通未达要求，无法装备。"));
    EXPECT_FALSE(sword->f_iseuipped);

    ++hero()->f_daojian;
    // This sword supplies exactly the missing 5. The need is therefore judged with the old weapon
    // still on, although the swap takes that bonus away again.
    const auto worn = swordOfStrength(5);
    equip(worn);
    tryOn();
    EXPECT_EQ(wornWeapon(0), sword);
    EXPECT_THAT(findScreen<XingNangPage>()->items(), testing::ElementsAre(worn));
}

TEST_F(Bag, PillsStopAtTheirCapsAndARefusedOneIsKept)
{
    // A pill of 10 that reports 5 years puts the cap at 120.
    hero()->f_maxold = 115;
    const auto elixir = pillThat(UseType::延长寿命, 10);
    EXPECT_TRUE(useItem(elixir) && reports("延长了 5 年寿命"));
    EXPECT_TRUE(!useItem(elixir) && reports("寿命已达最大值"));
    EXPECT_EQ(elixir->f_qty, 1);

    // Strength has room for 1 before it stops at 999, yet the message tells the pill's full 2.5.
    hero()->f_lvli = 998;
    const auto tonic = pillThat(UseType::提升属性, 2.5f);
    const auto allowance = M_DanYaoCount::NewEntity();
    allowance->f_danyaoname = tonic->f_daojuname;
    // One dose is left, so the second use fails on this count while a pill is still in the bag.
    allowance->f_current = 1;
    EXPECT_TRUE(useItem(tonic) && reports("膂力 +2.5"));
    EXPECT_EQ(hero()->f_lvli, 999);
    EXPECT_EQ(hero()->f_shenfa, 252);
    EXPECT_TRUE(!useItem(tonic) && reports("服用次数已达上限"));

    EXPECT_TRUE(!useItem(pillThat(UseType::回复行动力, 3)) && reports("当前行动力已满"));
    EXPECT_TRUE(!useItem(pillThat(UseType::治愈新的内伤, 1)) && reports("身上没有新的内伤，无需服用"));
}

TEST_F(Bag, ManualsAreReadInOrderAndALaterVolumeNeedsNoFreePlace)
{
    // Finds a manual that continues another one: its f_usevalue3 equals the f_usevalue of the
    // earlier volume, and both share the same f_usestring.
    const auto later =
        M_GItem::FindEntity([](const M_GItem& item) { return item.f_usevalue3 > 0 && item.f_xianzhi_jingtong > 0; });
    const auto earlier = M_GItem::FindEntity([&](const M_GItem& item) {
        return item.f_usestring == later->f_usestring && item.f_usevalue == later->f_usevalue3;
    });
    M_ZhuJue& zhuJue = *hero();
    // High attributes and skills keep other needs from being the reason for a refusal, which
    // leaves the reading order and the number of arts.
    zhuJue.f_lvli = zhuJue.f_gengu = zhuJue.f_tipo = zhuJue.f_shenfa = 999;
    zhuJue.f_wuxuexiuwei = zhuJue.f_quanzhang = zhuJue.f_daojian = zhuJue.f_qiangbang = zhuJue.f_anqi =
        zhuJue.f_neigong = 100;
    zhuJue.f_maxwugongqty = int(heroArts().size());

    const auto volume = giveItem(later);
    EXPECT_TRUE(!useItem(volume) && reports("必须先修习" + earlier->f_chnname) && reports("武功数量已到达上限"));
    // The single place gained goes to the earlier volume. The later one is then read with the list
    // full again, because it raises the art that is already there.
    ++zhuJue.f_maxwugongqty;
    ASSERT_TRUE(useItem(giveItem(earlier)));
    EXPECT_TRUE(reports("学会了武功 " + earlier->f_chnname));
    EXPECT_EQ(heroArts().back()->f_maxlv, int(earlier->f_usevalue));
    ASSERT_TRUE(useItem(volume));
    EXPECT_EQ(heroArts().back()->f_maxlv, int(later->f_usevalue));
    EXPECT_EQ(zhuJue.f_wuxuexiuwei, 100);
    EXPECT_TRUE(heroItems().empty());
}

TEST_F(Bag, ADrawingTeachesEveryRecipeThatNamesItAndNoOther)
{
    const auto unknown = [] { return M_PeiFang::FindEntities([](const M_PeiFang& row) { return !row.f_islearned; }); };
    const auto drawing = someItem(ItemType::图纸, ItemRare::三阶);
    // All recipes are pointed elsewhere first, so that the two chosen below are the ones that name
    // the drawing. They are the first and the last unlearned rows, which a search stopping at its
    // first match would not both reach.
    M_PeiFang::ForEachEntity([](M_PeiFang& recipe) { recipe.f_tuzhi = "另一张"; });
    const Rows<M_PeiFang> before = unknown();
    before.front()->f_tuzhi = before.back()->f_tuzhi = drawing->f_usestring;

    const auto own = giveItem(drawing);
    ASSERT_TRUE(isUsable(*own) && useItem(own));
    EXPECT_EQ(unknown(), Rows<M_PeiFang>(before.begin() + 1, before.end() - 1));
    EXPECT_TRUE(reports("学会了「" + M_GItem::GetEntity(before.back()->f_chanwuname)->f_chnname + "」的制作方法"));
    // The handle turns false once its row is gone, which shows that the drawing was used up.
    EXPECT_FALSE(own);
}

TEST_F(Bag, ADescriptionSkipsZeroesAndEveryRecipeHasOne)
{
    const auto armour = giveGear(ItemType::防具);
    armour->f_att = 0;
    armour->f_def = -3;
    const QString text = toPlainText(itemDetail(*armour, Verbosity::Full)["desc"].toString());
    EXPECT_TRUE(text.contains("防御   -3"));
    EXPECT_FALSE(text.contains("攻击") || text.contains("长度"));

    M_PeiFang::ForEachEntity([](const M_PeiFang& recipe) {
        EXPECT_NE(toPlainText(itemDetail(recipe, Verbosity::Brief)["desc"].toString()), "") << recipe.Index();
    });
}

TEST_F(Bag, PlainWordsAndMetNeedsAreGreyBrownAndTheIndentStandsOutsideTheirColour)
{
    const auto sword = giveGear(ItemType::剑);
    const auto design = M_GItem::GetEntity(sword->f_daojuname);
    // A need of 0 gets no line, so the text expected below is the heading and one need.
    design->f_xianzhi_lvli = design->f_xianzhi_gengu = design->f_xianzhi_tipo = design->f_xianzhi_shenfa = 0;
    design->f_xianzhi_jingtong = 0;
    hero()->f_wuxuexiuwei = 50;
    const QString heading = "<color=#3F1000>装备需求</color>\n    ";
    // The hero has 50: a need of 50 counts as met, and 51 is the first that takes the other
    // colour.
    for (const auto& [needed, colour] : {std::pair{50, "#8e735e"}, {51, "#9b4048"}}) {
        design->f_xianzhi_xiuwei = needed;
        EXPECT_EQ(itemDetail(*sword, Verbosity::Full)["needs"].toString(),
                  heading + "<color=" + colour + QString(">♦︎ 武学修为达到%1</color>").arg(needed));
    }
    const QString desc = itemDetail(*sword, Verbosity::Full)["desc"].toString();
    // In the description the indent lies inside the colour tag, while in the needs above it comes
    // before the tag.
    EXPECT_TRUE(desc.contains("<color=#8e735e>    ♦︎ 重量：") &&
                desc.contains("<color=#8e735e>    ♦︎ 长度："));
    EXPECT_TRUE(itemDetail(*sword, Verbosity::Brief)["needs"].toString().startsWith("<color=#71553f>装备需求"));

    const auto brew = M_PeiFang::FindEntity([](const M_PeiFang& recipe) { return !isZhuangBei(recipe.f_chanwutype); });
    ASSERT_TRUE(brew);
    const auto product = M_GItem::GetEntity(brew->f_chanwuname);
    product->f_xianzhi_xiuwei = 1;
    const QVariantMap detail = itemDetail(*brew, Verbosity::Full);
    EXPECT_TRUE(detail["needs"].toString().startsWith("<color=#71553f>使用需求</color>"));
    EXPECT_TRUE(detail["desc"].toString().startsWith("<color=#8e735e>" + product->f_desc));
    EXPECT_EQ(itemDetail(*product)["desc"].toString(), "<color=#8e735e>" + product->f_desc + "</color>");
}

} // namespace
} // namespace liunian
