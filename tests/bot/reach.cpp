#include "bot/reach.h"

#include "bot/hands.h"
#include "dialogue/Quest.h"
#include "encounters/affairs/AffairClass.h"
#include "engine/Registry.h"
#include "life/hero.h"
#include "tables/schema/affairs.h"
#include "tables/schema/life_settings.h"
#include "tables/schema/quests.h"

#include <algorithm>
#include <map>
#include <set>

namespace liunian::bot {
namespace {

void print(const QString& line)
{
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

// The rows open in the last frame, by their keys, and the kinds whose rows have ended since the program started.
template <class Type>
struct Ends {
    std::map<QString, Type> open;
    std::set<Type> ended;

    // A row that is gone has ended if `isGoneAnEnd` says so of its kind.
    void take(std::map<QString, Type> now, const std::function<bool(Type)>& isGoneAnEnd)
    {
        for (const auto& [key, kind] : open) {
            if (!now.contains(key) && isGoneAnEnd(kind))
                ended.insert(kind);
        }
        open = std::move(now);
    }
};

Ends<QuestType>& questEnds()
{
    static Ends<QuestType> ends;
    return ends;
}

Ends<AffairType>& affairEnds()
{
    static Ends<AffairType> ends;
    return ends;
}

// An affair without a conversation (a price, a yield) is over when its years run out; any other is over when it is
// finished, and not when it is let go.
bool isPassive(AffairType type)
{
    static std::map<AffairType, bool> known;
    if (const auto found = known.find(type); found != known.end())
        return found->second;
    const std::shared_ptr<AffairClass> affair = affairKinds().make(type);
    return known[type] = affair && affair->script().conversations.isEmpty();
}

template <class Key, class Made>
QStringList metButNeverEnded(const Registry<Key, Made>& family, const std::set<Key>& ended)
{
    const QStringList unmet = family.neverMet();
    QStringList names;
    for (const Key kind : family.kinds()) {
        const QString name = family.nameOf(kind);
        if (!ended.contains(kind) && !unmet.contains(name))
            names << name;
    }
    return names;
}

} // namespace

void forgetRows()
{
    questEnds().open.clear();
    affairEnds().open.clear();
}

void watchEnds()
{
    // Whatever a lost life leaves open has not been seen through.
    if (option()->f_isgameover)
        return forgetRows();
    std::map<QString, QuestType> quests;
    M_RenWu::ForEachEntity([&](const M_RenWu& row) {
        // The tournament's entry stands for ever; a tournament held to its end is its end.
        if (row.f_isfinish || (row.f_questtype == QuestType::武林大会 && row.f_step == 1))
            questEnds().ended.insert(row.f_questtype);
        else
            quests.emplace(row.f_name, row.f_questtype);
    });
    questEnds().take(std::move(quests), [](QuestType) { return true; });
    std::map<QString, AffairType> affairs;
    M_ShiJian::ForEachEntity([&](const M_ShiJian& row) {
        if (row.f_isfinish)
            affairEnds().ended.insert(row.f_affairtype);
        else
            affairs.emplace(row.f_name, row.f_affairtype);
    });
    affairEnds().take(std::move(affairs), isPassive);
}

void printReach()
{
    const QStringList unopened = titlesNeverOpened();
    print(QString("Conversations never opened (%1): %2").arg(unopened.size()).arg(unopened.join(' ')));
    const QStringList unset = stepsNeverOpened();
    print(QString("Steps never opened (%1): %2").arg(unset.size()).arg(unset.join(' ')));
    // By name, for the order in which the families start depends on how the program is linked.
    QList<const RegistryBase*> families = RegistryBase::all();
    std::ranges::sort(families, {}, [](const RegistryBase* family) { return family->family(); });
    for (const RegistryBase* family : families) {
        if (const QStringList unmet = family->neverMet(); !unmet.isEmpty())
            print(
                QString("Kinds of %1 never met (%2): %3").arg(family->family()).arg(unmet.size()).arg(unmet.join(' ')));
    }
    const auto printUnended = [](const QString& family, const QStringList& names) {
        if (!names.isEmpty())
            print(
                QString("Kinds of %1 met but never ended (%2): %3").arg(family).arg(names.size()).arg(names.join(' ')));
    };
    printUnended("quest", metButNeverEnded(questKinds(), questEnds().ended));
    printUnended("affair", metButNeverEnded(affairKinds(), affairEnds().ended));
}

} // namespace liunian::bot
