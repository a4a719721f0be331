// An ordinary character who, for a year, sells a treasured stack or buys goods of one grade and kind on terms of its
// own. The row holds the terms, which the trade window reads; the ordinary talk offers the deal.

#include "dialogue/emphasis.h"
#include "encounters/affairs/market/stall.h"
#include "engine/random.h"
#include "life/bag_items.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

using enum ItemType;

const std::vector<ItemType> sold{琴谱, 棋谱, 书法, 绘画, 刀, 剑, 拳套, 暗器, 枪, 棍, 防具, 丹药, 茶类, 酒类};
// Holds every kind in sold plus 矿石, 皮毛 and 草药, so these three can be wanted but are not offered.
const std::vector<ItemType> bought{琴谱, 棋谱, 书法, 绘画, 刀,   剑,   拳套, 暗器, 枪,
                                   棍,   防具, 丹药, 茶类, 酒类, 矿石, 皮毛, 草药};
const std::vector<ItemRare> wantedGrades{ItemRare::三阶, ItemRare::四阶, ItemRare::五阶};

// In a given run, cast gathers the possible traders, and stage tries a sale first and falls back
// on a purchase. Both paths go through write, which creates the row, and then add the goods. From
// there on the row is all that carries the terms, since meet only sets a flag for the talk.
class A_JiaoYi : public AffairClass {
public:
    explicit A_JiaoYi(int weight) : m_weight(weight) {}

private:
    bool cast() override
    {
        // The area must also resolve to a row, because a trader is introduced in the rumour by his
        // district.
        m_traders = M_Npc::FindEntities([](const M_Npc& npc) {
            return npc.f_type == JueSeType::普通 && !npc.f_area.isEmpty() && M_Area::GetEntity(npc.f_area);
        });
        return !m_traders.empty();
    }

    int weight() const override { return m_weight; }

    void stage() override
    {
        // The upper bound is excluded, so half the runs try a sale. When sell returns false it has
        // not written a row yet, and buy then writes the only one.
        if (randomInt(0, 2) == 0 && sell())
            return;
        buy();
    }

    bool sell()
    {
        QSet<QString> owners;
        for (const Row<M_Npc>& npc : m_traders)
            owners << npc->f_name;
        const Row<M_XingNang> treasure = pick(M_XingNang::FindEntities([&](const M_XingNang& item) {
            return owners.contains(item.f_juesename) && std::ranges::find(sold, item.f_type) != sold.end();
        }));
        // No trader owns a stack of a sold kind.
        if (!treasure)
            return false;
        const Row<M_Npc> owner = M_Npc::GetEntity(treasure->f_juesename);
        const Row<M_GItem> design = M_GItem::GetEntity(treasure->f_daojuname);
        const QString rumour =
            introduce(*owner) + "希望将珍藏的" + inRumour(design ? design->f_chnname : "") + "卖出。";
        // A sale is set at 80 to 119 percent, a purchase at 35 to 59.
        write("交易:卖", *owner, rumour, randomInt(80, 120))->f_strparam1 = treasure->f_daojuname;
        return true;
    }

    void buy()
    {
        const Row<M_Npc> buyer = pick(m_traders);
        const ItemRare grade = pick(wantedGrades);
        const ItemType kind = pick(bought);
        const QString rumour = introduce(*buyer) + "正在收购各种" + inRumour(enumName(grade) + enumName(kind)) + "。";
        const Row<M_ShiJian> row = write("交易:买", *buyer, rumour, randomInt(35, 60));
        // In a purchase this field holds a grade name, while in a sale it holds an item key, so a
        // reader must tell the two sides apart first.
        row->f_strparam1 = enumName(grade);
        row->f_strparam2 = enumName(kind);
    }

    static QString introduce(const M_Npc& npc)
    {
        return inRumour(districtOf(npc)) + "的" + inRumour(npc.f_xing + npc.f_ming);
    }

    Row<M_ShiJian> write(const QString& side, const M_Npc& npc, const QString& rumour, int percent)
    {
        Row<M_ShiJian> row = createRow(side, rumour);
        row->f_missiontarget = npc.f_name;
        row->f_intparam1 = percent;
        return row;
    }

    // The ordinary talk offers the deal; the terms stay open all year.
    void meet(const Row<M_Npc>&, QuestDialogueInfo& info) const override { info.variables["isjiaoyi"] = true; }

    int m_weight;
    Rows<M_Npc> m_traders;
};

// One class serves two affair types, which differ here only in weight.
const AffairKind<A_JiaoYi> A_JiaoYi1(AffairType::NPC交易1, 12);
const AffairKind<A_JiaoYi> A_JiaoYi2(AffairType::NPC交易2, 8);

} // namespace
} // namespace liunian
