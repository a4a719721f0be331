#include "tools/generators/YaoQingTest.h"

#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "tables/schema/belongings.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/items.h"
#include "tools/generators/NPCGongLiTest.h"
#include "tools/generators/character_columns.h"

#include <map>
#include <optional>

namespace liunian::YaoQingTest {
namespace {

int downTo(int step, int value)
{
    return floorToInt(float(value) / float(step)) * step;
}

Row<M_GYaoQing> addCondition(const M_Npc& npc, int position, YaoQingType type, int value)
{
    const auto condition = M_GYaoQing::NewEntity();
    condition->f_name = npc.f_name + QString::number(position);
    condition->f_juesename = npc.f_name;
    condition->f_yaoqingtype = type;
    condition->f_intvalue = value;
    return condition;
}

void addPowerCondition(const M_Npc& npc)
{
    const auto own = levelRowOf(npc.f_name, npc.f_lv);
    const int power = own ? downTo(own->f_gongli >= 10000 ? 2000 : 1000, own->f_gongli) : 0;
    addCondition(npc, 1, YaoQingType::功力, power > 0 ? power : 500);
}

// One of the life skills at which the character will be best; none if it will be good at none.
std::optional<YaoQingType> drawTrade(const M_Npc& npc)
{
    for (const float atLeast : {5.0f, 4.0f}) {
        std::vector<YaoQingType> trades;
        for (size_t i = 0; i < lifeSkillColumns.size(); ++i) {
            const GrowingColumn& skill = lifeSkillColumns[i];
            if (float(npc.*skill.base) + npc.*skill.gain * float(fullyGrownLevel - npc.f_lv_0) >= atLeast)
                trades.push_back(YaoQingType(int(YaoQingType::挖矿) + int(i)));
        }
        if (!trades.empty())
            return pick(trades);
    }
    return {};
}

void addPersonalCondition(const M_Npc& npc)
{
    static const std::map<NPC_ChengZhangType, YaoQingType> favouredAttributes = {
        {NPC_ChengZhangType::膂力, YaoQingType::膂力},
        {NPC_ChengZhangType::根骨, YaoQingType::根骨},
        {NPC_ChengZhangType::体魄, YaoQingType::体魄},
        {NPC_ChengZhangType::身法, YaoQingType::身法},
    };
    const auto trade = npc.f_rare == NPC_Rare::特殊 ? drawTrade(npc) : std::nullopt;

    if (trade)
        addCondition(npc, 2, *trade, 2);
    else if (favouredAttributes.contains(npc.f_changzhangtype))
        addCondition(npc, 2, favouredAttributes.at(npc.f_changzhangtype), npc.f_chushizhi);
    else if (npc.f_xiayi >= 50)
        addCondition(npc, 2, YaoQingType::侠义大于, downTo(10, npc.f_xiayi - 20));
    else if (npc.f_xiayi <= -50)
        addCondition(npc, 2, YaoQingType::侠义小于, downTo(10, npc.f_xiayi + 20));
    else
        addCondition(npc, 2, YaoQingType::地位, 0)->f_stringvalue = enumName(npc.f_diwei);
}

} // namespace

void p1()
{
    for (const auto& npc : M_Npc::FindEntities(isResidentOrMaster)) {
        if (M_GYaoQing::FindEntity([&](const M_GYaoQing& it) { return it.f_juesename == npc->f_name; }))
            continue;
        addPowerCondition(*npc);
        addPersonalCondition(*npc);
    }
}

void p2()
{
    for (const auto& condition : M_GYaoQing::FindEntities()) {
        const auto npc = M_Npc::GetEntity(condition->f_juesename);
        if (condition->f_yaoqingtype != YaoQingType::功力 || !npc || !isResidentOrMaster(*npc))
            continue;
        if (const auto own = levelRowOf(npc->f_name, npc->f_lv))
            condition->f_intvalue = roundedPower(own->f_gongli);
        else
            logInfo(npc->f_name + "/" + QString::number(npc->f_lv));
    }
}

int roundedPower(int gongli)
{
    constexpr std::pair<int, int> stepsFrom[] = {
        {60000, 10000}, {30000, 5000}, {10000, 2000}, {3001, 1000}, {1001, 500}};
    constexpr int smallestStep = 200;
    for (const auto& [from, step] : stepsFrom) {
        if (gongli >= from)
            return downTo(step, gongli);
    }
    return std::max(smallestStep, downTo(smallestStep, gongli));
}

Row<M_XingNang> newItem(const M_PeiFang& peiFang)
{
    auto piece = NPCGongLiTest::newItem(peiFang);
    piece->f_zhushuxing = peiFang.f_zhushuxingmin;
    return piece;
}

} // namespace liunian::YaoQingTest
