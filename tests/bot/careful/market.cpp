// The people of the market and the contests of a life: the careful player calls on each of them once a year, and says
// what the answers to their talk say (answers.cpp).

#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"

namespace liunian::bot {

namespace {

using enum AffairType;
constexpr std::array calledOn{考武,   考琴, 考棋, 考书,     考画,     考茶, 考酒,     乞讨,     小换大,
                              行商人, 投资, 赌场, 少年大会, 华山论剑, 跳崖, 帮忙采集, 帮忙生产, 试药};

} // namespace

bool callOnTheMarket(Diary& diary)
{
    if (!isAdult())
        return false;
    for (const Row<M_ShiJian>& affair : M_ShiJian::FindEntities([](const M_ShiJian& row) { return !row.f_isfinish; })) {
        const Row<M_Npc> target = M_Npc::GetEntity(affair->f_missiontarget);
        if (std::ranges::find(calledOn, affair->f_affairtype) == calledOn.end() || !target || target->f_isescape ||
            !canVisit(target))
            continue;
        if (diary.isNew("market " + affair->f_name)) {
            // The alchemist offers her pill in the everyday menu; it is heard out and politely declined.
            visit(target, affair->f_affairtype == 试药 ? QStringList{"试药"} : QStringList{});
            return true;
        }
    }
    return false;
}

} // namespace liunian::bot
