// Keeping the strongest company that will have the hero.

#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "dialogue/party.h"
#include "screens/battle/ChuZhanWindow.h"
#include "tables/schema/characters.h"
#include "tables/schema/sects.h"

#include <ranges>

namespace liunian::bot {

namespace {

constexpr int fightingPlaces = 2;
constexpr size_t invitationsPerYear = 6;

// The strongest first.
Rows<M_Npc> party()
{
    Rows<M_Npc> members = teammates();
    std::ranges::stable_sort(members, std::greater(), [](const Row<M_Npc>& npc) { return npc->f_gongli; });
    return members;
}

} // namespace

int partyPower(int places)
{
    int total = heroPowerInHand();
    for (const Row<M_Npc>& member : party() | std::views::take(places))
        total += member->f_gongli;
    return total / (places + 1);
}

// Those far above the hero would not come, and those little above the present two are not worth the journey. A
// leader takes six beside him against a camp, so he keeps the six strongest who will come: he asks a stronger one
// first, and only then parts with the weakest to make room; and he asks higher, since asking tells him who would.
bool recruit(Diary& diary)
{
    if (!isAdult())
        return false;
    const Rows<M_Npc> members = party();
    const bool isFull = std::ssize(members) >= largestParty;
    const bool leads = hero()->f_diwei == DiWei::掌门;
    int least = members.size() < fightingPlaces ? 0 : members[fightingPlaces - 1]->f_gongli * 3 / 2;
    if (leads)
        least = isFull ? members.back()->f_gongli * 6 / 5 : 0;
    const int most = heroPowerInHand() * (leads ? 3 : 11) / (leads ? 2 : 10);
    const Rows<M_Npc> candidates = peopleWho([&](const M_Npc& npc) {
        return npc.f_type == JueSeType::普通 && !npc.f_isteammate && npc.f_qinmidu >= 0 && npc.f_gongli > least &&
               npc.f_gongli <= most;
    });
    for (const Row<M_Npc>& candidate : candidates | std::views::reverse | std::views::take(invitationsPerYear)) {
        if (isFull && leads) {
            if (diary.isNew("asking " + candidate->f_name)) {
                if (visit(candidate, {"邀请入队", "容我再想想"}))
                    diary.willing = candidate->f_name;
                return true;
            }
            if (diary.willing == candidate->f_name && canVisit(members.back()) &&
                diary.isNew("parting with " + members.back()->f_name)) {
                visit(members.back(), {"请其离队", "后会有期"});
                return true;
            }
            continue;
        }
        if (isFull && canVisit(members.back()) && diary.isNew("parting")) {
            visit(members.back(), {"请其离队", "后会有期"});
            return true;
        }
        if (diary.isNew("inviting " + candidate->f_name)) {
            visit(candidate, {"邀请入队", "一言为定"});
            return true;
        }
    }
    return false;
}

void pickCompanions(Screen& screen)
{
    auto& window = static_cast<ChuZhanWindow&>(screen);
    for (const int chosen : QList(window.chosen()))
        press(window, "SelectDuiYou", {chosen});
    for (int index = 0; isIndexOf(index, window.listed()) && !window.isFull(); ++index)
        press(window, "SelectDuiYou", {index});
    press(window, "ChuZhan");
}

} // namespace liunian::bot
