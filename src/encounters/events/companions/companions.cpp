/*
 * Answers questions about teammates and the hero's bag for the companion events, and makes their
 * changes to friendship. The events first narrow their cast with freeTeammates or heroBagItems,
 * then move the friendship within its bounds and tell of it with closerLine or apartLine.
 */
#include "encounters/events/companions/companions.h"

#include "life/hero.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"

namespace liunian {

bool isHeldByRomance(const M_Npc& teammate)
{
    const bool isWishTaken = bool(M_RenWu::FindEntity([&](const M_RenWu& quest) {
        return quest.f_faqijuese == teammate.f_name && quest.f_missiontype == MissionType::情缘任务;
    }));
    // A wish is due once the friendship reaches its f_youhaodu: one set at 200 holds a teammate at
    // 200 but not at 199. A finished wish holds nobody.
    return isWishTaken || bool(M_QingYuan::FindEntity([&](const M_QingYuan& wish) {
               return wish.f_juesename == teammate.f_name && wish.f_youhaodu <= teammate.f_qinmidu && !wish.f_isfinish;
           }));
}

Rows<M_Npc> freeTeammates()
{
    return M_Npc::FindEntities([](const M_Npc& npc) { return npc.f_isteammate && !isHeldByRomance(npc); });
}

int growCloser(M_Npc& teammate, int amount)
{
    // At 280 an amount of 50 gives 20. At 350 the room left is -50, which the outer bound turns
    // into 0 so that nothing is taken away.
    const int gain = std::max(0, std::min(amount, closestFriendship - teammate.f_qinmidu));
    teammate.f_qinmidu += gain;
    return gain;
}

int growApart(M_Npc& teammate, int amount)
{
    // At 30 an amount of 50 takes 30. At -40 the smaller value is negative, and the outer bound
    // makes it 0.
    const int loss = std::max(0, std::min(amount, teammate.f_qinmidu));
    teammate.f_qinmidu -= loss;
    return loss;
}

QString closerLine(const Row<M_Npc>& npc)
{
    return "你与" + fullName(npc) + "的关系变得更为亲密了";
}

QString apartLine(const Row<M_Npc>& npc)
{
    return "你与" + fullName(npc) + "的关系变得疏远了";
}

bool isArtsGoods(ItemType type)
{
    // Rests on the order of ItemType: a value placed between these two counts as arts goods too.
    return type >= ItemType::琴谱 && type <= ItemType::酒类;
}

bool isBoundSword(const M_XingNang& item)
{
    return item.f_name == "白湘青冥剑";
}

Rows<M_XingNang> heroBagItems(const std::function<bool(const M_XingNang&)>& filter)
{
    // Owner and wear are tested first, so the filter is asked only about the hero's own unworn
    // things.
    return M_XingNang::FindEntities(
        [&](const M_XingNang& item) { return item.f_juesename == heroKey && !item.f_iseuipped && filter(item); });
}

QString designName(const M_XingNang& item)
{
    const Row<M_GItem> design = M_GItem::GetEntity(item.f_daojuname);
    return design ? design->f_chnname : item.f_showname;
}

} // namespace liunian
