/*
 * Adds up both sides of an offered fight and words the result for the player. sideStrength starts
 * from the hero, then takes in the foes, those still to be made, the allies and the companions.
 * addFoe and addOwn keep two sums side by side, the plain power that the text shows and a power
 * weighed by grade. foreseenFoes supplies the range for foes known only by their models, while
 * waysText and isAnyStronger judge each way of a choice that leads to a fight.
 */
#include "life/side_strength.h"

#include "engine/numbers.h"
#include "engine/rich_text.h"
#include "life/GongLi.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/life_settings.h"

#include <limits>

namespace liunian {
namespace {

QString countOf(int people)
{
    static const QStringList numerals{"", "一", "两", "三", "四", "五", "六", "七", "八", "九", "十"};
    // The index is the number itself, with an empty entry for 0. Above ten, digits take over, so
    // 11 gives "11".
    return people >= 0 && people < numerals.size() ? numerals[people] : QString::number(people);
}

float difficultyPercent()
{
    return GetPercent(option()->f_diffcult);
}

// A model's rating as a foe. Its own column holds the rating at its level as it stands; the difficulty scales the
// character it is drawn from by the same share as the made foe.
int foePowerOf(const M_NpcGongLi& model)
{
    const Row<M_Npc> base = M_Npc::GetEntity(model.f_juesename);
    const int asItStands = base ? GongLi::Count(base, 1) : 0;
    // Without a character, or with a count of 0, there is no share to scale by and nothing to
    // divide by, so the column stands unscaled.
    if (asItStands <= 0)
        return model.f_gongli;
    // A column of 1000 whose character counts 800 as it stands and 1200 at the difficulty gives
    // 1500.
    return roundToInt(float(model.f_gongli) * float(GongLi::Count(base, difficultyPercent())) / float(asItStands));
}

int foePowerIn(const OfferedFight& fight, const Row<M_Npc>& foe)
{
    return fight.scalesFoes ? GongLi::Count(foe, difficultyPercent()) : foe->f_gongli;
}

Dengji heroGrade()
{
    return hero()->f_dengji;
}

// The ways that lead to a fight.
std::vector<OfferedFight::Way> waysOf(const OfferedFight& choice)
{
    std::vector<OfferedFight::Way> ways;
    for (const OfferedFight::Way& way : choice.ways) {
        // Foes still to be made count here too, so a way drops out only when it has neither kind.
        if (sideStrength(way.fight).foes > 0)
            ways.push_back(way);
    }
    return ways;
}

} // namespace

QString SideStrength::text() const
{
    // The short form needs a single foe of known power and a hero without help; any range or
    // company leads to the longer one.
    if (foes <= 1 && own <= 1 && !isForeseen())
        return QString("功力 %1 · 你 %2").arg(foePower).arg(ownPower);
    // Bounds of 900 and 1200 read "约 900–1200"; if the upper one is no higher, a single figure
    // remains.
    const QString range = foePowerAtMost > foePower ? QString("约 %1–%2").arg(foePower).arg(foePowerAtMost)
                                                    : QString("约 %1").arg(foePower);
    const QString sum = isForeseen() ? range : QString::number(foePower);
    const QString theirs = foes <= 1 ? QString("对方 功力 %1").arg(sum)
                                     : QString("对方%1人 功力共%2%3").arg(countOf(foes), isForeseen() ? "" : " ", sum);
    const QString ours =
        own <= 1 ? QString("你 %1").arg(ownPower) : QString("你方%1人 共 %2").arg(countOf(own)).arg(ownPower);
    return theirs + " · " + ours;
}

void SideStrength::addFoe(int power, Dengji grade)
{
    ++foes;
    foePower += power;
    // Weighed against the hero's grade at the time of the call, so a strength kept from before a
    // change of grade no longer fits.
    foeWeighed += GongLi::weighed(power, grade, heroGrade());
}

void SideStrength::addOwn(int power, Dengji grade)
{
    ++own;
    ownPower += power;
    ownWeighed += GongLi::weighed(power, grade, heroGrade());
}

Rows<M_Npc> bandOf(const Row<M_Npc>& npc)
{
    Rows<M_Npc> band{npc};
    // An empty key or one that finds no row is skipped, so the band has one to three members with
    // the character itself in front. The friends' own friends are not followed.
    for (const QString& key : {npc->f_friend1, npc->f_friend2}) {
        if (const Row<M_Npc> ally = key.isEmpty() ? nullptr : M_Npc::GetEntity(key))
            band.push_back(ally);
    }
    return band;
}

int powerAsFoe(const Row<M_Npc>& npc)
{
    return GongLi::Count(npc, difficultyPercent());
}

SideStrength sideStrength(const OfferedFight& fight)
{
    // The hero weighs its power as it is, being of its own grade.
    SideStrength strength{.ownPower = heroPowerInFight(), .ownWeighed = float(heroPowerInFight())};
    for (const Row<M_Npc>& foe : fight.foes) {
        if (foe)
            strength.addFoe(foePowerIn(fight, foe), foe->f_dengji);
    }
    if (fight.unmade.count > 0) {
        strength.foes += fight.unmade.count;
        // Both upper bounds are taken before the lower values are added, or the unmade foes would
        // count twice. Made foes of 500 and a range of 800 to 1200 give 1300 to 1700.
        strength.foePowerAtMost = strength.foePower + fight.unmade.highest;
        strength.foePower += fight.unmade.lowest;
        strength.foeWeighedAtMost = strength.foeWeighed + fight.unmade.mostWeighed;
        strength.foeWeighed += fight.unmade.leastWeighed;
    }
    Rows<M_Npc> side = fight.allies;
    // With more than two places the fight counts as an army's, and companions who were not picked
    // last time may fill the free places.
    const Rows<M_Npc> party = firstPickedCompanions(fight.companionPlaces, fight.companionPlaces > 2);
    side.insert(side.end(), party.begin(), party.end());
    for (const Row<M_Npc>& ally : side) {
        if (ally)
            strength.addOwn(ally->f_gongli, ally->f_dengji);
    }
    // A skip weighs each fighter by the share of health left.
    strength.ownWeighed *= float(fight.health) / 100;
    // The share of health touches only the weighed sum: at 50 it is halved, while ownPower, which
    // the text shows, stays whole.
    return strength;
}

SideStrength sideStrength(const Rows<M_Npc>& foes, const Rows<M_Npc>& allies, int companionPlaces)
{
    return sideStrength(OfferedFight{.foes = foes, .allies = allies, .companionPlaces = companionPlaces});
}

OfferedFight::Unmade foreseenFoes(int count, const Rows<M_NpcGongLi>& models)
{
    // Besides giving an empty result, this keeps an empty list from minmax, which needs at least
    // one element.
    if (count <= 0 || models.empty())
        return {};
    const auto [weakest, strongest] =
        std::ranges::minmax(models, {}, [](const auto& model) { return model->f_gongli; });
    // A made foe's grade goes by its rating as it stands, which its model's column holds.
    float leastWeighed = std::numeric_limits<float>::max();
    float mostWeighed = 0;
    // The lowest rating need not weigh least once grades come in, so the weighed bounds are sought
    // over the whole list and not taken from the weakest and strongest.
    for (const Row<M_NpcGongLi>& model : models) {
        const float weighed = GongLi::weighed(foePowerOf(*model), GongLi::gradeOf(model->f_gongli), heroGrade());
        leastWeighed = std::min(leastWeighed, weighed);
        mostWeighed = std::max(mostWeighed, weighed);
    }
    // The bounds suppose that the same model is drawn each time: three foes from models rated 400
    // to 600 after scaling range from 1200 to 1800.
    return {.count = count,
            .lowest = count * foePowerOf(*weakest),
            .highest = count * foePowerOf(*strongest),
            .leastWeighed = float(count) * leastWeighed,
            .mostWeighed = float(count) * mostWeighed};
}

QString waysText(const OfferedFight& choice)
{
    QStringList lines;
    for (const OfferedFight::Way& way : waysOf(choice)) {
        const SideStrength strength = sideStrength(way.fight);
        lines << colored(way.label + "：" + strength.text(), strength.isStronger() ? "#A0373A" : "#578454");
    }
    // Empty when no way leads to a fight.
    return lines.join("\n");
}

bool isAnyStronger(const OfferedFight& choice)
{
    return std::ranges::any_of(waysOf(choice),
                               [](const OfferedFight::Way& way) { return sideStrength(way.fight).isStronger(); });
}

Rows<M_Npc> firstPickedCompanions(int places, bool isArmy)
{
    // Sorted strongest first, so when places run short the weaker members are the ones left out.
    const Rows<M_Npc> party =
        M_Npc::FindEntities([](const M_Npc& npc) { return npc.f_isteammate; },
                            [](const M_Npc& a, const M_Npc& b) { return a.f_gongli > b.f_gongli; });
    Rows<M_Npc> picked;
    for (const Row<M_Npc>& member : party) {
        if (int(picked.size()) < places && member->f_lastchuzhan)
            picked.push_back(member);
    }
    // A second pass, for an army only, fills what is left. With four places, two companions picked
    // last time and three others, the two strongest of the three join. The search in picked keeps
    // anyone from being taken twice.
    for (const Row<M_Npc>& member : party) {
        if (isArmy && int(picked.size()) < places && std::ranges::find(picked, member) == picked.end())
            picked.push_back(member);
    }
    return picked;
}

} // namespace liunian
