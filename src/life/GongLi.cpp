/*
 * Rates a fighter as toughness, divided by the share of damage that gets through, times the damage
 * dealt, with a small bonus for 身法. A person and a loadout become a Fighter, a Gear and an
 * ArtStrength, which `rate` combines without storing anything. The Count overloads choose the
 * loadout and decide what is written back. Grades are derived from the stored power, so they are
 * set after it.
 */
#include "life/GongLi.h"

#include "engine/log.h"
#include "engine/numbers.h"
#include "life/attributes.h"
#include "life/bag_items.h"
#include "life/characters.h"
#include "life/goals.h"
#include "life/hero.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/known_arts.h"
#include "tables/schema/martial_arts.h"
#include "tables/schema/progression.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace liunian::GongLi {
namespace {

// Serves both as the strength of a plain blow and as the move power of a fighter with no fitting
// art.
constexpr float plainMovePower = 18;
// Enough defence would take the share of damage that gets through to zero and below.
constexpr float leastDamageTaken = 0.05f;

struct Fighter {
    float lvli;
    float gengu;
    float tipo;
    float shenfa;
    float neigong;
    BingQiType weaponClass;
    float mastery;
    bool isHero;
};

struct Gear {
    float hp = 0;
    float attack = 0;
    float defence = 0;
};

// The best that a fighter's arts offer; each figure may come from another art.
struct ArtStrength {
    float hp = 0;
    float qi = 0;
    float movePower = plainMovePower;
    int moveCost = 0;
};

// Attributes are taken with their bonuses. An empty weapon slot counts as 拳, which decides both
// the mastery that is read and the arts that fit.
template <class Person>
Fighter fighterOf(Person& person, const Loadout& loadout)
{
    const auto total = [&](ShuXingType kind) { return float(attributeOf(person, kind) + bonusOf(person, kind)); };
    const BingQiType weaponClass = loadout.weapon ? GetBingQiType(loadout.weapon->f_type) : BingQiType::拳;
    return {
        .lvli = total(ShuXingType::膂力),
        .gengu = total(ShuXingType::根骨),
        .tipo = total(ShuXingType::体魄),
        .shenfa = total(ShuXingType::身法),
        .neigong = float(person.f_neigong),
        .weaponClass = weaponClass,
        .mastery = float(masteryOf(person, weaponClass)),
        .isHero = std::is_same_v<Person, M_ZhuJue>,
    };
}

// Empty slots add nothing, so a fighter without gear gets zeros.
Gear gearOf(const Loadout& loadout)
{
    Gear gear;
    for (const auto* piece : {&loadout.weapon, &loadout.armour}) {
        if (!*piece)
            continue;
        gear.hp += float((*piece)->f_hp);
        gear.attack += float((*piece)->f_att);
        gear.defence += float((*piece)->f_def);
    }
    return gear;
}

// Gives an empty row when the art is unknown, which is logged, or when no row fits its grade and
// level. The caller passes over such an art.
Row<M_GWeiLi> strengthOf(const M_JSWugong& known)
{
    const auto art = M_GWuGong::GetEntity(known.f_wugongname);
    if (!art) {
        logError("Unknown art: " + known.f_juesename + "/" + known.f_wugongname);
        return {};
    }
    const WuGongRare grade = art->f_rare;
    return M_GWeiLi::FindEntity(
        [&](const M_GWeiLi& level) { return level.f_rare == grade && level.f_lv == known.f_currentlv; });
}

// Inner arts count whatever the weapon, and their hp and qi are maximised separately. Other arts
// must match the weapon class, and the one with the highest average supplies both move power and
// cost. A tie keeps the earlier art.
ArtStrength artStrengthOf(const Fighter& fighter, const Rows<M_JSWugong>& arts)
{
    ArtStrength best;
    // Zero means that the hero has no moves, and `damageOf` tests for it before dividing. Other
    // characters without a fitting art still make moves at cost 2, with plain power.
    best.moveCost = fighter.isHero ? 0 : 2;
    float bestAverage = 0;
    for (const auto& known : arts) {
        const bool isInner = known->f_wugongtype == BingQiType::内功;
        if (!isInner && known->f_wugongtype != fighter.weaponClass)
            continue;
        const auto level = strengthOf(*known);
        if (!level)
            continue;
        if (isInner) {
            best.hp = std::max(best.hp, float(level->f_hp));
            best.qi = std::max(best.qi, level->f_zhenqiup);
        } else if (level->f_avgweili > bestAverage) {
            bestAverage = level->f_avgweili;
            best.movePower = level->f_weili;
            best.moveCost = int(level->f_rare) + 1;
        }
    }
    return best;
}

// The damage dealt over a stretch of a fight, in which qi pays for some moves and the rest are plain blows.
float damageOf(const Fighter& fighter, const Gear& gear, const ArtStrength& arts, float percent)
{
    const float lvli = fighter.lvli * percent;
    const float attack = (lvli / 1000 + 1) * gear.attack;
    const float skill = fighter.mastery / 100 + 1;
    // Qi 3 at cost 2 pays for 6 / 1.5 * 50 / 200 = 1 move.
    const float moves = arts.moveCost != 0 ? (arts.qi + arts.qi) / 1.5f * 50 / float(arts.moveCost * 100) : 0;
    // A 身法 of 600 at full percent gives (3 + 7) * 50 / 500 = 1 action.
    const float actions = (fighter.shenfa * percent / 200 + 7) * 50 / 500;
    const float moveHit = skill * (attack + arts.movePower) + (float(arts.moveCost - 1) * 0.05f + 0.35f) * lvli + 2;
    const float plainHit = skill * (attack + plainMovePower) + lvli * 0.35f + 2;
    const float damage = moves * moveHit + (actions - moves) * plainHit;
    // A move weaker than a plain blow can pull the sum below zero; the hero is then rated on plain
    // blows alone.
    return fighter.isHero && damage < 0 ? actions * plainHit : damage;
}

// `percent` scales 膂力, 根骨, 体魄 and 身法, but not inner power, mastery, gear or arts. Halving it
// therefore does not simply halve the rating.
int rate(const Fighter& fighter, const Loadout& loadout, float percent)
{
    const Gear gear = gearOf(loadout);
    const ArtStrength arts = artStrengthOf(fighter, loadout.arts);

    const float body = 2 * fighter.tipo * percent * (fighter.tipo * percent / 1000 + 1);
    const auto toughness = float(roundToInt(body + gear.hp + (fighter.neigong / 80 + 1) * arts.hp));
    // Defence 100 and 根骨 200 give (1000 + 500 + 700) / -10000 + 1 = 0.78. The floor also keeps the
    // division below away from zero.
    const float damageTaken =
        std::max(leastDamageTaken, (gear.defence * 10 + (fighter.gengu * 2.5f * percent + 700)) / -10000 + 1);
    const float damage = damageOf(fighter, gear, arts, percent);
    return roundToInt(toughness / (damageTaken * 670) * (damage * 0.7f) * (fighter.shenfa * percent / 1000 * 0.2f + 1));
}

Loadout loadoutOf(const M_Npc& npc)
{
    return {findGear(npc.f_wq_uid), findGear(npc.f_fj_uid), artsOf(npc.f_name)};
}

// Both slots share the armour and the arts and differ in the weapon alone. A rating below 1 leaves
// the slot's earlier figure in place.
void rateHeroSlot(M_ZhuJue& zhuJue, const QString& weaponUid, int& slotRating)
{
    const Loadout loadout{findGear(weaponUid), findGear(zhuJue.f_fj_uid), heroArts()};
    if (const int rating = rate(fighterOf(zhuJue, loadout), loadout, 1); rating >= 1)
        slotRating = rating;
}

} // namespace

