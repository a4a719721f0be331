// What the game relies on in the item catalogue, the recipes, the shops and the bag rows of a new life.

#include "life/bag_items.h"
#include "tools/checks/Checker.h"
#include "tools/generators/NPCXingNangTest.h"

#include <QSet>
#include <array>

namespace liunian {
namespace {

using enum ItemType;
using enum ItemRare;

constexpr std::array weaponKinds = {拳套, 剑, 刀, 枪, 棍, 暗器};
constexpr std::array gearKinds = {拳套, 剑, 刀, 枪, 棍, 暗器, 防具};
constexpr std::array artKinds = {琴谱, 棋谱, 书法, 绘画, 茶类, 酒类};
constexpr std::array materialKinds = {矿石, 草药, 皮毛};

QStringList words(const char* text)
{
    return QString(text).split(' ');
}

QString describe(ItemType kind, ItemRare grade)
{
    return enumName(grade) + " " + enumName(kind);
}

// Something is drawn at random from the rows that pass the filter.
template <class T, class Filter>
void hasSome(Checker& check, const QString& what, Filter filter)
{
    check.expect(bool(T::FindEntity(filter)), T::table().schema().name + " has no " + what);
}

// Many tables repeat an item's kind and grade beside its key.
template <class T>
void copiesItem(Checker& check, const T& row, const QString& column, const QString& key, ItemType kind, ItemRare grade)
{
    check.refers<M_GItem>(row, column, key);
    if (const Row<M_GItem> item = M_GItem::GetEntity(key)) {
        check.expect(item->f_type == kind && item->f_rare == grade, row, column,
                     "the item is a " + describe(item->f_type, item->f_rare) + ", not a " + describe(kind, grade));
    }
}

template <class T, class Number>
void isRange(Checker& check, const T& row, const QString& column, Number least, Number most)
{
    check.expect(least <= most, row, column, "is above its maximum");
}

// Recipes and inscriptions have the same three material slots. Only the first is required.
template <class T>
void checkMaterials(Checker& check, const T& row)
{
    const std::tuple<QString, QString, int> materials[] = {{"cailiao1", row.f_cailiao1, row.f_cailiao1qty},
                                                           {"cailiao2", row.f_cailiao2, row.f_cailiao2qty},
                                                           {"cailiao3", row.f_cailiao3, row.f_cailiao3qty}};
    check.expect(!row.f_cailiao1.isEmpty(), row, "cailiao1", "is empty");
    QSet<QString> seen;
    for (const auto& [column, key, qty] : materials) {
        if (key.isEmpty())
            continue;
        const QString& material = key;
        const bool isObtainable =
            M_CaiJi::FindEntity([&](const M_CaiJi& yield) { return yield.f_itemname == material; }) ||
            M_Shop::FindEntity([&](const M_Shop& offer) { return offer.f_daojuname == material; });
        check.expect(isObtainable, row, column, "is neither gathered nor sold");
        check.expect(!seen.contains(key), row, column, "repeats an earlier material");
        check.expect(qty > 0, row, column + "qty", "is not positive");
        seen.insert(key);
    }
}

Row<M_GItem> blueprintOf(const QString& drawing)
{
    return M_GItem::FindEntity([&](const M_GItem& item) { return item.f_type == 图纸 && item.f_usestring == drawing; });
}

void checkItem(Checker& check, const M_GItem& item)
{
    check.expect(!item.f_chnname.isEmpty(), item, "chnname", "is empty");
    check.expect(!item.f_desc.isEmpty(), item, "desc", "is empty");
    check.expect(item.f_ccost > 0, item, "ccost", "is not positive");
    check.expect(item.f_usetype != UseType::治愈疾病, item, "usetype", "has no effect");
    check.picture(item, "png", "Texture/item/" + item.f_png);

    if (isZhuangBei(item.f_type))
        check.expect(bool(recipeOf(item.f_name)), item, "name", "no recipe makes this piece");
    if (item.f_type == 图纸) {
        check.expect(item.f_usetype == UseType::图纸, item, "usetype", "a blueprint must be readable");
        const auto isTaught = [&](const M_PeiFang& recipe) { return recipe.f_tuzhi == item.f_usestring; };
        check.expect(!item.f_usestring.isEmpty() && M_PeiFang::FindEntity(isTaught), item, "usestring",
                     "teaches no recipe");
    }
}

const ContentCheck items([](Checker& check) {
    check.namesAreUnique<M_GItem>();
    M_GItem::ForEachEntity([&](const M_GItem& item) { checkItem(check, item); });
});

const ContentCheck itemsNamedByCode([](Checker& check) {
    check.hasRows<M_GItem>(
        words("忘尘丹 十全大补丸 九转灵宝丸 雪参丸 无常丹 镇心理气丸 九花玉露丸 白虎元阳丹 玄武元阳丹 "
              "朱雀元阳丹 青龙元阳丹 凝碧丹 清虚丹 紫金丹 生生造化丹"));
    check.hasRows<M_GItem>(
        words("海魄石 天工石 神照石 赤日石 月光石 金刚石 青金石 绿松石 鸡血石 昆吾石 先天石 七星石"));
    check.hasRows<M_GItem>(words("寒铁剑 寒铁刀 寒铁枪 寒铁棍 寒铁拳套 寒铁钉 琉璃甲 仙鹤草 藏红花"));
    for (const ItemType kind : artKinds)
        check.hasRows<M_GItem>({enumName(kind)});
    for (const ItemRare grade : enumMembers<ItemRare>()) {
        const QString key = enumName(grade) + "菩提子";
        hasSome<M_GItem>(check, "seed " + key + " with a strength, shown under its key", [&](const M_GItem& seed) {
            return seed.f_name == key && seed.f_chnname == key && seed.f_usevalue > 0;
        });
    }
});

const ContentCheck itemPools([](Checker& check) {
    const auto hasItem = [&](ItemType kind, ItemRare grade, bool isMaterial) {
        hasSome<M_GItem>(check, describe(kind, grade), [&](const M_GItem& item) {
            return item.f_type == kind && item.f_rare == grade && item.f_iscailiao == isMaterial;
        });
    };
    for (const ItemRare grade : enumMembers<ItemRare>()) {
        for (const ItemType kind : artKinds)
            hasItem(kind, grade, false);
        for (const ItemType kind : gearKinds)
            hasItem(kind, grade, false);
        for (const ItemType kind : materialKinds)
            hasItem(kind, grade, true);
        hasItem(丹药, grade, false);
    }
    hasItem(玉石, 四阶, true);
    hasItem(玉石, 五阶, true);

    for (const UseType cure :
         {UseType::治愈永久内伤, UseType::治愈永久外伤, UseType::治愈新的内伤, UseType::治愈新的外伤}) {
        for (const float strength : {1.0f, 2.0f}) {
            hasSome<M_GItem>(
                check, QString("%1 of strength %2").arg(enumName(cure)).arg(strength),
                [&](const M_GItem& pill) { return pill.f_usetype == cure && pill.f_usevalue == strength; });
        }
    }
});

const ContentCheck pillLimits([](Checker& check) {
    M_DanYaoCount::ForEachEntity([&](const M_DanYaoCount& limit) {
        check.refers<M_GItem>(limit, "danyaoname", limit.f_danyaoname);
        check.expect(limit.f_max > 0 && limit.f_current == limit.f_max, limit, "current", "must start at a full limit");
    });
    M_GItem::ForEachEntity([&](const M_GItem& pill) {
        if (pill.f_usetype != UseType::提升属性 && pill.f_usetype != UseType::延长寿命)
            return;
        const int limits =
            M_DanYaoCount::CountEntities([&](const M_DanYaoCount& limit) { return limit.f_danyaoname == pill.f_name; });
        check.expect(limits == 1, pill, "usetype", "a lasting gain needs exactly one M_DanYaoCount row");
    });
});

void checkRecipe(Checker& check, const M_PeiFang& recipe)
{
    copiesItem(check, recipe, "chanwuname", recipe.f_chanwuname, recipe.f_chanwutype, recipe.f_chanwurare);
    check.expect(recipeOf(recipe.f_chanwuname) == recipe.handle(), recipe, "chanwuname", "has an earlier recipe");
    check.expect(recipe.f_chanwuqty > 0, recipe, "chanwuqty", "is not positive");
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
    if (isZhuangBei(recipe.f_chanwutype))
        check.expect(!recipe.f_cailiao2.isEmpty(), recipe, "cailiao2", "a commissioned smith asks for it");
    if (!recipe.f_islearned && (recipe.f_isbasic || recipe.f_canbuy))
        check.expect(bool(blueprintOf(recipe.f_tuzhi)), recipe, "tuzhi", "no blueprint teaches it");
}

const ContentCheck recipes([](Checker& check) {
    check.namesAreUnique<M_PeiFang>();
    M_PeiFang::ForEachEntity([&](const M_PeiFang& recipe) { checkRecipe(check, recipe); });
});

const ContentCheck recipePools([](Checker& check) {
    for (const ItemRare grade : enumMembers<ItemRare>()) {
        for (const QString& drawing : NPCXingNangTest::readyMadeDrawings()) {
            hasSome<M_PeiFang>(check, describe(图纸, grade) + " " + drawing, [&](const M_PeiFang& recipe) {
                return recipe.f_tuzhi == drawing && recipe.f_chanwurare == grade;
            });
        }
        for (const ItemType kind : gearKinds) {
            for (const bool isLoot : {true, false}) {
                hasSome<M_PeiFang>(check, describe(kind, grade) + (isLoot ? " as loot" : " as a prize"),
                                   [&](const M_PeiFang& recipe) {
                                       return recipe.f_chanwutype == kind && recipe.f_chanwurare == grade &&
                                              recipe.f_isjichusucai == isLoot;
                                   });
            }
        }
        hasSome<M_PeiFang>(check, describe(丹药, grade) + " with a drawing key", [&](const M_PeiFang& recipe) {
            return recipe.f_chanwutype == 丹药 && recipe.f_chanwurare == grade && !recipe.f_tuzhi.isEmpty();
        });
    }
    for (const ItemType kind : {剑, 防具, 丹药}) {
        hasSome<M_PeiFang>(check, enumName(kind) + " that a beginner can make", [&](const M_PeiFang& recipe) {
            return recipe.f_chanwutype == kind && recipe.f_chanwurare == 一阶 && recipe.f_islearned &&
                   recipe.f_isbasic && recipe.f_needlv == 0;
        });
    }

    // A full stock of the mysterious merchant.
    for (const std::pair<ItemRare, int>& share : {std::pair(三阶, 7), {四阶, 1}, {五阶, 2}}) {
        const int onSale = M_GItem::CountEntities([&](const M_GItem& item) {
            return item.f_type == 图纸 && item.f_rare == share.first &&
                   M_PeiFang::FindEntity([&](const M_PeiFang& recipe) {
                       return recipe.f_tuzhi == item.f_usestring && recipe.f_canbuy && !recipe.f_islearned;
                   });
        });
        check.expect(onSale >= share.second, "M_GItem has too few " + describe(图纸, share.first) + " for sale");
    }
});

// The hero is given the piece of such a list that suits the weapon in hand.
void armsEveryHand(Checker& check, const QStringList& products)
{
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
        armsEveryHand(check, words(list));
    }
    for (const char* list : {
             "凝碧剑 鱼肠剑 巨阙剑 鸣鸿刀 昆吾刀 青龙偃月刀 绿沉枪 沥泉枪 问天枪",
             "如意盘龙棍 水火囚龙棒 菩提禅杖 霹雳雷火弹 满天星 极乐神针",
             "天蚕掌套 金蝉掌套 铁手 真武剑 倚天剑 紫薇软剑 割鹿刀 屠龙刀 龙吟枪 惊夜枪 绿玉杖 九现神龙 绣花针 玉峰针",
             "金丝背心 天罡宝甲 龙鳞金胄 金缕玉衣 孔雀罗织 软猬甲 乌蚕衣 七翎甲 天王甲",
             "乌藤札甲 乌藤皮甲 木棉软甲 明光甲 玄武甲 兽王甲 精钢刺拳 精钢长剑 精钢长刀 护心皮甲",
         }) {
        check.hasRows<M_GItem>(words(list));
    }
    check.hasRows<M_PeiFang>(
        words("冷月宝刀 七星龙渊剑 护心甲 黑铁甲 玄武甲 黑铁拳套 精钢拳套 破天拳套 生铁剑 精钢剑 赤霄剑 "
              "朴刀 钨钢刀 百胜刀 生铁枪 点钢枪 梅花枪 镔铁棍 齐眉棍 混元棍 青竹镖 铁蒺藜 如意珠"));
});

