// What the game relies on in the item catalogue, the shops, the gathering spots and the bag rows of a new life.

#include "life/bag_items.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/sects.h"
#include "tables/schema/world.h"
#include "tools/checks/goods.h"
#include "tools/generators/NPCXingNangTest.h"

namespace liunian {
namespace {

using enum ItemType;
using enum ItemRare;

void checkItem(Checker& check, const M_GItem& item)
{
    check.expect(!item.f_chnname.isEmpty(), item, "chnname", "is empty");
    check.expect(!item.f_desc.isEmpty(), item, "desc", "is empty");
    check.expect(item.f_ccost > 0, item, "ccost", "is not positive");
    check.expect(item.f_usetype != UseType::治愈疾病, item, "usetype", "has no effect");
    check.picture(item, "png", "Texture/item/" + item.f_png);

    if (isZhuangBei(item.f_type))
        check.expect(bool(recipeOf(item.f_name)), item, "name", "no recipe makes this piece");
    // A blueprint and its recipe are joined by text: f_usestring of the item must equal f_tuzhi of
    // some recipe. The test for emptiness comes first because a recipe that needs no blueprint,
    // with f_tuzhi empty, would otherwise match a blueprint that teaches nothing.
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

// These rows must exist under exactly these keys. Renaming one in the table means changing the
// list here and whatever else uses the key.
const ContentCheck itemsNamedByCode([](Checker& check) {
    check.hasRows<M_GItem>(
        words("忘尘丹 十全大补丸 九转灵宝丸 雪参丸 无常丹 镇心理气丸 九花玉露丸 白虎元阳丹 玄武元阳丹 "
              "朱雀元阳丹 青龙元阳丹 凝碧丹 清虚丹 紫金丹 生生造化丹"));
    check.hasRows<M_GItem>(
        words("海魄石 天工石 神照石 赤日石 月光石 金刚石 青金石 绿松石 鸡血石 昆吾石 先天石 七星石"));
    check.hasRows<M_GItem>(words("寒铁剑 寒铁刀 寒铁枪 寒铁棍 寒铁拳套 寒铁钉 琉璃甲 仙鹤草 藏红花"));
    // Each kind of art goods also needs one item whose key is the bare name of the kind.
    for (const ItemType kind : artKinds)
        check.hasRows<M_GItem>({enumName(kind)});
    // The key is put together from the grade's member name and 菩提子, so there must be one such seed
    // for each grade, and its shown name must be the same text as its key.
    for (const ItemRare grade : enumMembers<ItemRare>()) {
        const QString key = enumName(grade) + "菩提子";
        hasSome<M_GItem>(check, "seed " + key + " with a strength, shown under its key", [&](const M_GItem& seed) {
            return seed.f_name == key && seed.f_chnname == key && seed.f_usevalue > 0;
        });
    }
});

// Proves that a draw by kind and grade cannot come up empty. The f_iscailiao flag is part of the
// question: an item of the right kind and grade but with the other flag does not fill the place.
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
    // Jade is asked for in these two grades only, unlike the kinds in the loop above, which need
    // all grades.
    hasItem(玉石, 四阶, true);
    hasItem(玉石, 五阶, true);

    for (const UseType cure :
         {UseType::治愈永久内伤, UseType::治愈永久外伤, UseType::治愈新的内伤, UseType::治愈新的外伤}) {
        // The strength is compared exactly, which works because 1 and 2 have exact float values. A
        // pill of 1.5 fills neither place.
        for (const float strength : {1.0f, 2.0f}) {
            hasSome<M_GItem>(
                check, QString("%1 of strength %2").arg(enumName(cure)).arg(strength),
                [&](const M_GItem& pill) { return pill.f_usetype == cure && pill.f_usevalue == strength; });
        }
    }
});

// Checks the limits from both sides: each limit names an item and starts full, and each pill with
// a lasting gain has its limit.
const ContentCheck pillLimits([](Checker& check) {
    M_DanYaoCount::ForEachEntity([&](const M_DanYaoCount& limit) {
        check.refers<M_GItem>(limit, "danyaoname", limit.f_danyaoname);
        check.expect(limit.f_max > 0 && limit.f_current == limit.f_max, limit, "current", "must start at a full limit");
    });
    M_GItem::ForEachEntity([&](const M_GItem& pill) {
        // Only these two uses need a limit; pills of other uses may go without.
        if (pill.f_usetype != UseType::提升属性 && pill.f_usetype != UseType::延长寿命)
            return;
        const int limits =
            M_DanYaoCount::CountEntities([&](const M_DanYaoCount& limit) { return limit.f_danyaoname == pill.f_name; });
        check.expect(limits == 1, pill, "usetype", "a lasting gain needs exactly one M_DanYaoCount row");
    });
});

const ContentCheck shops([](Checker& check) {
    const QString suffix = "_shop";
    M_Shop::ForEachEntity([&](const M_Shop& offer) {
        copiesItem(check, offer, "daojuname", offer.f_daojuname, offer.f_type, offer.f_rare);
        check.expect(offer.f_juesename.endsWith(suffix), offer, "juesename", "must end in " + suffix);
        // Cuts the suffix off to get the seller's key: in "黄珍_shop" it starts at index 2, which
        // leaves "黄珍". Without a suffix lastIndexOf gives -1, left() then returns the whole text,
        // and that is looked up instead.
        check.refers<M_Npc>(offer, "juesename", offer.f_juesename.left(offer.f_juesename.lastIndexOf(suffix)));
        check.expect(offer.f_juesename != "库房执事_shop", offer, "juesename", "restocking would empty the storehouse");
        check.expect(offer.f_minqty > 0, offer, "minqty", "is not positive");
        // As the minimum is already required to be positive, this keeps the maximum positive too.
        isRange(check, offer, "minqty", offer.f_minqty, offer.f_maxqty);
    });
    for (const QString& seller : words("祝铁山 黄珍 胡青藤 河洛掌柜 悦来掌柜 龙门掌柜")) {
        hasSome<M_Shop>(check, "goods for " + seller,
                        [&](const M_Shop& offer) { return offer.f_juesename == seller + suffix; });
    }
    // Rewards are drawn from the occasional goods; what the hero is sent to buy, from the staples.
    for (const ItemType kind : artKinds) {
        // Each kind and grade needs two separate offers, one of each sort, since a row is either
        // staple or occasional.
        for (const ItemRare grade : enumMembers<ItemRare>()) {
            for (const bool isStaple : {true, false}) {
                hasSome<M_Shop>(
                    check, (isStaple ? "staple " : "occasional ") + describe(kind, grade), [&](const M_Shop& offer) {
                        // An appearance chance of 1 or more makes an offer a staple, and anything
                        // below, such as 0.3, an occasional one.
                        return offer.f_type == kind && offer.f_rare == grade && (offer.f_chuxianjilv >= 1) == isStaple;
                    });
            }
        }
    }
});

const ContentCheck bulkSaleSwitches([](Checker& check) {
    // The type of the switch is compared before its value, so a grade or kind that happens to
    // stand in a row of another type does not count as a switch.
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
        // Manuals and keys are the two kinds for which no switch is asked.
        if (kind != 秘笈 && kind != 钥匙)
            hasSwitch(PiLiangType::Type, enumName(kind), [&](const auto& row) { return row.f_itemtype == kind; });
    }
});