void Count(const Row<M_ZhuJue>& zhuJue)
{
    // Both slots are rated before the maximum is taken. The old record takes part in it, so a
    // weaker weapon or an injury can lower a slot's rating but never `f_gongli`; the grade and the
    // goal follow that record.
    rateHeroSlot(*zhuJue, zhuJue->f_wq1_uid, zhuJue->f_gongli1);
    rateHeroSlot(*zhuJue, zhuJue->f_wq2_uid, zhuJue->f_gongli2);
    zhuJue->f_gongli = std::max({zhuJue->f_gongli, zhuJue->f_gongli1, zhuJue->f_gongli2});
    zhuJue->f_dengji = gradeOf(zhuJue->f_gongli);
    setGoalProgress(MuBiaoType::功力, zhuJue->f_gongli);
}

void Count(const Row<M_Npc>& npc)
{
    Count(npc, loadoutOf(*npc));
}

// Unlike the hero's, this rating replaces the stored one and so can fall.
void Count(const Row<M_Npc>& npc, const Loadout& loadout)
{
    npc->f_gongli = rate(fighterOf(*npc, loadout), loadout, 1);
    npc->f_dengji = gradeOf(npc->f_gongli);
}

int Count(const Row<M_Npc>& npc, float percent)
{
    const Loadout loadout = loadoutOf(*npc);
    return rate(fighterOf(*npc, loadout), loadout, percent);
}

Dengji gradeOf(int gongli)
{
    // The number of thresholds passed is the grade, so 2500 still gives 0, 2501 gives 1, and
    // anything above 55000 gives 4. The order of Dengji must match.
    constexpr int thresholds[] = {2500, 7000, 28000, 55000};
    return Dengji(std::ranges::count_if(thresholds, [&](int above) { return gongli > above; }));
}

float gradeShare(int gap)
{
    // The table covers gaps up to 4, the widest that `gradeOf` can produce; a wider one gives 0.
    // The sign of the gap is carried over, so -2 gives -0.46.
    constexpr std::array byGap{0.0f, 0.18f, 0.46f, 0.75f, 1.0f};
    const auto size = size_t(std::abs(gap));
    return size < byGap.size() ? std::copysign(byGap[size], float(gap)) : 0;
}

float weighed(int gongli, Dengji grade, Dengji heroGrade)
{
    // Power 10000 weighs 14600 two grades above the hero, 5400 two grades below, and nothing four
    // grades below.
    return float(gongli) * (1 + gradeShare(int(grade) - int(heroGrade)));
}

} // namespace liunian::GongLi
