// The status bar of the main scene: money, action points, difficulty, and the buttons that are always at hand.
#pragma once

#include "engine/Screen.h"

namespace liunian {

class Top : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString gold READ gold NOTIFY changed)
    Q_PROPERTY(int actionPoints READ actionPoints NOTIFY changed)
    Q_PROPERTY(int maxActionPoints READ maxActionPoints NOTIFY changed)
    Q_PROPERTY(QString difficulty READ difficulty NOTIFY changed)
    Q_PROPERTY(QString portrait READ portrait NOTIFY changed)
    Q_PROPERTY(bool offersGold READ offersGold NOTIFY changed)
    Q_PROPERTY(bool offersActionPoints READ offersActionPoints NOTIFY changed)

public:
    // Reads money and action points again at every HeroChanged().
    explicit Top(Screen* parent = nullptr);

    QString gold() const;
    int actionPoints() const;
    int maxActionPoints() const;
    QString difficulty() const;
    QString portrait() const;
    bool offersGold() const;
    bool offersActionPoints() const;

    Q_INVOKABLE void showZhuJue();
    Q_INVOKABLE void showXingNang();
    Q_INVOKABLE void ShowOption();
    Q_INVOKABLE void AdGold();
    Q_INVOKABLE void AdXingDongLi();
};

} // namespace liunian
