#include "life/side_strength.h"

#include "life/GongLi.h"
#include "life/hero.h"
#include "life/number_tables.h"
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

} // namespace

QString SideStrength::text() const
{
    if (foes <= 1 && own <= 1)
        return QString("功力 %1 · 你 %2").arg(foePower).arg(ownPower);
    const QString theirs = foes <= 1 ? QString("对方 功力 %1").arg(foePower)
                                     : QString("对方%1人 功力共 %2").arg(countOf(foes)).arg(foePower);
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
    return GongLi::Count(npc, GetPercent(option()->f_diffcult));
}

SideStrength sideStrength(const Rows<M_Npc>& foes, const Rows<M_Npc>& allies, int companionPlaces)
{
    SideStrength strength{.ownPower = hero()->f_gongli};
    for (const Row<M_Npc>& foe : foes) {
        if (foe) {
            ++strength.foes;
            strength.foePower += powerAsFoe(foe);
        }
    }
    Rows<M_Npc> side = allies;
    const Rows<M_Npc> party = firstPickedCompanions(companionPlaces, companionPlaces > 2);
    side.insert(side.end(), party.begin(), party.end());
    for (const Row<M_Npc>& ally : side) {
        if (ally) {
            ++strength.own;
            strength.ownPower += ally->f_gongli;
        }
    }
    return strength;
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