// Takes the owner apart at the underscores: "库房执事_shop_all_0" has four parts, of which the third
// is "all" or a sect's member name and the fourth the number of a rank. The number is compared as
// text, so "01" is no rank. The first two parts are left to the caller, which has matched them as
// a prefix.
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
    // A drawing's rows are keyed by its name with the grade's name behind it, and each drawing
    // must come in every grade.
    for (const QString& drawing : NPCXingNangTest::readyMadeDrawings()) {
        for (const ItemRare grade : enumMembers<ItemRare>())
            check.hasRows<M_XingNang>({drawing + enumName(grade)});
    }
    M_XingNang::ForEachEntity([&](const M_XingNang& row) {
        copiesItem(check, row, "daojuname", row.f_daojuname, row.f_type, row.f_rare);
        check.expect(row.f_qty > 0, row, "qty", "is not positive");
        check.expect(!row.f_showname.isEmpty(), row, "showname", "is empty");
        // Looking a piece up by its id must lead back to this very row. When two pieces share an
        // id the lookup returns one of them, and the other is reported here.
        if (isZhuangBei(row.f_type))
            check.expect(findGear(row.f_uid) == row.handle(), row, "uid", "a piece needs an id of its own");
        // The underscore at the end of the prefix picks out the shelves and leaves other owners
        // alone.
        if (row.f_juesename.startsWith("库房执事_shop_"))
            check.expect(isStorehouseShelf(row.f_juesename), row, "juesename", "no promotion releases this shelf");
    });
});

// Serves two questions: what a spot yields, and whether a character is a gathering spot at all. An
// empty result means no spot, and it never equals an item kind, so callers can compare it
// directly.
std::optional<ItemType> yieldOf(JueSeType spot)
{
    switch (spot) {
    case JueSeType::挖矿: return 矿石;
    case JueSeType::采药: return 草药;
    case JueSeType::打猎: return 皮毛;
    default: return std::nullopt;
    }
}

// Goes through the tables both ways. Each yield must belong to a spot of its kind on the map, and
// each spot on the map must have yields, which the first pass alone could not show.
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
    // People who are no spots, and spots without an area, are left out, as they are not on the map
    // to be gathered from.
    M_Npc::ForEachEntity([&](const M_Npc& spot) {
        if (!yieldOf(spot.f_type) || spot.f_area.isEmpty())
            return;
        const int yields = M_CaiJi::CountEntities([&](const M_CaiJi& yield) { return yield.f_npcname == spot.f_name; });
        check.expect(yields >= 1 && yields <= 4, spot, "type", "a spot offers one to four materials");
    });
    // For the first grade only a yield that demands no skill counts, so that a beginner has
    // somewhere to start with each material. For higher grades any demand will do.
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