const ContentCheck crafts([](Checker& check) {
    check.expect(M_ShengChanRandom::CountEntities() == 1, "M_ShengChanRandom needs exactly one row");
    M_GQingJiaoPeiFang::ForEachEntity([&](const M_GQingJiaoPeiFang& gift) {
        check.refers<M_GItem>(gift, "peifangname", gift.f_peifangname);
        check.expect(words("挖矿 采药 打猎 锻造 炼丹 裁缝").contains(gift.f_type), gift, "type", "is no skill");
        check.expect(gift.f_lv >= 1 && gift.f_lv <= 5, gift, "lv", "skills run from 1 to 5");
        check.expect(!gift.f_geted, gift, "geted", "must start false");
    });
});

const ContentCheck inscriptions([](Checker& check) {
    check.namesAreUnique<M_GMingKe>();
    M_GMingKe::ForEachEntity([&](const M_GMingKe& inscription) {
        check.expect(inscription.f_fujiaqty >= 0 && inscription.f_fujiaqty <= 4, inscription, "fujiaqty",
                     "there are only four attributes");
        isRange(check, inscription, "fujiavaluemin", inscription.f_fujiavaluemin, inscription.f_fujiavaluemax);
        checkMaterials(check, inscription);
        const auto hasStyle = [&](const M_GLianSuo& chain) { return chain.f_fengge == inscription.f_fengge; };
        check.expect(inscription.f_fengge == LianSuo_FG::无 || M_GLianSuo::FindEntity(hasStyle), inscription, "fengge",
                     "no chain has this style");
    });
    for (const Row<M_GItem>& gem : M_GItem::FindEntities([](const M_GItem& item) { return item.f_type == 玉石; })) {
        hasSome<M_GMingKe>(check, "use for " + gem->f_name, [&](const M_GMingKe& inscription) {
            return QStringList{inscription.f_cailiao1, inscription.f_cailiao2, inscription.f_cailiao3}.contains(
                gem->f_name);
        });
    }
});

