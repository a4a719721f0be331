// The outcome of a fight, and the way off the field. A loss may be fought again with a master's help, for an advert.
#pragma once

#include "engine/Screen.h"

namespace liunian {

class BattleResult : public Screen {
    Q_OBJECT
    Q_PROPERTY(bool isWin MEMBER m_isWin CONSTANT)
    Q_PROPERTY(bool isDeath MEMBER m_isDeath CONSTANT)
    // What decided a skipped fight; empty for one fought out.
    Q_PROPERTY(QString reason MEMBER m_reason CONSTANT)
    Q_PROPERTY(bool offersHelp READ offersHelp NOTIFY changed)

public:
    explicit BattleResult(bool isWin, QString reason = {});

    bool isWin() const { return m_isWin; }
    const QString& reason() const { return m_reason; }
    bool offersHelp() const;

    Q_INVOKABLE void exitBattle();
    // Leaving is the one way out of the field, where the key takes the player as well.
    void back() override { exitBattle(); }
    Q_INVOKABLE void playAds();

private:
    bool m_isWin;
    bool m_isDeath;
    QString m_reason;
};

} // namespace liunian
