/*
 * Keeps the hero's levels and experience in the six life skills and works out what the party can
 * do together. A table of member pointers ties a skill's name to its columns, so the same code
 * serves them all. Practice adds experience, a full measure leads to raiseLifeSkill, and that
 * hands out the drawings due at the new level.
 */
#include "economy/life_skills.h"

#include "frame/GameResult.h"
#include "life/bag_items.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/vocabulary.h"

namespace liunian {

namespace {

// Crafts and gathering differ in their experience tables: the first three rows use
// GetShengChanExp, the last three GetCaiJiExp.
const LifeSkill skills[] = {
    {"锻造", &M_ZhuJue::f_duanzao, &M_ZhuJue::f_duanzao_exp, &M_Npc::f_duanzao, GetShengChanExp},
    {"炼丹", &M_ZhuJue::f_liandan, &M_ZhuJue::f_liandan_exp, &M_Npc::f_liandan, GetShengChanExp},
    {"裁缝", &M_ZhuJue::f_caifeng, &M_ZhuJue::f_caifeng_exp, &M_Npc::f_caifeng, GetShengChanExp},
    {"挖矿", &M_ZhuJue::f_wakuang, &M_ZhuJue::f_wakuang_exp, &M_Npc::f_wakuang, GetCaiJiExp},
    {"采药", &M_ZhuJue::f_caiyao, &M_ZhuJue::f_caiyao_exp, &M_Npc::f_caiyao, GetCaiJiExp},
    {"打猎", &M_ZhuJue::f_dalie, &M_ZhuJue::f_dalie_exp, &M_Npc::f_dalie, GetCaiJiExp},
};

void grantDrawingsDue(const QString& skill, int level)
{
    M_GQingJiaoPeiFang::ForEachEntity([&](M_GQingJiaoPeiFang& gift) {
        // Gifts of lower levels that were never received are made up for as well, and f_geted
        // keeps a drawing from being given twice.
        if (gift.f_geted || gift.f_type != skill || gift.f_lv > level)
            return;
        gift.f_geted = true;
        const auto drawing = M_GItem::GetEntity(gift.f_peifangname);
        AddToXingNang(drawing, heroKey, 1)->f_redpoint = true;
        GameResult::Append("获得了 " + drawing->f_chnname, ResultType::GOOD);
    });
}

} // namespace

const LifeSkill* lifeSkill(const QString& name)
{
    const auto found = std::ranges::find(skills, name, &LifeSkill::name);
    return found == std::end(skills) ? nullptr : found;
}

int partyLevelCap(int ownLevel)
{
    constexpr int caps[LifeSkill::topLevel + 1] = {2, 5, 8, 12, 16, 20};
    // Clamped because the level is used as an index; a level above 5 reads the last cap.
    return caps[std::clamp(ownLevel, 0, LifeSkill::topLevel)];
}

int partyLevel(const QString& skill)
{
    const LifeSkill* columns = lifeSkill(skill);
    if (!columns)
        return 0;
    const int own = (*hero()).*columns->level;
    int sum = own;
    for (const Row<M_Npc>& companion : teammates())
        sum += (*companion).*columns->companionLevel;
    // With an own level of 1 and companions at 3 and 4, the sum is 8 but the cap of 5 holds.
    return std::min(sum, partyLevelCap(own));
}

void raiseLifeSkill(const LifeSkill& skill)
{
    const int level = ++((*hero()).*skill.level);
    GameResult::Append(skill.name + QString("技能等级上升到了%1级").arg(level), ResultType::GOOD);
    GameResult::Append(QString("队伍累计等级上限上升到了%1级").arg(partyLevelCap(level)), ResultType::GOOD);
    grantDrawingsDue(skill.name, level);
}

void practiseLifeSkill(const QString& skill, PointShown shown)
{
    const LifeSkill* columns = lifeSkill(skill);
    if (!columns)
        return;
    const int level = (*hero()).*columns->level;
    int& experience = (*hero()).*columns->experience;
    ++experience;
    if (shown == PointShown::yes)
        GameResult::Append(skill + "经验增加了", ResultType::GOOD);
    // At the top level experience keeps growing without further effect. Otherwise the cost depends
    // on the level held before the rise.
    if (level >= LifeSkill::topLevel || experience < columns->experienceNeeded(level))
        return;

    // What exceeds the cost is carried over to the next level, and one call raises a single level
    // at most.
    experience -= columns->experienceNeeded(level);
    raiseLifeSkill(*columns);
}

} // namespace liunian
