// The trouble of the road: the careful player steps into every fight that an affair on the map offers, once a year
// each, taking the side that a decent hero would take where there is a choice. A member of a cult leaves the good
// deeds to others, since the cult takes contribution for each. A preset hero's own fights come first of all, since a
// chapter lost for want of strength comes back only the next year.

#include "bot/careful/habits.h"
#include "bot/careful/ways.h"
#include "tables/schema/affairs.h"
#include "tables/schema/characters.h"

#include <functional>
#include <map>

namespace liunian::bot {

namespace {

// The replies that lead into each kind's fight.
const std::map<AffairType, QStringList>& fightsOffered()
{
    static const std::map<AffairType, QStringList> replies{
        {AffairType::帮手, {"讨回"}},
        {AffairType::大盗, {"见官"}},
        {AffairType::疯子, {"制住"}},
        {AffairType::劫镖1, {"护住"}},
        {AffairType::劫镖2, {"留下"}},
        {AffairType::擂台, {"上台"}},
        {AffairType::欺压良民, {"教训"}},
        {AffairType::寻求庇护, {"有我在"}},
        {AffairType::土豪, {"十条命"}},
        {AffairType::偷秘笈, {"放倒"}},
        {AffairType::大魔头, {"决一死战"}},
        {AffairType::关外国师, {"迎敌"}},
        {AffairType::正邪, {"除害"}},
        {AffairType::切磋, {"以武会友", "请赐教"}},
        {AffairType::乔云龙1, {"迎上去", "这碗饭"}},
        {AffairType::乔云龙2, {"放人"}},
    };
    return replies;
}

// The fights whose win makes a hero more chivalrous.
bool isGoodDeed(AffairType kind)
{
    using enum AffairType;
    return kind == 大盗 || kind == 劫镖1 || kind == 欺压良民 || kind == 寻求庇护 || kind == 正邪;
}

// The chapters of a preset hero's story that are told as fights on the map.
bool isOwnFight(AffairType kind)
{
    return kind == AffairType::乔云龙1 || kind == AffairType::乔云龙2;
}

bool stepInto(Diary& diary, const std::function<bool(AffairType)>& isTaken)
{
    if (!hasActionPoints() || !isAdult())
        return false;
    for (const Row<M_ShiJian>& affair : M_ShiJian::FindEntities([](const M_ShiJian& row) { return !row.f_isfinish; })) {
        if (!isTaken(affair->f_affairtype))
            continue;
        const auto offered = fightsOffered().find(affair->f_affairtype);
        const Row<M_Npc> target = M_Npc::GetEntity(affair->f_missiontarget);
        if (offered == fightsOffered().end() || !target || target->f_isescape || !canVisit(target))
            continue;
        if (isKindnessPunished() && isGoodDeed(affair->f_affairtype))
            continue;
        if (diary.isNew("trouble " + affair->f_name)) {
            visit(target, offered->second);
            return true;
        }
    }
    return false;
}

} // namespace

bool faceOwnFights(Diary& diary)
{
    return !isNormalMode() && stepInto(diary, isOwnFight);
}

bool faceTrouble(Diary& diary)
{
    return stepInto(diary, [](AffairType) { return true; });
}

} // namespace liunian::bot
