/*
 * Weighs the two sides of a fight when it is set up, and keeps the values that one scene leaves
 * for the next. The four accessors hand out references into a single Values object, so callers
 * assign, read and empty the slots in place. An empty optional means that nothing is pending.
 */
#include "battle/ScenesParam.h"

#include "engine/service.h"
#include "life/GongLi.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/vocabulary.h"
#include "tables/schema/world.h"

namespace liunian::ScenesParam {
namespace {

struct Values {
    std::optional<BattleParams> battleParams;
    std::optional<BattleInfo> battleInfo;
    bool isDeadBattle = false;
    std::optional<StartInfo> startInfo;
};

float weightOf(const std::vector<JueSe>& fighters, Dengji heroGrade)
{
    // An empty side weighs 0, so a hero without teammates needs no special case.
    float weight = 0;
    for (const JueSe& fighter : fighters)
        weight += (1 + BattleParams::GetDengJiPercent(int(fighter.dengJi) - int(heroGrade))) * float(fighter.gongLi);
    return weight;
}

} // namespace

BattleParams::BattleParams(JueSe zhujue, std::vector<JueSe> duiyou, std::vector<JueSe> duishou,
                           BattleBackGround background)
    : zhuJue(std::move(zhujue)), duiYou(std::move(duiyou)), duiShou(std::move(duishou)), backGround(background)
{
    // The body must read the members: the parameters, which differ only in case, have already been
    // moved from.
    const auto heroPower = float(zhuJue.gongLi);
    const float allies = weightOf(duiYou, zhuJue.dengJi);
    const float foes = weightOf(duiShou, zhuJue.dengJi);
    // The hero counts 2.1 times here and once in isEasy, so for a hero with any power the two
    // flags exclude each other. With a hero of 1000 and no allies, foes weighing 1800 give 1980 >
    // 1890, a fight far too hard; foes weighing 800 give 900 > 880, an easy one.
    isReBattle = 1.1f * foes > 0.9f * (1.1f * heroPower + heroPower + allies);
    isEasy = 0.9f * (heroPower + allies) > 1.1f * foes;
}

float BattleParams::GetDengJiPercent(int chazhi)
{
    return GongLi::gradeShare(chazhi);
}

BattleInfo::BattleInfo(BattleType Type, Row<M_Npc> Npc, QString msg)
    : type(Type), npc(std::move(Npc)), missionMsg(std::move(msg))
{
}

// This type leads to customBack, which calls the action unconditionally, so it must hold a
// callable.
BattleInfo::BattleInfo(Row<M_Npc> Npc, std::function<void(bool)> returnaction)
    : type(BattleType::自定义), npc(std::move(Npc)), action(std::move(returnaction))
{
}

std::optional<BattleParams>& battleParams()
{
    return service<Values>().battleParams;
}

std::optional<BattleInfo>& battleInfo()
{
    return service<Values>().battleInfo;
}

bool& IsDeadBattle()
{
    return service<Values>().isDeadBattle;
}

std::optional<StartInfo>& startInfo()
{
    return service<Values>().startInfo;
}

} // namespace liunian::ScenesParam