const ContentCheck shops([](Checker& check) {
    const QString suffix = "_shop";
    M_Shop::ForEachEntity([&](const M_Shop& offer) {
        copiesItem(check, offer, "daojuname", offer.f_daojuname, offer.f_type, offer.f_rare);
        check.expect(offer.f_juesename.endsWith(suffix), offer, "juesename", "must end in " + suffix);
        check.refers<M_Npc>(offer, "juesename", offer.f_juesename.left(offer.f_juesename.lastIndexOf(suffix)));
        check.expect(offer.f_juesename != "库房执事_shop", offer, "juesename", "restocking would empty the storehouse");
        check.expect(offer.f_minqty > 0, offer, "minqty", "is not positive");
        isRange(check, offer, "minqty", offer.f_minqty, offer.f_maxqty);
    });
    for (const QString& seller : words("祝铁山 黄珍 胡青藤 河洛掌柜 悦来掌柜 龙门掌柜")) {
        hasSome<M_Shop>(check, "goods for " + seller,
                        [&](const M_Shop& offer) { return offer.f_juesename == seller + suffix; });
    }
    // Rewards are drawn from the occasional goods; what the hero is sent to buy, from the staples.
    for (const ItemType kind : artKinds) {
        for (const ItemRare grade : enumMembers<ItemRare>()) {
            for (const bool isStaple : {true, false}) {
                hasSome<M_Shop>(
                    check, (isStaple ? "staple " : "occasional ") + describe(kind, grade), [&](const M_Shop& offer) {
                        return offer.f_type == kind && offer.f_rare == grade && (offer.f_chuxianjilv >= 1) == isStaple;
                    });
            }
        }
    }
});

