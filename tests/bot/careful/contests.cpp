// The fights that the careful player seeks out, each only when the odds are fair.

#include "battle/WuLinDaHui.h"
#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "encounters/dungeons/GameMiJing.h"
#include "tables/schema/characters.h"
#include "tables/schema/progression.h"
#include "tables/schema/sects.h"

namespace liunian::bot {

namespace {

constexpr int youngestEntrant = 30;
// What the masters of a sect bring to a first duel, and what each defeat adds.
constexpr int firstDuelPower = 36'000;
constexpr int duelPowerStep = 2'000;
// Until then, a purse below the hero's power is too thin for the gear and the lessons that suit it.
constexpr int fullPurse = 30'000;
constexpr int mostHuntsPerYear = 2;

} // namespace

// It costs no action point, and a loss does no harm.
bool climbTower(Diary& diary)
{
    const Row<M_Npc> keeper = M_Npc::GetEntity(GameMiJing::keeperKey);
    const int attempts = hero()->f_vandordaotimes;
    if (attempts < 1 || !canVisit(keeper) || !diary.isNew(QString("tower with %1 attempts").arg(attempts)))
        return false;
    const Rows<M_VandorDao> floors = M_VandorDao::FindEntities(
        [power = partyPower()](const M_VandorDao& floor) { return floor.f_isnext && floor.f_gongli <= power * 6 / 5; });
    if (floors.empty())
        return false;
    visit(keeper, {QString("第%1层").arg(floors.back()->f_lv), "入塔挑战"});
    return true;
}

bool enterTournament(Diary& diary)
{
    const Row<M_Npc> host = M_Npc::GetEntity(WuLinDaHui::hostKey);
    const bool isOpen = WuLinDaHui::GetYear() == 0 && hero()->f_old >= youngestEntrant && canVisit(host);
    if (!isOpen || !hasActionPoints() || !diary.isNew("tournament"))
        return false;
    visit(host, {"登台比武"});
    return true;
}

bool duelRivalSects(Diary& diary)
{
    if (hero()->f_diwei != DiWei::掌门 || !hasActionPoints())
        return false;
    const Row<M_MenPaiGuanXi> rival = M_MenPaiGuanXi::FindEntity([](const M_MenPaiGuanXi& it) {
        return it.f_menpai != hero()->f_menpai && !it.f_hasbiwu && canVisit(steward(it.f_menpai)) &&
               firstDuelPower + duelPowerStep * it.f_biwucishu <= heroPowerInHand();
    });
    if (!rival || !diary.isNew("duel"))
        return false;
    visit(steward(rival->f_menpai), {"门派比武", "下场比武"});
    return true;
}

bool huntOutlaws(Diary& diary)
{
    if (!hasActionPoints() || !isAdult() || hero()->f_gold >= std::min(heroPowerInHand(), fullPurse))
        return false;
    const Rows<M_Npc> bands = peopleWho([power = partyPower()](const M_Npc& npc) {
        return npc.f_type == JueSeType::野怪 && npc.f_gongli <= power * 4 / 5;
    });
    for (int hunt = 0; hunt < mostHuntsPerYear && !bands.empty(); ++hunt) {
        if (diary.isNew(QString("hunt %1").arg(hunt))) {
            visit(bands.back(), {"上前剿灭"});
            return true;
        }
    }
    return false;
}

} // namespace liunian::bot
