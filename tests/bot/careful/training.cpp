// Looking after the body: cures, drills, and the training that takes whatever action points are left.

#include "economy/training.h"
#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "economy/life_skills.h"
#include "life/ShangBing.h"
#include "life/attributes.h"
#include "life/masteries.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/sects.h"

namespace liunian::bot {

namespace {

// A drill gives about twice this, as far as there is room.
constexpr int leastRoomToDrill = 10;
// From here on, a bout of training gives so little that cultivating for experience pays better.
constexpr int stalledAttribute = 400;
// A companion shares the secrets of a trade only with a friend this close.
constexpr int tradeBond = 200;
// The trades that the sect's gathering and production duties ask for.
constexpr const char* trades[]{"挖矿", "采药", "打猎", "锻造", "炼丹", "裁缝"};

// A companion who knows a trade better teaches the hero a level of it for a day's work, which opens finer goods to
// the sect's gathering and production duties.
bool learnTrades(Diary& diary)
{
    if (!hasActionPoints() || hero()->f_menpai == MenPai::江湖 || hero()->f_diwei == DiWei::掌门)
        return false;
    for (const Row<M_Npc>& companion : teammates()) {
        if (companion->f_qinmidu < tradeBond || !canVisit(companion))
            continue;
        for (const char* trade : trades) {
            const LifeSkill& skill = *lifeSkill(trade);
            if ((*companion).*skill.companionLevel > (*hero()).*skill.level &&
                diary.isNew(QString("lesson in %1 from %2").arg(trade, companion->f_name))) {
                visit(companion, {"技艺请教", trade});
                return true;
            }
        }
    }
    return false;
}

} // namespace

// Once for each set of injuries within their term: a wound taken after this year's visit is seen to as well, and a
// visit that the purse could not pay for is not made again for the same wounds.
bool seeDoctor(Diary& diary)
{
    QStringList fresh;
    for (const Row<M_ShangBing>& injury : ShangBing::current()) {
        if (injury->f_nianxian > 0)
            fresh << injury->f_name + ":" + enumName(injury->f_chengdu);
    }
    const Row<M_Npc> doctor = M_Npc::GetEntity("胡青藤");
    if (fresh.isEmpty() || !hasActionPoints() || !canVisit(doctor) || !diary.isNew("doctor for " + fresh.join(' ')))
        return false;
    visit(doctor, {"疗伤", "请大夫医治"});
    return true;
}

bool drill(Diary& diary)
{
    if (!hasActionPoints() || roomForMastery(ownWeapon()) < leastRoomToDrill)
        return false;
    const Rows<M_Npc> instructors = peopleWho([](const M_Npc& npc) {
        return npc.f_type == JueSeType::教头 && npc.f_menpai == hero()->f_menpai && npc.f_bingqitype == ownWeapon();
    });
    if (instructors.empty() || !diary.isNew("drill"))
        return false;
    visit(instructors.front(), {"演武", "开始"});
    return true;
}

// The trades first, then the weakest attribute, which gains the most. With nothing left to train, the duty that
// waited for it is done now.
bool train(Diary& diary)
{
    if (!hasActionPoints())
        return false;
    if (learnTrades(diary))
        return true;
    const auto valueOf = [](ShuXingType attribute) { return attributeOf(*hero(), attribute); };
    const ShuXingType weakest = std::ranges::min(allAttributes, {}, valueOf);
    if (isAdult() && hero()->f_xiuxingqty > 0 && valueOf(weakest) >= stalledAttribute)
        doActivity({"修行", enumName(hero()->f_xiuxingarea)});
    else if (valueOf(weakest) < attributeCap(weakest))
        doActivity({"练功", enumName(weakest)});
    else
        return doDutyNow(diary);
    return true;
}

} // namespace liunian::bot
