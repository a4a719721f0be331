#include "life/side_strength.h"

#include "engine/numbers.h"
#include "life/GongLi.h"
#include "life/hero.h"
#include "life/number_tables.h"
#include "tables/schema/character_templates.h"
#include "tables/schema/characters.h"
#include "tables/schema/hero.h"
#include "tables/schema/life_settings.h"

namespace liunian {
namespace {

QString countOf(int people)
{
    static const QStringList numerals{"", "一", "两", "三", "四", "五", "六", "七", "八", "九", "十"};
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
    if (asItStands <= 0)
        return model.f_gongli;
    return roundToInt(float(model.f_gongli) * float(GongLi::Count(base, difficultyPercent())) / float(asItStands));
}

int foePowerIn(const OfferedFight& fight, const Row<M_Npc>& foe)
{
    return fight.scalesFoes ? GongLi::Count(foe, difficultyPercent()) : foe->f_gongli;
}

} // namespace

QString SideStrength::text() const
{
    if (foes <= 1 && own <= 1 && !isForeseen())
        return QString("功力 %1 · 你 %2").arg(foePower).arg(ownPower);
    const QString range = foePowerAtMost > foePower ? QString("约 %1–%2").arg(foePower).arg(foePowerAtMost)
                                                    : QString("约 %1").arg(foePower);
    const QString sum = isForeseen() ? range : QString::number(foePower);
    const QString theirs = foes <= 1 ? QString("对方 功力 %1").arg(sum)
                                     : QString("对方%1人 功力共%2%3").arg(countOf(foes), isForeseen() ? "" : " ", sum);
    const QString ours =
        own <= 1 ? QString("你 %1").arg(ownPower) : QString("你方%1人 共 %2").arg(countOf(own)).arg(ownPower);
    return theirs + " · " + ours;
}

Rows<M_Npc> bandOf(const Row<M_Npc>& npc)
{
    Rows<M_Npc> band{npc};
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
    SideStrength strength{.ownPower = heroPowerInFight()};
    for (const Row<M_Npc>& foe : fight.foes) {
        if (foe) {
            ++strength.foes;
            strength.foePower += foePowerIn(fight, foe);
        }
    }
    if (fight.unmade.count > 0) {
        strength.foes += fight.unmade.count;
        strength.foePowerAtMost = strength.foePower + fight.unmade.highest;
        strength.foePower += fight.unmade.lowest;
    }
    Rows<M_Npc> side = fight.allies;
    const Rows<M_Npc> party = firstPickedCompanions(fight.companionPlaces, fight.companionPlaces > 2);
    side.insert(side.end(), party.begin(), party.end());
    for (const Row<M_Npc>& ally : side) {
        if (ally) {
            ++strength.own;
            strength.ownPower += ally->f_gongli;
        }
    }
    return strength;
}

SideStrength sideStrength(const Rows<M_Npc>& foes, const Rows<M_Npc>& allies, int companionPlaces)
{
    return sideStrength(OfferedFight{.foes = foes, .allies = allies, .companionPlaces = companionPlaces});
}

OfferedFight::Unmade foreseenFoes(int count, const Rows<M_NpcGongLi>& models)
{
    if (count <= 0 || models.empty())
        return {};
    const auto [weakest, strongest] =
        std::ranges::minmax(models, {}, [](const auto& model) { return model->f_gongli; });
    return {.count = count, .lowest = count * foePowerOf(*weakest), .highest = count * foePowerOf(*strongest)};
}

QString partiesText(const OfferedFight& choice)
{
    QStringList told;
    for (const Row<M_Npc>& party : choice.parties) {
        if (party)
            told << fullName(party) + " 功力 " + QString::number(foePowerIn(choice, party));
    }
    return (told << "你 " + QString::number(heroPowerInFight())).join(" · ");
}

bool isAnyStronger(const OfferedFight& choice)
{
    return std::ranges::any_of(choice.parties, [&](const Row<M_Npc>& party) {
        return party && foePowerIn(choice, party) > heroPowerInFight();
    });
}

Rows<M_Npc> firstPickedCompanions(int places, bool isArmy)
{
    const Rows<M_Npc> party =
        M_Npc::FindEntities([](const M_Npc& npc) { return npc.f_isteammate; },
                            [](const M_Npc& a, const M_Npc& b) { return a.f_gongli > b.f_gongli; });
    Rows<M_Npc> picked;
    for (const Row<M_Npc>& member : party) {
        if (int(picked.size()) < places && member->f_lastchuzhan)
            picked.push_back(member);
    }
    for (const Row<M_Npc>& member : party) {
        if (isArmy && int(picked.size()) < places && std::ranges::find(picked, member) == picked.end())
            picked.push_back(member);
    }
    return picked;
}

} // namespace liunian
