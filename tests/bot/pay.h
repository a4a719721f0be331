// What each source of pay gives the hero over a life: money, martial experience, sect contribution and goods at their
// catalogue price. A change in the hero's holdings is put down to the encounter that was in front when it happened.
#pragma once

#include "bot/front.h"
#include "tables/schema/hero.h"

#include <map>
#include <set>

namespace liunian::bot {

struct Pay {
    qint64 money = 0;
    qint64 experience = 0;
    qint64 contribution = 0;
    qint64 goods = 0;
    // The commissions, camps, chapters or single errands that paid anything.
    int times = 0;

    bool isEmpty() const { return !money && !experience && !contribution && !goods; }
};

// How a row of a quest or an affair that pays stands: the source, the unit of pay that it plays, and its progress.
struct RowStanding {
    QString source;
    QString unit;
    QString progress;
};

// Where pay comes from, in the order in which it is printed.
const QStringList& paySources();

class PayBook {
public:
    // While the hero lives: once a frame, and before every deed of the player.
    void watch(const Front& ahead);
    // By source, for what paid at all.
    const std::map<QString, Pay>& paid() const { return m_paid; }
    // "commission 文 12000 经验 3400 贡献 0 物品 2500 ×6; ring ...", or "none".
    QString summary() const;

private:
    struct Holdings {
        qint64 money = 0;
        qint64 experience = 0;
        qint64 contribution = 0;
        qint64 goods = 0;
    };
    static Holdings holdings();
    void book(const QString& source, const QString& unit, const Holdings& change);

    // The source of the encounter in front, and the row that it plays: a quest's or an affair's key, with the ring's
    // count for an errand.
    QString m_source;
    QString m_unit;
    Holdings m_last;
    std::map<QString, RowStanding> m_rows; // How the rows of the counted kinds stood at the last look.
    Row<M_ZhuJue> m_hero;                  // Tests false once a save has been loaded over it.
    std::map<QString, Pay> m_paid;
    std::set<QString> m_unitsPaid;
};

// At the end of a run: per source, the median of what a life earned from it, over every life and over the lives that
// were paid by it.
void printPayMedians(const std::vector<std::map<QString, Pay>>& lives);

} // namespace liunian::bot
