// One life, played from the title screen through its settlement.
#pragma once

#include "bot/Player.h"
#include "bot/front.h"
#include "bot/pay.h"
#include "tables/schema/sects.h"
#include "tables/schema/slots.h"

namespace liunian::bot {

struct LifePlan {
    std::uint64_t seed = 1;
    MenPai sect{};
    Difficult difficulty{};
    GameZhuJue hero{}; // A preset hero brings a sect and a difficulty along.
    // Above 0, the life stops, saved, on its first page at that age, to be opened in the window.
    int stopAge = 0;
    // Goes on with the life in the first slot, and ends at the title if there is none.
    bool isResuming = false;
    // Lets every save reach the disk before the figures are noted, so that a kill finds the last noted save whole.
    bool isSteady = false;
    // Spends the points that the life earned on the meridians as soon as it is settled, as far as they go.
    bool opensMeridians = false;
};

class Life {
public:
    Life(const LifePlan& plan, Player& player) : m_plan(plan), m_player(player) {}

    // Starts at the title screen and ends there, or on the page at which the plan stops it. A fault does not return.
    void play();
    bool isStopped() const { return m_ending == "stopped"; }
    // Seed, sect, age, ending, the power at the ages that the story measures, what the saves wrote, the age at which
    // the hero came to lead the sect, and the sect's own duties taken and done.
    QString summary() const;
    // What each source paid over the life.
    const PayBook& pay() const { return m_pay; }
    // What the game wrote to its files over the life, every save written as on a disk that keeps up with them all.
    qint64 written() const { return m_bytesWritten; }

private:
    void move(const Front& ahead);
    void observe(const Front& ahead);
    void openMeridians();
    void watchProgress(const Front& ahead);
    void waitForCover();
    bool passGate(const Front& ahead);
    void enter(const Front& ahead);
    bool chooseSect();
    void countDuties();
    bool stopsAt(const Front& ahead);
    void noteLedger();

    LifePlan m_plan;
    Player& m_player;

    QString m_who;
    int m_age = 0;
    QMap<int, int> m_powerAtAge;
    QMap<DiWei, int> m_rankAt; // The age at which each rank was reached.
    // The sect's own duties, by kind: how many were taken and how many were done.
    QString m_duty;
    QMap<QString, std::pair<int, int>> m_duties;
    bool m_isDutyDone = false;
    QString m_ending;
    bool m_hasJustFought = false;
    bool m_isSettled = false;
    qint64 m_bytesWritten = 0;
    PayBook m_pay;
    // The pay book has looked at the life since the last frame or deed, so that nothing can have changed since.
    bool m_hasPayLooked = false;

    // The hero's age and purse and the meridian points, noted as steps when they change, so that whoever kills the
    // game can tell what a launch after it found.
    QString m_ledger;

    int m_sectsAsked = 0;
    int m_movesThisYear = 0;
    Front::Kind m_lastKind = Front::Cover;
    int m_movesOfKind = 0;
};

// The sects that take pupils.
std::vector<MenPai> openSects();

} // namespace liunian::bot
