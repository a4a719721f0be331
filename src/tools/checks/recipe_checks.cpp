// What the game relies on in the recipes, the blueprints that teach them, and the inscriptions.

#include "life/bag_items.h"
#include "tables/schema/belongings.h"
#include "tables/schema/items.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/world.h"
#include "tools/checks/goods.h"
#include "tools/generators/NPCXingNangTest.h"

#include <QSet>

namespace liunian {
namespace {

using enum ItemType;
using enum ItemRare;

// Recipes and inscriptions have the same three material slots. Only the first is required.
template <class T>
void checkMaterials(Checker& check, const T& row)
{
    // Each slot carries its own column name, so one loop can report a fault against the right
    // column, and the quantity's column is that name with "qty" added, as in cailiao2qty.
    const std::tuple<QString, QString, int> materials[] = {{"cailiao1", row.f_cailiao1, row.f_cailiao1qty},
                                                           {"cailiao2", row.f_cailiao2, row.f_cailiao2qty},
                                                           {"cailiao3", row.f_cailiao3, row.f_cailiao3qty}};
    // The loop below skips empty slots, so the required first one has to be tested apart from it.
    // A gap is allowed: slots 1 and 3 filled with slot 2 empty pass.
    check.expect(!row.f_cailiao1.isEmpty(), row, "cailiao1", "is empty");
    QSet<QString> seen;
    for (const auto& [column, key, qty] : materials) {
        if (key.isEmpty())
            continue;
        // The lambdas below use this plain reference because key is a structured binding, which
        // not every compiler lets a lambda capture.
        const QString& material = key;
        // One source is enough, and the shops are searched only when no gathering row yields the
        // material. A material that can only be crafted counts as unobtainable here.
        const bool isObtainable =
            M_CaiJi::FindEntity([&](const M_CaiJi& yield) { return yield.f_itemname == material; }) ||
            M_Shop::FindEntity([&](const M_Shop& offer) { return offer.f_daojuname == material; });
        check.expect(isObtainable, row, column, "is neither gathered nor sold");
        // The set starts empty for each row, so sharing a material between rows is fine. With A,
        // A, B in the slots, only cailiao2 is reported.
        check.expect(!seen.contains(key), row, column, "repeats an earlier material");
        check.expect(qty > 0, row, column + "qty", "is not positive");
        seen.insert(key);
    }
}

// Finds the blueprint item through the drawing key that the item and the recipe share, not through
// either one's name. The result tests false when no such item exists.
Row<M_GItem> blueprintOf(const QString& drawing)
{
    return M_GItem::FindEntity([&](const M_GItem& item) { return item.f_type == 图纸 && item.f_usestring == drawing; });
}

void checkRecipe(Checker& check, const M_PeiFang& recipe)
{
    copiesItem(check, recipe, "chanwuname", recipe.f_chanwuname, recipe.f_chanwutype, recipe.f_chanwurare);
    // The lookup by product yields a single row. When two recipes make the same product, it can
    // match only one of them, and the other is reported here.
    check.expect(recipeOf(recipe.f_chanwuname) == recipe.handle(), recipe, "chanwuname", "has an earlier recipe");
    check.expect(recipe.f_chanwuqty > 0, recipe, "chanwuqty", "is not positive");
    // The limit is inclusive: 4 passes and 5 is reported. The lower bound of the same pair goes to
    // isRange further down.
    check.expect(recipe.f_fujiaqtymax <= 4, recipe, "fujiaqtymax", "there are only four attributes");
    check.expect(recipe.f_needlv <= 20, recipe, "needlv", "no party reaches this level");
    checkMaterials(check, recipe);
    isRange(check, recipe, "attmin", recipe.f_attmin, recipe.f_attmax);
    isRange(check, recipe, "defmin", recipe.f_defmin, recipe.f_defmax);
    isRange(check, recipe, "hpmin", recipe.f_hpmin, recipe.f_hpmax);
    isRange(check, recipe, "weightmin", recipe.f_weightmin, recipe.f_weightmax);
    isRange(check, recipe, "lengthmin", recipe.f_lengthmin, recipe.f_lengthmax);
    isRange(check, recipe, "fujiaqtymin", recipe.f_fujiaqtymin, recipe.f_fujiaqtymax);
    isRange(check, recipe, "fujiavaluemin", recipe.f_fujiavaluemin, recipe.f_fujiavaluemax);
    // checkMaterials leaves the second slot optional for everyone, so the stricter rule for gear
    // has to stand here.
    if (isZhuangBei(recipe.f_chanwutype))
        check.expect(!recipe.f_cailiao2.isEmpty(), recipe, "cailiao2", "a commissioned smith asks for it");
    // A recipe known from the start needs no blueprint, nor does one that is neither basic nor for
    // sale. An unlearned recipe with f_canbuy set, whose f_tuzhi matches no blueprint item, is
    // reported.
    if (!recipe.f_islearned && (recipe.f_isbasic || recipe.f_canbuy))
        check.expect(bool(blueprintOf(recipe.f_tuzhi)), recipe, "tuzhi", "no blueprint teaches it");
}

const ContentCheck recipes([](Checker& check) {
    check.namesAreUnique<M_PeiFang>();
    M_PeiFang::ForEachEntity([&](const M_PeiFang& recipe) { checkRecipe(check, recipe); });
});

const ContentCheck recipePools([](Checker& check) {
    // Every pool must be filled at every grade, so a new member of ItemRare demands a whole new
    // set of recipes. With 3 drawings and 5 gear kinds, say, one grade asks for 3 + 5 × 2 + 1 = 14
    // pools.
    for (const ItemRare grade : enumMembers<ItemRare>()) {
        for (const QString& drawing : NPCXingNangTest::readyMadeDrawings()) {
            hasSome<M_PeiFang>(check, describe(图纸, grade) + " " + drawing, [&](const M_PeiFang& recipe) {
                return recipe.f_tuzhi == drawing && recipe.f_chanwurare == grade;
            });
        }
        for (const ItemType kind : gearKinds) {
            // f_isjichusucai splits the recipes of one kind and grade into two separate pools. A
            // kind whose recipes all have the flag set still lacks its prize.
            for (const bool isLoot : {true, false}) {
                hasSome<M_PeiFang>(check, describe(kind, grade) + (isLoot ? " as loot" : " as a prize"),
                                   [&](const M_PeiFang& recipe) {
                                       return recipe.f_chanwutype == kind && recipe.f_chanwurare == grade &&
                                              recipe.f_isjichusucai == isLoot;
                                   });
            }
        }
        // A pill recipe with an empty f_tuzhi does not fill this pool, even at the right grade.
        hasSome<M_PeiFang>(check, describe(丹药, grade) + " with a drawing key", [&](const M_PeiFang& recipe) {
            return recipe.f_chanwutype == 丹药 && recipe.f_chanwurare == grade && !recipe.f_tuzhi.isEmpty();
        });
    }
    // One single recipe must meet all the conditions at once; a learned one and a separate basic
    // one do not add up.
    for (const ItemType kind : {剑, 防具, 丹药}) {
        hasSome<M_PeiFang>(check, enumName(kind) + " that a beginner can make", [&](const M_PeiFang& recipe) {
            return recipe.f_chanwutype == kind && recipe.f_chanwurare == 一阶 && recipe.f_islearned &&
                   recipe.f_isbasic && recipe.f_needlv == 0;
        });
    }

    // A full stock of the mysterious merchant.
    for (const std::pair<ItemRare, int>& share : {std::pair(三阶, 7), {四阶, 1}, {五阶, 2}}) {
        // Counts blueprint items, not recipes: one blueprint that teaches several recipes counts
        // once, and the grade compared is the item's own, not the product's.
        const int onSale = M_GItem::CountEntities([&](const M_GItem& item) {
            return item.f_type == 图纸 && item.f_rare == share.first &&
                   M_PeiFang::FindEntity([&](const M_PeiFang& recipe) {
                       return recipe.f_tuzhi == item.f_usestring && recipe.f_canbuy && !recipe.f_islearned;
                   });
        });
        // The grades do not make up for each other: six blueprints of 三阶 are a fault however many
        // there are of 五阶.
        check.expect(onSale >= share.second, "M_GItem has too few " + describe(图纸, share.first) + " for sale");
    }
});

// The hero is given the piece of such a list that suits the weapon in hand.
void armsEveryHand(Checker& check, const QStringList& products)
{
    // The list as a whole must cover every weapon kind. Names are compared whole, and several
    // products of one kind do no harm.
    for (const ItemType kind : weaponKinds) {
        hasSome<M_PeiFang>(check, enumName(kind) + " among " + products.join(' '), [&](const M_PeiFang& recipe) {
            return recipe.f_chanwutype == kind && products.contains(recipe.f_chanwuname);
        });
    }
}

const ContentCheck recipesNamedByCode([](Checker& check) {
    // Every gear item has a recipe, so finding the product is enough.
    for (const char* list : {
             "穿云掌套 碧水剑 冷月宝刀 鸳鸯刀 提卢枪 火龙枪 紫金珊瑚杖 盘花棍 黑血神针 峨眉刺",
             "流云桥 千般巧掌套 泪痕剑 长生剑 碧玉刀 霹雳刀 霸王枪 涯角枪 擎天玉柱 天机棒 孔雀翎 暴雨梨花针",
             "精钢朴刀 精钢重剑 精钢钩镰枪 精钢禅杖 精钢针 精钢刃爪",
             "精钢腰刀 精钢短剑 精钢大枪 精钢齐眉棍 精钢镖 精钢指虎",
             "黑铁长刀 黑铁长剑 黑铁花枪 黑铁长棍 黑铁珠 黑铁刺拳",
         }) {
        check.hasRows<M_GItem>(words(list));
        // A name removed from one of these lists may have been the only one of its weapon kind,
        // which this call then reports.
        armsEveryHand(check, words(list));
    }
    for (const char* list : {
             "凝碧剑 鱼肠剑 巨阙剑 鸣鸿刀 昆吾刀 青龙偃月刀 绿沉枪 沥泉枪 问天枪",
             "如意盘龙棍 水火囚龙棒 菩提禅杖 霹雳雷火弹 满天星 极乐神针",
             "天蚕掌套 金蝉掌套 铁手 真武剑 倚天剑 紫薇软剑 割鹿刀 屠龙刀 龙吟枪 惊夜枪 绿玉杖 九现神龙 绣花针 玉峰针",
             "金丝背心 天罡宝甲 龙鳞金胄 金缕玉衣 孔雀罗织 软猬甲 乌蚕衣 七翎甲 天王甲",
             "乌藤札甲 乌藤皮甲 木棉软甲 明光甲 玄武甲 兽王甲 精钢刺拳 精钢长剑 精钢长刀 护心皮甲",
         }) {
        // These lists need only exist as items; no weapon kind has to be covered, and some hold
        // nothing but armour.
        check.hasRows<M_GItem>(words(list));
    }
    // These names are looked up among the recipes themselves, unlike the lists above, which are
    // looked up among the items.
    check.hasRows<M_PeiFang>(
        words("冷月宝刀 七星龙渊剑 护心甲 黑铁甲 玄武甲 黑铁拳套 精钢拳套 破天拳套 生铁剑 精钢剑 赤霄剑 "
              "朴刀 钨钢刀 百胜刀 生铁枪 点钢枪 梅花枪 镔铁棍 齐眉棍 混元棍 青竹镖 铁蒺藜 如意珠"));
});

const ContentCheck crafts([](Checker& check) {
    check.expect(M_ShengChanRandom::CountEntities() == 1, "M_ShengChanRandom needs exactly one row");
    M_GQingJiaoPeiFang::ForEachEntity([&](const M_GQingJiaoPeiFang& gift) {
        // Despite its column name, the gift refers to an item and not to a row of M_PeiFang.
        check.refers<M_GItem>(gift, "peifangname", gift.f_peifangname);
        check.expect(words("挖矿 采药 打猎 锻造 炼丹 裁缝").contains(gift.f_type), gift, "type", "is no skill");
        check.expect(gift.f_lv >= 1 && gift.f_lv <= 5, gift, "lv", "skills run from 1 to 5");
        check.expect(!gift.f_geted, gift, "geted", "must start false");
    });
});

const ContentCheck inscriptions([](Checker& check) {
    check.namesAreUnique<M_GMingKe>();
    M_GMingKe::ForEachEntity([&](const M_GMingKe& inscription) {
        // Zero attributes are allowed, and both ends are tested here because the count is a single
        // column with no range to check.
        check.expect(inscription.f_fujiaqty >= 0 && inscription.f_fujiaqty <= 4, inscription, "fujiaqty",
                     "there are only four attributes");
        isRange(check, inscription, "fujiavaluemin", inscription.f_fujiavaluemin, inscription.f_fujiavaluemax);
        checkMaterials(check, inscription);
        const auto hasStyle = [&](const M_GLianSuo& chain) { return chain.f_fengge == inscription.f_fengge; };
        // 无 stands for no style and needs no chain, so the search runs only for the other styles.
        check.expect(inscription.f_fengge == LianSuo_FG::无 || M_GLianSuo::FindEntity(hasStyle), inscription, "fengge",
                     "no chain has this style");
    });
    // The reverse of the material check: there each material needs a source, here each gem needs
    // at least one inscription that takes it, in whichever of the three slots.
    for (const Row<M_GItem>& gem : M_GItem::FindEntities([](const M_GItem& item) { return item.f_type == 玉石; })) {
        hasSome<M_GMingKe>(check, "use for " + gem->f_name, [&](const M_GMingKe& inscription) {
            return QStringList{inscription.f_cailiao1, inscription.f_cailiao2, inscription.f_cailiao3}.contains(
                gem->f_name);
        });
    }
});

} // namespace
} // namespace liunian
