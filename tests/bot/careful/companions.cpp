// Keeping the strongest company that will have the hero.

#include "battle/screens/ChuZhanWindow.h"
#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "dialogue/party.h"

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

int partyPower()
{
    int total = heroPowerInHand();
    for (const Row<M_Npc>& member : party() | std::views::take(fightingPlaces))
        total += member->f_gongli;
    return total / (fightingPlaces + 1);
}

// The power that a character asks of the hero before joining, if it names one.
std::optional<int> askedPower(const M_Npc& npc)
{
    const Row<M_GYaoQing> asked = M_GYaoQing::FindEntity([&](const M_GYaoQing& condition) {
        return condition.f_juesename == npc.f_name && condition.f_yaoqingtype == YaoQingType::功力;
    });
    return asked ? std::optional(asked->f_intvalue) : std::nullopt;
}

// Whoever asks for no more power than the hero has may come, however much they have grown since they named it; the
// others would not come when far above the hero. Those little above the present two are not worth the journey.
bool recruit(Diary& diary)
{
    if (!isAdult())
        return false;
    const Rows<M_Npc> members = party();
    const int least = members.size() < fightingPlaces ? 0 : members[fightingPlaces - 1]->f_gongli * 3 / 2;
    const int power = heroPowerInHand();
    const Rows<M_Npc> candidates = peopleWho([&](const M_Npc& npc) {
        const std::optional<int> asked = askedPower(npc);
        const bool wouldCome = asked ? *asked <= power : npc.f_gongli <= power * 11 / 10;
        return npc.f_type == JueSeType::普通 && !npc.f_isteammate && npc.f_qinmidu >= 0 && npc.f_gongli > least &&
               wouldCome;
    });
    for (const Row<M_Npc>& candidate : candidates | std::views::reverse | std::views::take(invitationsPerYear)) {
        if (std::ssize(members) >= largestParty && canVisit(members.back()) && diary.isNew("parting")) {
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