const ContentCheck bulkSaleSwitches([](Checker& check) {
    const auto hasSwitch = [&](PiLiangType type, const QString& name, auto matches) {
        hasSome<M_PiLiangSelect>(check, "switch for " + name,
                                 [&](const M_PiLiangSelect& row) { return row.f_type == type && matches(row); });
    };
    for (const int group : {1, 2, 3})
        hasSwitch(PiLiangType::Batch, QString::number(group),
                  [&](const auto& row) { return row.f_batchtype == group; });
    for (const ItemRare grade : enumMembers<ItemRare>())
        hasSwitch(PiLiangType::Rare, enumName(grade), [&](const auto& row) { return row.f_itemrare == grade; });
    for (const ItemType kind : enumMembers<ItemType>()) {
        if (kind != 秘笈 && kind != 钥匙)
            hasSwitch(PiLiangType::Type, enumName(kind), [&](const auto& row) { return row.f_itemtype == kind; });
    }
});

bool isStorehouseShelf(const QString& owner)
{
    const QStringList parts = owner.split('_');
    return parts.size() == 4 && (parts[2] == "all" || parseEnum<MenPai>(parts[2])) &&
           std::ranges::any_of(enumMembers<DiWei>(),
                               [&](DiWei rank) { return parts[3] == QString::number(int(rank)); });
}

