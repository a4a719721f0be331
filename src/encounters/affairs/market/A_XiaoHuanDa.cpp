// An exchange merchant who takes a pile of the hero's common arts goods for one piece of the same kind, at least two
// grades finer, of about the same worth. The more such piles the hero hoards, the likelier he comes.

#include "dialogue/emphasis.h"
#include "economy/bag.h"
#include "encounters/affairs/market/stall.h"
#include "encounters/cast.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"

namespace liunian {
namespace {

using enum ItemType;
constexpr std::array artsGoods{琴谱, 棋谱, 书法, 绘画, 茶类, 酒类};

// Accepts piles of five or more that belong to the hero and are no finer than 三阶.
bool qualifies(const M_XingNang& pile)
{
    return pile.f_juesename == heroKey && pile.f_qty > 4 && pile.f_rare <= ItemRare::三阶 &&
           std::ranges::find(artsGoods, pile.f_type) != artsGoods.end();
}

// What a pile may be exchanged for.
Rows<M_GItem> finerThan(const M_XingNang& pile)
{
    const Row<M_GItem> small = M_GItem::GetEntity(pile.f_daojuname);
    // A pile whose design is missing has no match, so cast drops it.
    if (!small)
        return {};
    // The whole pile's worth is the most that the finer piece may cost: ten goods at 50 each reach
    // pieces of up to 500.
    const float worth = small->f_ccost * float(pile.f_qty);
    return M_GItem::FindEntities([&](const M_GItem& item) {
        return item.f_type == pile.f_type && int(item.f_rare) >= int(pile.f_rare) + 2 && item.f_ccost <= worth;
    });
}

QString counted(int count, const M_GItem& item)
{
    return inSpeech(QString::number(count) + GetDanWei(item.f_type)) + inColourOf(item.f_rare, item.f_chnname);
}

// cast finds the piles that can be matched, and stage picks one, pairs it with a finer piece and
// writes both keys and the number asked into the row. meet and exchange work from that row alone,
// so the bargain stays the same however the bag changes in the meantime.
class A_XiaoHuanDa : public Stall {
public:
    KindScript script() const override { return {.conversations = {"A_XiaoHuanDa"}}; }

private:
    bool cast() override
    {
        m_piles = M_XingNang::FindEntities(qualifies);
        // He comes for the piles that he can match.
        m_matched = m_piles;
        std::erase_if(m_matched, [](const Row<M_XingNang>& pile) { return finerThan(*pile).empty(); });
        return !m_matched.empty() && findStalls();
    }

    // Counts all qualifying piles, even those without a match, which is why m_piles is kept beside
    // m_matched. Three piles give 11, and six reach the cap of 20.
    int weight() const override { return std::min(3 * int(m_piles.size()) + 2, 20); }

    void stage() override
    {
        const Row<M_XingNang> pile = pick(m_matched);
        const Row<M_GItem> small = M_GItem::GetEntity(pile->f_daojuname);
        // cast kept only piles with a design and at least one finer piece, so there is something
        // to pick and small is not null.
        const Row<M_GItem> big = pick(finerThan(*pile));
        // A piece worth 420 against goods worth 50 gives 8.4, so 8 are asked. Goods without a
        // price would mean dividing by zero, so the whole pile is asked instead.
        const int asked = small->f_ccost > 0 ? roundToInt(big->f_ccost / small->f_ccost) : pile->f_qty;

        const Row<M_Npc> merchant = setUp("兑换", "商人");
        const QString rumour = "有" + inRumour("兑换商人") + "在" + inRumour(placeAndDistrict(area())) + "一带出现。";
        const Row<M_ShiJian> row = createRow("小换大", rumour);
        row->f_missiontarget = merchant->f_name;
        row->f_strparam1 = small->f_name;
        row->f_strparam2 = big->f_name;
        // Never nothing for something.
        row->f_intparam1 = std::clamp(asked, 1, pile->f_qty);
    }

    // Looked up through the row, since the member lists are filled only in cast.
    Row<M_GItem> small() const { return M_GItem::GetEntity(shiJian()->f_strparam1); }
    Row<M_GItem> big() const { return M_GItem::GetEntity(shiJian()->f_strparam2); }
    int asked() const { return shiJian()->f_intparam1; }

    void meet(const Row<M_Npc>&, QuestDialogueInfo& info) const override
    {
        QVariantMap variables = where();
        variables.insert(
            {{"wupin1", counted(asked(), *small())}, {"wupin2", counted(1, *big())}, {"itemname", big()->f_chnname}});
        openConversation(info, "A_XiaoHuanDa", variables);
    }

    const Keys& keys() const override
    {
        static const Keys table{{"小换大交换", &A_XiaoHuanDa::exchange}};
        return table;
    }

    void exchange(QuestDialogueInfo& info)
    {
        // The pile is looked up anew because the hero may have used or sold some of it since the
        // offer was made.
        const Row<M_XingNang> pile = findStack(heroKey, shiJian()->f_strparam1);
        const bool isEnough = pile && pile->f_qty >= asked();
        info.variables["itemenough"] = isEnough;
        // The flag is already set for the talk. Nothing is taken and the affair is not settled, so
        // the offer stands.
        if (!isEnough)
            return;
        GameResult::Begin();
        takeFromStack(pile, asked());
        GameResult::Append(QString("失去了%1×%2").arg(small()->f_chnname).arg(asked()), ResultType::BAD);
        AddToXingNang(big(), heroKey, 1);
        GameResult::Append("获得了" + big()->f_chnname, ResultType::GOOD);
        settle();
    }

    Rows<M_XingNang> m_piles;
    Rows<M_XingNang> m_matched;
};

const AffairKind<A_XiaoHuanDa> kind(AffairType::小换大);

} // namespace
} // namespace liunian
