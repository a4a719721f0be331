// The ring of errands, which the careful player takes up as soon as he is grown and runs whenever an errand is
// within reach: he buys the goods that are asked for, lends a hand, and fights only bouts and ruffians he can win.

#include "quests/commissions/errands.h"
#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "bot/steps.h"
#include "screens/economy/SongLiWindow.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"

namespace liunian::bot {

namespace {

using namespace errands;

constexpr const char* oldHand = "闻人笑";

Row<M_RenWu> liveChain()
{
    return M_RenWu::FindEntity([](const M_RenWu& row) { return row.f_questtype == QuestType::跑环; });
}

Row<M_Npc> npc(const QString& key)
{
    return M_Npc::GetEntity(key);
}

// Buys one piece of the goods asked for, wherever a shop has one.
bool buyGoods(const M_RenWu& row)
{
    Rows<M_GItem> goods = M_GItem::FindEntities([&](const M_GItem& item) {
        return enumName(item.f_type) == row.f_strparam1 && enumName(item.f_rare) == row.f_strparam2;
    });
    return std::ranges::any_of(goods, [](const Row<M_GItem>& item) { return buyOne(item->f_name); });
}

bool bringGoods(const M_RenWu& row)
{
    if (goodsHeld(row) < row.f_intparam3)
        return buyGoods(row);
    if (!visit(npc(row.f_faqijuese), {"江湖历练", "奉上"}))
        return false;
    auto& window = expect<SongLiWindow>();
    press(window, "selectItem", {0});
    press(window, "actionClick");
    return true;
}

bool isBeatable(const Row<M_Npc>& foe, int side, float margin)
{
    return foe && float(foe->f_gongli) <= float(side) * margin;
}

bool runErrand(const M_RenWu& row)
{
    const Row<M_Npc> asker = npc(row.f_faqijuese);
    if (row.f_step != 1)
        return visit(row.f_intparam1 == Lesson ? asker : npc(row.f_missiontarget), {"江湖历练"});
    switch (row.f_intparam1) {
    case Letter: return visit(asker, {"江湖历练"});
    case Goods: return bringGoods(row);
    case Gathering:
    case Production: return hasActionPoints() && visit(asker, {"江湖历练", "动手帮忙"});
    case Spar:
        return hasActionPoints() && isBeatable(asker, hero()->f_gongli, 0.8f) && visit(asker, {"江湖历练", "请赐教"});
    case Lesson:
        // Three of them against the hero and his two best companions.
        return hasActionPoints() && isBeatable(npc(row.f_missiontarget), partyPower(), 0.6f) &&
               visit(npc(row.f_missiontarget), {"教你做人"});
    case Scouting: return hasActionPoints() && visit(npc(row.f_strparam1), {"江湖历练", "攀谈试探"});
    default: return false;
    }
}

} // namespace

bool runErrands(Diary& diary)
{
    if (!isAdult())
        return false;
    const Row<M_RenWu> row = liveChain();
    if (!row) {
        return hero()->f_old >= 20 && canVisit(npc(oldHand)) && diary.isNew("errands") &&
               visit(npc(oldHand), {"江湖历练", "晚辈愿往"});
    }
    // What costs an action point waits for one, rather than counting as tried for the year.
    const bool costsEffort = row->f_step == 1 && row->f_intparam1 != Letter && row->f_intparam1 != Goods;
    if ((costsEffort && !hasActionPoints()) ||
        !diary.isNew(QString("errand %1 at %2").arg(row->f_intparam2).arg(row->f_step)))
        return false;
    noteStep(QString("errand %1 of kind %2 at step %3, paying %4")
                 .arg(row->f_intparam2)
                 .arg(row->f_intparam1)
                 .arg(row->f_step)
                 .arg(row->f_rewardvalue));
    return runErrand(*row);
}

bool keenErrands(Diary& diary)
{
    return diary.likesErrands && runErrands(diary);
}

} // namespace liunian::bot
