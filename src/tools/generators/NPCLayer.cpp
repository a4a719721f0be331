#include "tools/generators/NPCLayer.h"

#include "engine/log.h"
#include "engine/numbers.h"
#include "engine/random.h"
#include "life/attributes.h"
#include "life/character_levels.h"
#include "life/characters.h"
#include "tables/schema/belongings.h"
#include "tables/schema/characters.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/sects.h"
#include "tools/generators/DrawBag.h"

#include <map>

namespace liunian {
namespace {

// From `low` up to, but not including, `high`.
struct Span {
    int low;
    int high;

    int roll() const { return randomInt(low, high); }
};

// By fame grade.
constexpr Span fameSpans[] = {{0, 10}, {10, 25}, {25, 60}, {60, 90}, {70, 100}};
constexpr Span skillPointSpans[] = {{1, 4}, {2, 7}, {5, 11}, {9, 15}, {11, 19}};

const std::map<MenPai, Span> chivalrySpans = {
    {MenPai::少林寺, {50, 100}},  {MenPai::六扇门, {50, 100}},     {MenPai::武当派, {60, 100}},
    {MenPai::丐帮, {-20, 50}},    {MenPai::全真教, {40, 90}},      {MenPai::华山派, {20, 70}},
    {MenPai::逍遥派, {-30, 10}},  {MenPai::古墓派, {-20, 20}},     {MenPai::桃花岛, {-30, 30}},
    {MenPai::五毒教, {-80, -30}}, {MenPai::日月神教, {-100, -50}}, {MenPai::追魂阁, {-100, -50}},
    {MenPai::明教, {-50, 0}},     {MenPai::白驼山, {-100, -80}},   {MenPai::天龙寺, {30, 80}},
    {MenPai::江湖, {-100, 100}},  {MenPai::长风镖局, {-25, 25}},
};

constexpr int weightNudges = 20;
constexpr float weightNudge = 0.1f;
constexpr float nudgedWeightSum = 24.5f;

int shareOf(float weight, int average)
{
    return roundToInt(weight * float(average) * 4.0f / nudgedWeightSum);
}

} // namespace

std::array<float, 4> NPCLayer::growthWeights(NPC_ChengZhangType growth)
{
    using enum NPC_ChengZhangType;
    switch (growth) {
    case 膂力: return {7.5f, 5, 5, 5};
    case 根骨: return {5, 7.5f, 5, 5};
    case 体魄: return {5, 5, 7.5f, 5};
    case 身法: return {5, 5, 5, 7.5f};
    case 膂力身法: return {7, 5, 4.5f, 6};
    case 根骨膂力: return {6, 7, 5, 4.5f};
    case 体魄根骨: return {4.5f, 6, 7, 5};
    case 身法体魄: return {5, 4.5f, 6, 7};
    default: return {5.625f, 5.625f, 5.625f, 5.625f};
    }
}

NPC_Rare NPCLayer::talentOf(int zuizhongzhi)
{
    return NPC_Rare(std::clamp(zuizhongzhi / 100 - 5, int(NPC_Rare::平庸), int(NPC_Rare::超凡)));
}

void NPCLayer::attrRandom()
{
    M_Npc& npc = *m_npc;
    auto weights = growthWeights(npc.f_changzhangtype);
    for (int i = 0; i < weightNudges; ++i)
        weights[size_t(randomInt(0, 4))] += weightNudge;

    std::array<int, 4> grown{};
    for (size_t i = 0; i < grown.size(); ++i)
        grown[i] = shareOf(weights[i], npc.f_zuizhongzhi);
    spreadOverflow(grown);

    float gainSum = 0;
    for (size_t i = 0; i < grown.size(); ++i) {
        const GrowingColumn& column = attributeColumns[i];
        npc.*column.base = shareOf(weights[i], startingAverage);
        npc.*column.gain = float(grown[i] - npc.*column.base) / float(fullyGrownLevel);
        gainSum += npc.*column.gain;
    }

    npc.f_lv = gainSum == 0 ? 0 : roundToInt(float(npc.f_chushizhi - startingAverage) / (gainSum * 0.25f));
    npc.f_lv_0 = npc.f_lv;
    for (const GrowingColumn& column : attributeColumns)
        npc.*column.value = npc.*column.base + roundToInt(npc.*column.gain * float(npc.f_lv));

    npc.f_rare = talentOf(npc.f_zuizhongzhi);
    rollReputation();
}

void NPCLayer::rollReputation()
{
    m_npc->f_mingsheng = fameSpans[int(m_npc->f_dengji)].roll();
    if (const auto span = chivalrySpans.find(m_npc->f_menpai); span != chivalrySpans.end())
        m_npc->f_xiayi = span->second.roll();
}

void NPCLayer::jiyiRandom()
{
    constexpr int tokensPerSkill = 4;
    const int pointsNow = skillPointSpans[int(m_npc->f_dengji)].roll();
    const int pointsToCome =
        randomInt(ceilToInt(float(levelsToCome()) * 0.5f), ceilToInt(float(levelsToCome()) * 1.5f));

    std::vector<size_t> tokens;
    for (size_t skill = 0; skill < lifeSkillColumns.size(); ++skill)
        tokens.insert(tokens.end(), tokensPerSkill, skill);
    DrawBag bag(tokens);

    // Points beyond the last token are lost, so that chance alone never makes a master of a trade.
    const auto spend = [&](int points) {
        std::array<int, lifeSkillColumns.size()> spent{};
        for (; points > 0 && bag.left() > 0; --points)
            ++spent[bag.draw()];
        return spent;
    };
    const auto now = spend(pointsNow);
    const auto toCome = spend(pointsToCome);
    for (size_t skill = 0; skill < lifeSkillColumns.size(); ++skill)
        setSkill(lifeSkillColumns[skill], now[skill], now[skill] + toCome[skill]);
}

void NPCLayer::xihaoRandom()
{
    std::vector<Hobby> pool;
    for (const Hobby& hobby : hobbies) {
        changeHobby(hobby, false);
        if (hobby.goods != ItemType::酒类 || m_npc->f_menpai != MenPai::少林寺)
            pool.push_back(hobby);
    }
    DrawBag bag(pool);
    for (int count = randomInt(1, 3); count > 0; --count)
        changeHobby(bag.draw(), true);
}

void NPCLayer::changeHobby(const Hobby& hobby, bool isOn)
{
    (*m_npc).*hobby.isLiked = isOn;
}

void NPCLayer::copyNpc()
{
    setLevel(*m_npc, m_npc->f_lv, growthRatesOf(*m_npc));
}

void NPCLayer::next()
{
    const int cultivation = rebuildArts(*m_npc, ArtPreference::MostUseful);
    const auto arts = artsOf(m_npc->f_name);
    const auto lacks = [&](BingQiType kind) {
        return std::ranges::none_of(arts, [kind](const auto& art) { return art->f_wugongtype == kind; });
    };
    if (lacks(m_npc->f_bingqitype))
        logInfo("WG:" + m_npc->f_name);
    if (lacks(BingQiType::内功))
        logInfo("NG:" + m_npc->f_name);
    logInfo("111:" + QString::number(cultivation));
}

int NPCLayer::levelsToCome() const
{
    return std::max(0, fullyGrownLevel - m_npc->f_lv);
}

int NPCLayer::skillMax(const GrowingColumn& skill) const
{
    const M_Npc& npc = *m_npc;
    return npc.*skill.value + roundToInt(npc.*skill.gain * float(levelsToCome()));
}

void NPCLayer::setSkill(const GrowingColumn& skill, int value, int max)
{
    M_Npc& npc = *m_npc;
    npc.*skill.value = npc.*skill.base = value;
    npc.*skill.gain = levelsToCome() == 0 ? 0 : float(max - value) / float(levelsToCome());
}

void NPCLayer::changeSkill(const GrowingColumn& skill, int by)
{
    const int value = std::clamp((*m_npc).*skill.value + by, 0, lifeSkillCap);
    setSkill(skill, value, std::max(skillMax(skill), value));
    reCountJiYi();
}

void NPCLayer::changeSkillMax(const GrowingColumn& skill, int by)
{
    const int max = std::clamp(skillMax(skill) + by, 0, lifeSkillCap);
    setSkill(skill, std::min((*m_npc).*skill.value, max), max);
    reCountJiYi();
}

void NPCLayer::reCountJiYi()
{
    int best = 0;
    int total = 0;
    for (const GrowingColumn& skill : lifeSkillColumns) {
        best = std::max(best, skillMax(skill));
        total += skillMax(skill);
    }
    const bool standsOut = best > 4 || total > 19;

    if (standsOut && m_npc->f_rare <= NPC_Rare::出众)
        m_npc->f_rare = NPC_Rare::特殊;
    else if (!standsOut && m_npc->f_rare == NPC_Rare::特殊)
        m_npc->f_rare = talentOf(m_npc->f_zuizhongzhi);
}

} // namespace liunian
