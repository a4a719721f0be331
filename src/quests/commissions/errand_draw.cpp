// Choosing the next errand of the ring: its kind, the people it concerns, its pay, and the words in which it is asked.

#include "dialogue/emphasis.h"
#include "encounters/cast.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/GongLi.h"
#include "life/characters.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "quests/commissions/errands.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/quests.h"
#include "tables/schema/world.h"

#include <climits>

namespace liunian::errands {
namespace {

// Rungs by ring, the highest first: the first whose least ring is reached holds.
template <class Value, size_t size>
Value byRing(int ring, const std::array<std::pair<int, Value>, size>& ladder, Value lowest)
{
    // The search stops at the first rung reached, so a ladder must run from the highest ring down.
    // With the gold ladder, ring 55 fails 80 and 70 and stops at 50, giving 1250; ring 29 reaches
    // no rung and gets the lowest value, 300.
    const auto reached = std::ranges::find_if(ladder, [&](const auto& rung) { return ring >= rung.first; });
    return reached == ladder.end() ? lowest : reached->second;
}

// Entries in the bag from which the kind is drawn.
constexpr std::array<std::pair<Kind, int>, 7> kindWeights{
    {{Letter, 2}, {Goods, 2}, {Gathering, 3}, {Production, 3}, {Spar, 2}, {Lesson, 2}, {Scouting, 3}}};

// The trade is stored in the row as well as spoken; the product and the verb serve only the
// wording.
struct Craft {
    const char* trade;
    const char* product;
    const char* verb;
};

constexpr std::array<Craft, 3> crafts{{{"锻造", "武器", "锻造"}, {"裁缝", "防具", "制作"}, {"炼丹", "丹药", "炼制"}}};
constexpr std::array<const char*, 3> gatherings{"挖矿", "采药", "打猎"};
// The chosen kind is stored by its enum name and parsed back by the goods functions below.
constexpr std::array goodsKinds{ItemType::琴谱, ItemType::棋谱, ItemType::书法,
                                ItemType::绘画, ItemType::茶类, ItemType::酒类};

Row<M_Area> areaOf(const Row<M_Npc>& npc)
{
    return npc ? M_Area::GetEntity(npc->f_area) : Row<M_Area>();
}

QString placeOf(const Row<M_Npc>& npc)
{
    // An unknown district gives an empty string, so the sentences built from it still form,
    // without a place.
    const Row<M_Area> area = areaOf(npc);
    return area ? placeAndDistrict(area) : QString();
}

// Those who can be sent for: living somewhere else than the one who asks, on the map, and not hostile.
Rows<M_Npc> peopleAwayFrom(const QString& giverArea, PowerWindow window = {INT_MIN, INT_MAX},
                           const QString& besides = {})
{
    // The default window covers every int, so strength then excludes nobody. The default for
    // besides is a null string, which excludes no character who has a name.
    return ordinaryCharacters(window, [&](const M_Npc& npc) {
        return npc.f_area != giverArea && npc.f_qinmidu >= 0 && !npc.f_isescape && npc.f_name != besides;
    });
}

// A fighter of the ring's strength; if the world has none so strong or so weak, the one nearest to it.
Row<M_Npc> drawFighter(const QString& giverArea, PowerWindow window, const QString& besides = {})
{
    if (const Row<M_Npc> fighter = pick(peopleAwayFrom(giverArea, window, besides)))
        return fighter;
    // The second search drops the strength limit but keeps the other conditions, so the fallback
    // still lives elsewhere and is not hostile.
    Rows<M_Npc> everyone = peopleAwayFrom(giverArea, {INT_MIN, INT_MAX}, besides);
    const auto distance = [&](const Row<M_Npc>& npc) {
        // The distance is 0 inside the window and otherwise the gap to the nearer edge. For 2000
        // to 4000, a strength of 1500 is 500 away and 4600 is 600 away, so the weaker fighter is
        // taken.
        return std::max({window.lowest - npc->f_gongli, npc->f_gongli - window.highest, 0});
    };
    const auto nearest = std::ranges::min_element(everyone, {}, distance);
    return nearest == everyone.end() ? Row<M_Npc>() : *nearest;
}

// The strength advised for a fight, as the difficulty makes the foe.
QString advisedPower(const Row<M_Npc>& foe)
{
    // The count takes the difficulty's percentage into account, so the figure shown can differ
    // from the character's plain f_gongli.
    return "（推荐功力：" + QString::number(GongLi::Count(foe, GetPercent(option()->f_diffcult))) + "）";
}

// An empty area leaves the character without a district; the lesson uses this for the ruffian's
// two companions.
Row<M_Npc> makeRuffian(PowerWindow window, const QString& area)
{
    const Row<M_Npc> npc = createStranger(window);
    npc->f_isescape = npc->f_isteammate = npc->f_isjiaotou = false;
    npc->f_type = JueSeType::任务NPC红;
    npc->f_area = area;
    return npc;
}

// The two wordings of one errand: the giver's speech goes into the conversation, the journal text
// into the row's f_detail.
struct Errand {
    QString spoken;
    QString journal;
};

// Writes the errand of a kind into the row, with `giver` as the one who asks and `requester` drawn for it; answers
// what the giver says of it. None if the world holds nobody to send the hero to.
std::optional<Errand> setUp(M_RenWu& row, const Row<M_Npc>& giver, Kind kind)
{
    // The giver may be null, as when drawAgain finds nobody who would have asked. The area is then
    // empty, and no district is ruled out as the giver's home.
    const QString giverArea = giver ? giver->f_area : QString();
    // A requester is drawn for every kind, even the spar, which replaces him. If there is none,
    // the function returns before it has written anything to the row.
    const Row<M_Npc> requester = pick(peopleAwayFrom(giverArea));
    if (!requester)
        return std::nullopt;
    const QString where = placeOf(requester);
    const QString who = fullName(requester);
    const QString ta = GetTA(requester->f_sex);
    // The strength comes from the ring stored in the row, so setRing must have run before this
    // function.
    const PowerWindow window = getGongLi(row.f_intparam2);
    // The requester becomes both the target and the one who asks. This links the ring together:
    // randomNextHuan reads f_faqijuese as the giver of the following errand.
    row.f_missiontarget = row.f_faqijuese = requester->f_name;
    row.f_intparam1 = kind;

    switch (kind) {
    case Letter:
        return Errand{"你帮我把这书信交给" + inSpeech(where) + "的" + inSpeech(who) + "吧。",
                      (giver ? fullName(giver) : QString("有人")) + "委托你将一封书信交给" + inJournal(where) + "的" +
                          inJournal(who) + "。"};
    case Goods: {
        // The kind, grade and quantity must be in the row before the texts are built, because
        // goodsWanted and goodsJournal read them from there. goodsJournal also looks up the
        // requester through f_missiontarget, which was set above.
        row.f_strparam1 = enumName(pick(goodsKinds));
        row.f_strparam2 = enumName(getItemRare(row.f_intparam2));
        row.f_intparam3 = 1;
        return Errand{inSpeech(where) + "的" + inSpeech(who) + "急需" + inSpeech(goodsWanted(row)) + "，你去帮帮" + ta +
                          "吧。",
                      goodsJournal(row)};
    }
    case Gathering: {
        const QString trade = pick(gatherings);
        row.f_strparam1 = trade;
        return Errand{inSpeech(where) + "的" + inSpeech(who) + "想要" + trade + "但等级不够，你去帮" + ta + "一下吧。",
                      inJournal(where) + "的" + inJournal(who) + "委托你协助" + ta + "进行" + inJournal(trade)};
    }
    case Production: {
        // One draw supplies all three words, so trade, product and verb match: 炼丹 is always paired
        // with 丹药 and 炼制.
        const Craft craft = pick(crafts);
        row.f_strparam1 = craft.trade;
        return Errand{inSpeech(where) + "的" + inSpeech(who) + "想要生产" + craft.product + "但" + craft.trade +
                          "等级不足，你去帮" + ta + "一下吧。",
                      inJournal(where) + "的" + inJournal(who) + "委托你协助" + ta +
                          inJournal(QString(craft.verb) + craft.product)};
    }
    case Spar: {
        // The one who asks gives way to the one who wants the bout.
        const Row<M_Npc> opponent = drawFighter(giverArea, window);
        if (!opponent)
            return std::nullopt;
        row.f_missiontarget = row.f_faqijuese = opponent->f_name;
        const QString there = placeOf(opponent);
        return Errand{inSpeech(there) + "的" + inSpeech(fullName(opponent)) + "仰慕你的大名，想与你较量一番吧。",
                      "去跟" + inJournal(there) + "的" + inJournal(fullName(opponent)) + "较量一下。" +
                          advisedPower(opponent)};
    }
    case Lesson: {
        Rows<M_Area> hideouts = freeAreas();
        // The ruffian must not appear where the giver or the requester lives, so both districts
        // leave the list before the draw.
        std::erase_if(hideouts, [&](const Row<M_Area>& area) {
            return area->f_name == giverArea || area->f_name == requester->f_area;
        });
        const Row<M_Area> hideout = pick(hideouts);
        // This check comes before the first ruffian is made, so a failed draw leaves no made
        // characters behind.
        if (!hideout)
            return std::nullopt;
        const Row<M_Npc> ruffian = makeRuffian(window, hideout->f_name);
        const Row<M_Npc> first = makeRuffian(window, {});
        const Row<M_Npc> second = makeRuffian(window, {});
        // All three are listed as made for this errand, which lets drawAgain delete them when it
        // sets the errand up anew.
        row.f_made << ruffian->f_name << first->f_name << second->f_name;
        // Only the leader is the target. His two companions are reachable through f_strparam1 and
        // f_strparam2, so the row alone is enough to gather the whole group.
        row.f_missiontarget = ruffian->f_name;
        row.f_strparam1 = first->f_name;
        row.f_strparam2 = second->f_name;
        const QString there = placeAndDistrict(hideout);
        return Errand{inSpeech(where) + "的" + inSpeech(who) + "希望你帮忙教训一下出现在" + inSpeech(there) +
                          "一带的狂徒" + inSpeech(fullName(ruffian)) + "。",
                      inJournal(where) + "的" + inJournal(who) + "委托你前往" + inJournal(there) + "教训一下" +
                          inJournal(fullName(ruffian)) + "。" + advisedPower(ruffian)};
    }
    case Scouting: {
        // The requester's name is passed as the exception, so that nobody asks the hero to spy on
        // the requester himself.
        const Row<M_Npc> fighter = drawFighter(giverArea, window, requester->f_name);
        if (!fighter)
            return std::nullopt;
        row.f_strparam1 = fighter->f_name;
        const QString there = placeOf(fighter);
        return Errand{inSpeech(where) + "的" + inSpeech(who) + "对" + inSpeech(there) + "的" +
                          inSpeech(fullName(fighter)) + "的身手武功很感兴趣，你去帮忙打探一下吧。",
                      inJournal(where) + "的" + inJournal(who) + "委托你去" + inJournal(there) + "调查一下" +
                          inJournal(fullName(fighter)) + "的身手武功。"};
    }
    }
    // Reached only by a number that is none of the seven kinds. That is possible because drawAgain
    // casts the stored f_intparam1 without a test; 0, for example, ends here and yields no errand.
    return std::nullopt;
}

// What every errand of the ring writes, whatever its kind.
void setRing(M_RenWu& row, int ring)
{
    // The gold is worked out once and used for both the shown text and the paid value, so the two
    // agree.
    const int gold = getRewardGold(ring);
    row.f_intparam2 = ring;
    row.f_step = 1;
    row.f_reward = moneyText(gold);
    row.f_rewardtype = RewardType::金币;
    row.f_rewardvalue = gold;
    row.f_renwuname = "江湖历练·" + QString::number(ring);
    // The kinds use these two fields for different things, and a letter writes neither. Without
    // clearing, the previous errand's goods or companions would stay in the row.
    row.f_strparam1.clear();
    row.f_strparam2.clear();
    row.f_isnew = true;
}

} // namespace

int getRewardGold(int ring)
{
    constexpr std::array<std::pair<int, int>, 4> ladder{{{80, 5000}, {70, 2500}, {50, 1250}, {30, 700}}};
    return byRing(ring, ladder, 300);
}

ItemRare getItemRare(int ring)
{
    using enum ItemRare;
    // These rungs differ from those of the gold, so grade and pay rise at different rings: ring 55
    // already asks for 四阶 goods but still pays 1250.
    constexpr std::array<std::pair<int, ItemRare>, 4> ladder{{{80, 五阶}, {55, 四阶}, {30, 三阶}, {10, 二阶}}};
    return byRing(ring, ladder, 一阶);
}

PowerWindow getGongLi(int ring)
{
    // The windows leave gaps between them, and a whole decade shares one: rings 60 to 69 all draw
    // from 10000 to 15000. Rings below 20 use the lowest window, 200 to 900.
    constexpr std::array<std::pair<int, PowerWindow>, 8> ladder{{{90, {40000, 55000}},
                                                                 {80, {28000, 40000}},
                                                                 {70, {16000, 25000}},
                                                                 {60, {10000, 15000}},
                                                                 {50, {7500, 9500}},
                                                                 {40, {4500, 7000}},
                                                                 {30, {2000, 4000}},
                                                                 {20, {1000, 1800}}}};
    return byRing(ring, ladder, PowerWindow{200, 900});
}

Kind drawKind(int ring, int finished)
{
    // The tenth rings skip the bag altogether, so the rule against repeating a kind does not apply
    // to them. It need not, since no lesson is drawn at the ring before.
    if (ring % 10 == 0)
        return Lesson;
    std::vector<Kind> bag;
    for (const auto& [kind, entries] : kindWeights) {
        // At most two of the seven kinds are left out, so the bag is never empty.
        if (kind == finished || (kind == Lesson && ring % 10 == 9))
            continue;
        // Each kind goes in as many times as its weight, which makes an even pick a weighted one.
        // The full bag holds 17 entries; after a letter at ring 4, ring 5 draws from 15, so
        // gathering has 3 chances in 15.
        bag.insert(bag.end(), entries, kind);
    }
    return pick(bag);
}

void randomNextHuan(const Row<M_RenWu>& row, QuestDialogueInfo& info)
{
    // The giver must be read first, because setUp overwrites f_faqijuese with the new requester.
    const Row<M_Npc> giver = M_Npc::GetEntity(row->f_faqijuese);
    const int ring = row->f_intparam2 + 1;
    // f_intparam1 still holds the kind just finished; setUp replaces it with the new one.
    const Kind kind = drawKind(ring, row->f_intparam1);
    // This stores the new ring and clears the old parameters, both of which setUp relies on, so
    // the order of the two calls matters.
    setRing(*row, ring);
    const std::optional<Errand> errand = setUp(*row, giver, kind);
    if (!errand)
        return;
    row->f_detail = errand->journal;
    info.variables["nexthuan"] = "接下来...\n" + errand->spoken;
}

void drawAgain(const Row<M_RenWu>& row, const Row<M_Npc>& giver)
{
    // The people made for the abandoned errand go first, together with their arts. The list is
    // then emptied, so that it holds only those the new draw makes.
    for (const QString& key : std::as_const(row->f_made))
        Delete(M_Npc::GetEntity(key), /*isDeleteWugong=*/true);
    row->f_made.clear();
    // Passing the row's own ring keeps the number and the pay while clearing the parameters.
    // f_intparam1 is left alone, which is how the kind survives for the call below.
    setRing(*row, row->f_intparam2);
    if (const std::optional<Errand> errand = setUp(*row, giver, Kind(row->f_intparam1)))
        row->f_detail = errand->journal;
}

int goodsHeld(const M_RenWu& row)
{
    int held = 0;
    // The goods may lie in several stacks, so the quantities are added rather than the stacks
    // counted: stacks of 2 and 3 make 5.
    for (const Row<M_XingNang>& stack : goodsOffered(row))
        held += stack->f_qty;
    return held;
}

Rows<M_XingNang> goodsOffered(const M_RenWu& row)
{
    const std::optional<ItemType> kind = parseEnum<ItemType>(row.f_strparam1);
    const std::optional<ItemRare> grade = parseEnum<ItemRare>(row.f_strparam2);
    // If either name does not parse, nothing matches, and goodsHeld then comes to 0.
    if (!kind || !grade)
        return {};
    return M_XingNang::FindEntities([&](const M_XingNang& item) {
        return item.f_juesename == heroKey && item.f_type == *kind && item.f_rare == *grade;
    });
}

QString goodsWanted(const M_RenWu& row)
{
    const std::optional<ItemType> kind = parseEnum<ItemType>(row.f_strparam1);
    // The parts are joined as number, measure word, grade and kind. A kind that does not parse
    // costs only the measure word.
    return QString::number(row.f_intparam3) + (kind ? GetDanWei(*kind) : QString()) + row.f_strparam2 + row.f_strparam1;
}

QString goodsJournal(const M_RenWu& row)
{
    const Row<M_Npc> requester = M_Npc::GetEntity(row.f_missiontarget);
    // If the requester is gone, the text already in the log is kept instead of one without a name.
    if (!requester)
        return row.f_detail;
    return inJournal(placeOf(requester)) + "的" + inJournal(fullName(requester)) + "委托你帮" +
           GetTA(requester->f_sex) + "寻找" + inJournal(goodsWanted(row)) + "。（" + QString::number(goodsHeld(row)) +
           "/" + QString::number(row.f_intparam3) + "）";
}

int goodsPrice(const M_RenWu& row)
{
    const std::optional<ItemType> kind = parseEnum<ItemType>(row.f_strparam1);
    const std::optional<ItemRare> grade = parseEnum<ItemRare>(row.f_strparam2);
    // Stays 0 when no item matches or a name does not parse, and the price is then 0.
    float dearest = 0;
    M_GItem::ForEachEntity([&](const M_GItem& item) {
        if (kind && grade && item.f_type == *kind && item.f_rare == *grade)
            dearest = std::max(dearest, item.f_ccost);
    });
    // Rounding comes after the multiplication, so fractions add up first: 12.4 for 3 pieces is
    // 37.2 and becomes 37, where rounding each piece would give 36.
    return roundToInt(dearest * float(row.f_intparam3));
}

} // namespace liunian::errands