const ContentCheck bagRows([](Checker& check) {
    check.namesAreUnique<M_XingNang>();
    check.hasRows<M_XingNang>(words("基础拳套 基础剑 基础棍 基础暗器 基础防具 白湘青冥剑"));
    for (const QString& drawing : NPCXingNangTest::readyMadeDrawings()) {
        for (const ItemRare grade : enumMembers<ItemRare>())
            check.hasRows<M_XingNang>({drawing + enumName(grade)});
    }
    M_XingNang::ForEachEntity([&](const M_XingNang& row) {
        copiesItem(check, row, "daojuname", row.f_daojuname, row.f_type, row.f_rare);
        check.expect(row.f_qty > 0, row, "qty", "is not positive");
        check.expect(!row.f_showname.isEmpty(), row, "showname", "is empty");
        if (isZhuangBei(row.f_type))
            check.expect(findGear(row.f_uid) == row.handle(), row, "uid", "a piece needs an id of its own");
        if (row.f_juesename.startsWith("库房执事_shop_"))
            check.expect(isStorehouseShelf(row.f_juesename), row, "juesename", "no promotion releases this shelf");
    });
});

std::optional<ItemType> yieldOf(JueSeType spot)
{
    switch (spot) {
    case JueSeType::挖矿: return 矿石;
    case JueSeType::采药: return 草药;
    case JueSeType::打猎: return 皮毛;
    default: return std::nullopt;
    }
}

const ContentCheck gathering([](Checker& check) {
    check.namesAreUnique<M_CaiJi>();
    M_CaiJi::ForEachEntity([&](const M_CaiJi& yield) {
        copiesItem(check, yield, "itemname", yield.f_itemname, yield.f_itemtype, yield.f_itemrare);
        const Row<M_Npc> spot = M_Npc::GetEntity(yield.f_npcname);
        check.expect(spot && yieldOf(spot->f_type) == yield.f_itemtype && !spot->f_area.isEmpty(), yield, "npcname",
                     "is no spot of this kind on the map");
        isRange(check, yield, "qtymin", yield.f_qtymin, yield.f_qtymax);
        check.expect(yield.f_caijimax > 0 && yield.f_caijinum == yield.f_caijimax, yield, "caijinum",
                     "must start at a full quota");
    });
    M_Npc::ForEachEntity([&](const M_Npc& spot) {
        if (!yieldOf(spot.f_type) || spot.f_area.isEmpty())
            return;
        const int yields = M_CaiJi::CountEntities([&](const M_CaiJi& yield) { return yield.f_npcname == spot.f_name; });
        check.expect(yields >= 1 && yields <= 4, spot, "type", "a spot offers one to four materials");
    });
    for (const ItemType kind : materialKinds) {
        for (const ItemRare grade : enumMembers<ItemRare>()) {
            hasSome<M_CaiJi>(check, describe(kind, grade), [&](const M_CaiJi& yield) {
                return yield.f_itemtype == kind && yield.f_itemrare == grade &&
                       (grade != 一阶 || yield.f_yaoqiulv == 0);
            });
        }
    }
});

} // namespace
} // namespace liunian
