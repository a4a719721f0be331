/*
 * Pays the hero for the round reached: a special prize of the sect if one is due, otherwise gear
 * where the round grants it, and then pill, gold and fame. Each part changes the hero's belongings
 * or figures and adds its own line to the result.
 */
#include "battle/tournament_prizes.h"

#include "battle/WuLinDaHui.h"
#include "economy/prizes.h"
#include "engine/random.h"
#include "frame/GameResult.h"
#include "life/bag_items.h"
#include "life/display_texts.h"
#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"
#include "tables/schema/vocabulary.h"

namespace liunian::WuLinDaHui {
namespace {

struct Prize {
    const char* pill;
    int gold;
    int fame;
    std::optional<ItemRare> gear;
};

// Ordered by round, the first entry for round 1 and the last for the champion.
constexpr Prize prizes[]{
    {nullptr, 500, 1, {}},
    {"凝碧丹", 1250, 5, {}},
    {"清虚丹", 2500, 10, {}},
    {"紫金丹", 5000, 15, ItemRare::四阶},
    {"生生造化丹", 10000, 25, ItemRare::五阶},
};

void getItem(const QString& itemName)
{
    const Row<M_GItem> item = M_GItem::GetEntity(itemName);
    const Row<M_XingNang> stack = AddToXingNang(item, heroKey, 1);
    if (stack->f_type == ItemType::丹药)
        stack->f_redpoint = true;
    GameResult::Append("获得了" + item->f_chnname, ResultType::GOOD);
}

// The host keeps a few prizes for each sect, which are given once and in order.
bool giveSpecialPrize(int round)
{
    const Rows<M_QingYuan> due = M_QingYuan::FindEntities(
        [&, sect = enumName(hero()->f_menpai)](const M_QingYuan& prize) {
            // The round is a lower bound, so a prize missed earlier can still be given: one set
            // for round 2 is also due in round 4.
            return prize.f_juesename == hostKey && prize.f_strparam1 == sect && prize.f_intparam1 <= round &&
                   !prize.f_isfinish;
        },
        [](const M_QingYuan& a, const M_QingYuan& b) { return a.f_youhaodu < b.f_youhaodu; });
    if (due.empty())
        return false;
    // Only the first is marked and given, and the others wait for later tournaments.
    due.front()->f_isfinish = true;
    getItem(due.front()->f_reward);
    return true;
}

void giveGear(ItemRare grade)
{
    static const QStringList ordinaryBlueprints{"刺拳", "指虎", "刃爪", "长剑", "短剑",   "重剑", "长刀",
                                                "腰刀", "朴刀", "花枪", "大枪", "钩镰枪", "长棍", "齐眉棍",
                                                "禅杖", "飞弹", "飞镖", "飞针", "软甲",   "皮甲", "札甲"};

    // The gear is either a weapon of the hero's own type or armour, of exactly the given grade.
    const ItemType weapon = GetZhuJueWuQiType();
    const Row<M_PeiFang> recipe = pick(M_PeiFang::FindEntities([&](const M_PeiFang& row) {
        return row.f_chanwurare == grade && ordinaryBlueprints.contains(row.f_tuzhi) &&
               (row.f_chanwutype == weapon || row.f_chanwutype == ItemType::防具);
    }));
    if (recipe)
        GameResult::Append("得到了「" + awardGear(recipe)->f_showname + "」", ResultType::GOOD);
}

} // namespace

void givePrizes(int round)
{
    // Any round outside 1 to 5 would read beyond the table.
    const Prize& prize = prizes[round - 1];
    // The special prize is tried first in every round, and takes the place of the gear but not of
    // the pill, gold or fame.
    if (!giveSpecialPrize(round) && prize.gear)
        giveGear(*prize.gear);
    if (prize.pill)
        getItem(prize.pill);

    hero()->f_gold += prize.gold;
    GameResult::Append("获得了" + moneyText(prize.gold), ResultType::GOOD);

    // Fame stops at 100: a champion with 90 gains 10 instead of 25, and one with 100 gets no line.
    if (const int fame = std::min(100 - hero()->f_mingsheng, prize.fame); fame > 0) {
        hero()->f_mingsheng += fame;
        GameResult::Append("名声 +" + QString::number(fame), ResultType::GOOD);
    }
}

} // namespace liunian::WuLinDaHui
