// The pairings of the tournament's present round, with the next step on its only button.
#pragma once

#include "battle/Bracket.h"
#include "engine/Screen.h"

#include <functional>

namespace liunian {

// Holds the bracket by value and derives the round, the pairings and the caption from it, so there
// is no second state to keep in step. What comes next is left to the callback.
class WuLinDaHuiWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QStringList rounds READ rounds NOTIFY changed)
    Q_PROPERTY(int round READ round NOTIFY changed)
    Q_PROPERTY(QVariantList pairings READ pairings NOTIFY changed)
    Q_PROPERTY(QString buttonText READ buttonText NOTIFY changed)

public:
    WuLinDaHuiWindow(Bracket daHui, std::function<void()> nextAction);

    const Bracket& bracket() const { return m_bracket; }

    QStringList rounds() const;
    int round() const { return m_bracket.CurrentRound(); }
    QVariantList pairings() const;
    QString buttonText() const;

    Q_INVOKABLE void OnClick();

private:
    // slot is an index into the bracket's entrants and must lie within them.
    QVariantMap describe(int slot, bool hasWon) const;

    Bracket m_bracket;
    std::function<void()> m_nextAction;
};

} // namespace liunian
