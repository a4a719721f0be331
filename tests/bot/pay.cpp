#include "bot/pay.h"

#include "bot/hands.h"
#include "bot/steps.h"
#include "economy/item_cell.h"
#include "encounters/dungeons/GameFuBen.h"
#include "engine/Registry.h"
#include "life/hero.h"
#include "screens/encounters/FuBenPage.h"
#include "screens/shell/JiangHuPage.h"
#include "tables/schema/affairs.h"
#include "tables/schema/belongings.h"
#include "tables/schema/dungeon_runs.h"
#include "tables/schema/hero.h"
#include "tables/schema/items.h"
#include "tables/schema/quests.h"

#include <algorithm>
#include <optional>

namespace liunian::bot {
namespace {

void print(const QString& line)
{
    std::puts(qUtf8Printable(line));
    std::fflush(stdout);
}

// A kind's source, by its family and name; none for a kind that is not counted. A dungeon room pays for whoever built
// the run.
QString sourceOfKind(const QString& family, const QString& name)
{
    if (family == "room")
        return "dungeon";
    if (family == "quest") {
        if (name == "运镖" || name == "抓捕" || name == "行刺")
            return "commission";
        if (name == "跑环")
            return "ring";
        if (name.startsWith("侠客_"))
            return "hero chain";
    }
    if (family == "affair") {
        if (name == "山寨" || name == "东厂")
            return "camp";
        if (name.startsWith("乔云龙"))
            return "hero chain";
    }
    return {};
}

struct Played {
    QString source;
    QString family;
    QStringList kinds;
};

// The conversations of the counted kinds, by title, as the kinds declare them. A title that two sources share counts
// for neither.
const QMap<QString, Played>& playedByTitle()
{
    static const QMap<QString, Played> titles = [] {
        QMap<QString, Played> found;
        QSet<QString> shared;
        for (const RegistryBase* family : RegistryBase::all()) {
            for (const DeclaredKind& kind : family->declared()) {
                const QString source = sourceOfKind(kind.family, kind.name);
                for (const QString& title : kind.script.conversations) {
                    Played& played = found[title];
                    if (!played.kinds.isEmpty() && played.source != source)
                        shared << title;
                    played.source = source;
                    played.family = kind.family;
                    played.kinds << kind.name;
                }
            }
        }
        for (const QString& title : shared)
            found.remove(title);
        found.removeIf([](const auto& it) { return it.value().source.isEmpty(); });
        return found;
    }();
    return titles;
}

struct Encounter {
    QString source;
    QString unit;
};

// The everyday talk with a character, in whose menu a quest may offer a step of its own: what it pays goes to the
// quest whose row that step has moved.
const QString talk = "talk";

std::map<QString, RowStanding> standings()
{
    std::map<QString, RowStanding> rows;
    M_RenWu::ForEachEntity([&](const M_RenWu& quest) {
        const QString source = sourceOfKind("quest", enumName(quest.f_questtype));
        if (source.isEmpty())
            return;
        const QString unit = quest.f_questtype == QuestType::跑环
                                 ? quest.f_name + QString(" #%1").arg(quest.f_intparam2)
                                 : QString(quest.f_name);
        rows[quest.f_name] = {source, unit,
                              QString("%1 %2 %3").arg(quest.f_step).arg(quest.f_intparam2).arg(quest.f_isfinish)};
    });
    M_ShiJian::ForEachEntity([&](const M_ShiJian& affair) {
        const QString source = sourceOfKind("affair", enumName(affair.f_affairtype));
        if (!source.isEmpty())
            rows[affair.f_name] = {source, affair.f_name, QString::number(affair.f_isfinish)};
    });
    return rows;
}

// The one row that has moved or been made since, if there is exactly one. A row that is gone is not counted: a year's
// turn lets the commissions lapse.
std::optional<RowStanding> movedRow(const std::map<QString, RowStanding>& was,
                                    const std::map<QString, RowStanding>& now)
{
    std::optional<RowStanding> moved;
    for (const auto& [name, standing] : now) {
        const auto before = was.find(name);
        if (before != was.end() && before->second.progress == standing.progress)
            continue;
        if (moved)
            return std::nullopt;
        moved = before == was.end() ? standing : before->second;
    }
    return moved;
}

// The row of the counted kinds that is live now. The ring's errands are told apart by the ring's count.
QString liveUnit(const Played& played)
{
    if (played.family == "quest") {
        const Row<M_RenWu> row = M_RenWu::FindEntity(
            [&](const M_RenWu& quest) { return played.kinds.contains(enumName(quest.f_questtype)); });
        if (!row)
            return {};
        return row->f_questtype == QuestType::跑环 ? row->f_name + QString(" #%1").arg(row->f_intparam2) : row->f_name;
    }
    const Row<M_ShiJian> row = M_ShiJian::FindEntity(
        [&](const M_ShiJian& affair) { return played.kinds.contains(enumName(affair.f_affairtype)); });
    return row ? row->f_name : QString();
}

// Whoever built the dungeon run that stands.
Encounter ownerOfRun()
{
    const Row<M_FuBen> run = GameFuBen::current();
    if (!run)
        return {};
    QString kind;
    QString family;
    if (run->f_yuan == FuBenYuan::Affair) {
        const Row<M_ShiJian> affair = M_ShiJian::GetEntity(run->f_yuanid);
        family = "affair";
        kind = affair ? enumName(affair->f_affairtype) : QString();
    } else {
        const Row<M_RenWu> quest = M_RenWu::GetEntity(run->f_yuanid);
        family = "quest";
        kind = quest ? enumName(quest->f_questtype) : QString();
    }
    const QString source = sourceOfKind(family, kind);
    return source.isEmpty() ? Encounter{} : Encounter{source, run->f_yuanid};
}

// The encounter in front, or none if it is not a counted one. Nothing if what is in front belongs to whatever went
// before it: a fight, a window, a cover, a lesson of the tutorial, or the ride of an escort over the map.
std::optional<Encounter> encounterIn(const Front& ahead)
{
    switch (ahead.kind) {
    case Front::Conversation: {
        const auto played = playedByTitle().find(titleLastEntered());
        if (played == playedByTitle().end())
            return Encounter{talk};
        if (played->source == "dungeon")
            return ownerOfRun();
        return Encounter{played->source, liveUnit(*played)};
    }
    case Front::Page:
        if (ahead.as<FuBenPage>())
            return ownerOfRun();
        if (ahead.as<JiangHuPage>())
            return std::nullopt;
        return Encounter{};
    case Front::Title: return Encounter{};
    default: return std::nullopt;
    }
}

qint64 median(std::vector<qint64> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QString figures(qint64 money, qint64 experience, qint64 contribution, qint64 goods)
{
    return QString("money %1 exp %2 contribution %3 goods %4").arg(money).arg(experience).arg(contribution).arg(goods);
}

} // namespace

const QStringList& paySources()
{
    static const QStringList sources{"commission", "camp", "ring", "hero chain"};
    return sources;
}

PayBook::Holdings PayBook::holdings()
{
    const M_ZhuJue& self = *hero();
    double goods = 0;
    for (RowBase* row : M_XingNang::table().group(heroKey)) {
        const auto& item = static_cast<const M_XingNang&>(*row);
        if (const Row<M_GItem> design = designOf(item))
            goods += double(design->f_ccost) * item.f_qty;
    }
    return {self.f_gold, self.f_wxexp, self.f_gongxian, qint64(std::llround(goods))};
}

void PayBook::book(const QString& source, const QString& unit, const Holdings& change)
{
    noteStep(QString("pay to %1 (%2): %3")
                 .arg(source, unit, figures(change.money, change.experience, change.contribution, change.goods)));
    Pay& paid = m_paid[source];
    paid.money += change.money;
    paid.experience += change.experience;
    paid.contribution += change.contribution;
    paid.goods += change.goods;
    if (m_unitsPaid.insert(source + ' ' + unit).second)
        ++paid.times;
}

void PayBook::watch(const Front& ahead)
{
    // A save loaded over the life, by a relaunch or an undo, is no pay.
    const bool isSameLife = bool(m_hero);
    m_hero = hero();
    // The holdings are looked at only while an encounter that pays is in front, or a talk in which a quest may pay.
    bool hasLooked = false;
    if (!m_source.isEmpty()) {
        const Holdings now = holdings();
        std::map<QString, RowStanding> rows = standings();
        const Holdings change{now.money - m_last.money, now.experience - m_last.experience,
                              now.contribution - m_last.contribution, now.goods - m_last.goods};
        if (isSameLife && (change.money || change.experience || change.contribution || change.goods)) {
            // What changed came of the last deed, done on the encounter that was in front then.
            if (m_source != talk)
                book(m_source, m_unit, change);
            else if (const std::optional<RowStanding> moved = movedRow(m_rows, rows))
                book(moved->source, moved->unit, change);
        }
        m_last = now;
        m_rows = std::move(rows);
        hasLooked = true;
    }
    const std::optional<Encounter> encounter = encounterIn(ahead);
    if (!encounter)
        return;
    // A commission's row is made after its first words, and a finished one is gone by the time its pay is counted.
    if (!encounter->unit.isEmpty() || encounter->source != m_source)
        m_unit = encounter->unit;
    m_source = encounter->source;
    if (!m_source.isEmpty() && !hasLooked) {
        m_last = holdings();
        m_rows = standings();
    }
}

QString PayBook::summary() const
{
    QStringList parts;
    for (const QString& source : paySources()) {
        const auto found = m_paid.find(source);
        if (found == m_paid.end())
            continue;
        const Pay& pay = found->second;
        parts << QString("%1: %2 paid %3")
                     .arg(source, figures(pay.money, pay.experience, pay.contribution, pay.goods))
                     .arg(pay.times);
    }
    return parts.isEmpty() ? "none" : parts.join("; ");
}

void printPayMedians(const std::vector<std::map<QString, Pay>>& lives)
{
    print(QString("Pay per life, median over the %1 lives, then over those that the source paid:").arg(lives.size()));
    for (const QString& source : paySources()) {
        std::vector<qint64> all[5];
        std::vector<qint64> paid[5];
        for (const auto& life : lives) {
            const auto found = life.find(source);
            const Pay pay = found == life.end() ? Pay{} : found->second;
            const qint64 values[5]{pay.money, pay.experience, pay.contribution, pay.goods, pay.times};
            for (size_t i = 0; i < 5; ++i) {
                all[i].push_back(values[i]);
                if (pay.times > 0)
                    paid[i].push_back(values[i]);
            }
        }
        print(QString("  %1  %2 times %3  |  %4 lives: %5 times %6")
                  .arg(source, -10)
                  .arg(figures(median(all[0]), median(all[1]), median(all[2]), median(all[3])))
                  .arg(median(all[4]))
                  .arg(paid[0].size())
                  .arg(figures(median(paid[0]), median(paid[1]), median(paid[2]), median(paid[3])))
                  .arg(median(paid[4])));
    }
}

} // namespace liunian::bot
