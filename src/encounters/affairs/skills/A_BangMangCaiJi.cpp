// A stranger who needs a hand gathering ore, herbs or furs, in a skill in which the hero is still weak. Helping costs
// an action point, and pays in the goods and in experience.

#include "dialogue/emphasis.h"
#include "encounters/affairs/market/stall.h"
#include "encounters/affairs/skills/helping.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/EXP.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

// Ties a kind of goods to the skill that gathers it. The skill is a pointer to a member, so one
// loop can read three different fields of the hero.
struct Gathering {
    ItemType goods;
    int M_ZhuJue::*skill;
    const char* verb;
};

const std::array gatherings{Gathering{ItemType::矿石, &M_ZhuJue::f_wakuang, "挖矿"},
                            Gathering{ItemType::草药, &M_ZhuJue::f_caiyao, "采药"},
                            Gathering{ItemType::皮毛, &M_ZhuJue::f_dalie, "打猎"}};

// The better the hero, the higher the grade: level 0 asks for 二阶, 1 for 三阶, 2 for 四阶, and 3 or
// more for 五阶.
ItemRare wantedAt(int level)
{
    using enum ItemRare;
    return level >= 3 ? 五阶 : level == 2 ? 四阶 : level == 1 ? 三阶 : 二阶;
}

// The spot must stand somewhere, for the stranger waits beside it.
Rows<M_CaiJi> spotsFor(const Gathering& gathering)
{
    const ItemRare grade = wantedAt((*hero()).*gathering.skill);
    return M_CaiJi::FindEntities([&](const M_CaiJi& spot) {
        const Row<M_Npc> place = M_Npc::GetEntity(spot.f_npcname);
        // Besides grade and kind, the item, the spot's character and that character's area must
        // all exist, because stage() reads each of them without checking again.
        return spot.f_itemrare == grade && spot.f_itemtype == gathering.goods && M_GItem::GetEntity(spot.f_itemname) &&
               place && M_Area::GetEntity(place->f_area);
    });
}

class A_BangMangCaiJi : public Helping {
public:
    KindScript script() const override { return {.conversations = {"A_BangMangCaiJi"}}; }

private:
    bool cast() override
    {
        // Emptied first, or a second call would add to the spots of an earlier one.
        m_spots.clear();
        for (const Gathering& gathering : gatherings) {
            // The limit itself still counts as weak. A gathering without a spot is left out, so no
            // list in m_spots is empty when stage() picks from it.
            if ((*hero()).*gathering.skill <= helpedUpTo && !spotsFor(gathering).empty())
                m_spots.push_back(spotsFor(gathering));
        }
        return !m_spots.empty() && !faces(true).empty();
    }

    int weight() const override { return 24; }

    void stage() override
    {
        // Picks the gathering first and a spot within it second, so a gathering with many spots is
        // not favoured for their number.
        const Row<M_CaiJi> spot = pick(pick(m_spots));
        const Row<M_GItem> material = M_GItem::GetEntity(spot->f_itemname);
        const Row<M_Npc> helped = stranger(true);
        // Set before the rumour is written, because districtOf() reads the stranger's area.
        helped->f_area = M_Npc::GetEntity(spot->f_npcname)->f_area;
        const QString rumour = inRumour(helped->f_xing + helped->f_ming) + "在" + inRumour(districtOf(*helped)) +
                               "寻找能够帮忙采集" + inRumour(material->f_chnname) + "的帮手。";
        const Row<M_ShiJian> row = createRow("帮忙采集", rumour);
        row->f_missiontarget = helped->f_name;
        // Material and spot are kept as keys. meet() and gather() look the rows up again from
        // them.
        row->f_strparam1 = material->f_name;
        row->f_strparam2 = spot->f_name;
    }

    Row<M_GItem> material() const { return M_GItem::GetEntity(shiJian()->f_strparam1); }

    void meet(const Row<M_Npc>& npc, QuestDialogueInfo& info) const override
    {
        const ItemType goods = material()->f_type;
        // Finds the way back from the goods to the verb for the talk; goods that match no
        // gathering fall back to the hunting verb.
        const auto gathering = std::ranges::find(gatherings, goods, &Gathering::goods);
        openConversation(info, "A_BangMangCaiJi",
                         {{"itemname", material()->f_chnname},
                          {"chenghu", GetChengHu(hero()->f_sex)},
                          {"skill", gathering != gatherings.end() ? gathering->verb : "打猎"},
                          {"scenery", sceneryOf(*npc)}});
    }

    const Keys& keys() const override
    {
        static const Keys table{{"帮忙采集结果", &A_BangMangCaiJi::gather}};
        return table;
    }

    void gather(QuestDialogueInfo& info)
    {
        const Row<M_CaiJi> spot = M_CaiJi::GetEntity(shiJian()->f_strparam2);
        // If the spot's row cannot be found, both the maximum and the draw are 1, and the hero
        // still gets one piece.
        const int most = spot ? spot->f_qtymax : 1;
        const int drawn = spot ? randomInt(spot->f_qtymin, spot->f_qtymax + 1) : 1;
        // The hero's share is 60 percent of the draw, rounded, and at least 1. A draw of 5 gives
        // 3, a draw of 4 gives 2 (from 2.4), and a draw of 0 still gives 1.
        const int quantity = std::max(1, roundToInt(float(drawn) * 0.6f));

        Outcome outcome;
        AddToXingNang(material(), heroKey, quantity)->f_isnew = true;
        outcome.gain("得到了「" + material()->f_chnname + "」" + (quantity > 1 ? QString("×%1").arg(quantity) : ""));
        EXP::GetEXP(hero(), 0.6f);
        // What is left of the spot's maximum, not of the draw: with a maximum of 6 and 3 received,
        // the conversation gets 3.
        info.variables["acaijinum"] = most - quantity;
        spendEffort(outcome, info);
    }

    std::vector<Rows<M_CaiJi>> m_spots;
};

const AffairKind<A_BangMangCaiJi> kind(AffairType::帮忙采集);

} // namespace
} // namespace liunian
