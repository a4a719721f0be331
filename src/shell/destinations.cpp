/*
 * Builds the lists of places that the activity windows show, each entry with a title, a detail
 * line and the way there. destinationsFor picks the builder by activity, and findPeople searches
 * by name instead. Each builder asks whereIs for the way and drops whoever has no district, so an
 * entry's way.area is set, and the sorting of gathering spots depends on that. The lists are built
 * anew on each call and follow the current state of the world.
 */
#include "shell/destinations.h"

#include "dialogue/GameQuest.h"
#include "engine/rich_text.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "life/rarity_colours.h"
#include "shell/districts.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/sects.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian {
namespace {

using Destinations = std::vector<Destination>;

// One row ties an agency to the character who heads it and to the kind of quest it hands out.
struct Agency {
    const char* name;
    const char* trade; // What it calls those who work for it.
    const char* head;
    QuestType commission;
};

constexpr Agency agencies[] = {
    {"厉风镖局", "镖师", "百里行烈", QuestType::运镖},
    {"锦衣卫", "校尉", "孙白发", QuestType::抓捕},
    {"追魂阁", "刺客", "薛依楼", QuestType::行刺},
};
// Above this grade there is no further limit to reach, so commissions() shows a dash in place of
// the number.
constexpr int highestAgencyGrade = 4;

struct Shop {
    const char* name;
    const char* goods;
    const char* keeper;
};

constexpr Shop shops[] = {
    {"铸剑谷", "武器、防具", "祝铁山"}, {"明月轩", "琴、棋、书、画", "黄珍"}, {"药王庄", "丹药", "胡青藤"},
    {"河洛客栈", "茶、酒", "河洛掌柜"}, {"悦来客栈", "茶、酒", "悦来掌柜"},   {"龙门客栈", "茶、酒", "龙门掌柜"},
};

void add(Destinations& list, const Row<M_Npc>& npc, const QString& title, const QString& detail)
{
    // A missing character also ends up here without a district, so callers can pass the result of
    // a lookup unchecked.
    if (const DiQuInfo way = whereIs(npc); way.area)
        list.push_back({title, detail, way});
}

Destinations commissions()
{
    // Grade and limit depend on the hero's power alone, so they are the same for all agencies;
    // only the name of the trade differs.
    const int power = heroPowerInHand();
    const int grade = GetJiGouLv(power);
    const QString limit = grade == highestAgencyGrade ? "——" : QString::number(GetJiGouMaxGongLi(grade));
    Destinations list;
    for (const Agency& agency : agencies) {
        add(list, M_Npc::GetEntity(agency.head), agency.name,
            GetJiGouLvName(grade) + agency.trade + QString(" [ 功力：%1 / %2 ]").arg(power).arg(limit));
    }
    return list;
}

Destinations markets()
{
    Destinations list;
    // The storekeeper belongs to the hero's own sect and is listed only in normal mode; the shops
    // below are listed in both modes.
    if (isNormalMode())
        add(list, M_Npc::GetEntity(storekeeperKey), ToShowString(hero()->f_menpai) + "库房", "门派装备、丹药");
    for (const Shop& shop : shops)
        add(list, M_Npc::GetEntity(shop.keeper), shop.name, shop.goods);
    return list;
}

// A spot may yield several materials, one row for each.
Rows<M_CaiJi> yieldsOf(const Row<M_Npc>& spot)
{
    return M_CaiJi::FindEntities([&](const M_CaiJi& yield) { return yield.f_npcname == spot->f_name; });
}

Destinations gatheringSpots(JueSeType kind)
{
    Destinations list;
    for (const Row<M_Npc>& spot : M_Npc::FindEntities([&](const M_Npc& npc) { return npc.f_type == kind; })) {
        QStringList materials;
        for (const Row<M_CaiJi>& yield : yieldsOf(spot)) {
            const Row<M_GItem> item = M_GItem::GetEntity(yield->f_itemname);
            materials << colored(item->f_chnname, getRareColorString(item->f_rare));
        }
        // Spots without materials are left out, and the sorting below needs this: it reads the
        // first yield of each spot.
        if (const DiQuInfo way = whereIs(spot); way.area && !materials.isEmpty())
            list.push_back({addressOf(*way.area), materials.join("、"), way});
    }
    std::ranges::stable_sort(list, {}, [](const Destination& spot) {
        // Open districts come before locked ones, and within each group the lower rarity of the
        // first yield comes first. An open spot of rarity 3 thus precedes a locked one of rarity
        // 1. Equal spots keep the order in which they were found.
        return std::pair(spot.way.area->f_islock, yieldsOf(spot.way.npc).front()->f_itemrare);
    });
    return list;
}

Destinations rivalSects()
{
    Destinations list;
    for (const Row<M_MenPaiGuanXi>& rival : M_MenPaiGuanXi::FindEntities()) {
        // Not steward(): someone who merely stands in for a head accepts no challenge.
        const Row<M_Npc> head =
            M_Npc::FindEntity([&](const M_Npc& npc) { return npc.f_isguanshiren && npc.f_menpai == rival->f_menpai; });
        // The table of relations may contain the hero's own sect, which is no rival, and sects
        // that have no head at present.
        if (head && rival->f_menpai != hero()->f_menpai)
            add(list, head, ToShowString(rival->f_menpai), fullName(head));
    }
    return list;
}

} // namespace

Destinations destinationsFor(HuoDongType kind)
{
    switch (kind) {
    case HuoDongType::委托: return commissions();
    case HuoDongType::买卖: return markets();
    case HuoDongType::挖矿: return gatheringSpots(JueSeType::挖矿);
    case HuoDongType::采药: return gatheringSpots(JueSeType::采药);
    case HuoDongType::打猎: return gatheringSpots(JueSeType::打猎);
    case HuoDongType::比武: return rivalSects();
    default: return {};
    }
}

Destinations findPeople(const QString& text)
{
    Destinations list;
    // Every string contains the empty one, so without this an empty search would list everybody on
    // the map.
    if (text.isEmpty())
        return list;
    for (const Row<M_Npc>& npc : M_Npc::FindEntities([](const M_Npc& npc) { return npc.f_type == JueSeType::普通; })) {
        if (const DiQuInfo way = whereIs(npc); way.area && fullName(npc).contains(text))
            list.push_back({fullName(npc), addressOf(*way.area), way});
    }
    return list;
}

bool areCommissionsOffered()
{
    // This looks only at the quests at hand, not at whether the agency's head can be found on the
    // map.
    return std::ranges::any_of(agencies, [](const Agency& agency) { return GameQuest::hasKind(agency.commission); });
}

} // namespace liunian
