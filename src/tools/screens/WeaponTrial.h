// Picks two of the six test fighters and starts their spar, which returns here.
#pragma once

#include "tools/BingQiPK.h"
#include "tools/screens/ToolPage.h"

namespace liunian {

class WeaponTrial : public ToolPage {
    Q_OBJECT
    Q_PROPERTY(QVariantList fighters READ fighters NOTIFY changed)

public:
    QVariantList fighters() const;

    Q_INVOKABLE void pickLeft(int number);
    Q_INVOKABLE void pickRight(int number);
    Q_INVOKABLE void fight() { m_trial.fight(); }

private:
    BingQiPK m_trial;
};

} // namespace liunian
