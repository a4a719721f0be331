// The chains that the hero has reached, and the levels of the one selected.
#pragma once

#include "engine/Screen.h"
#include "martial/art_display.h"

namespace liunian {

class LianSuoWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantList chains READ chains NOTIFY changed)
    Q_PROPERTY(int selected MEMBER m_selected NOTIFY changed)
    Q_PROPERTY(QVariantMap chain READ chain NOTIFY changed)

public:
    QVariantList chains() const { return listOf(m_standings, describeStanding); }
    QVariantMap chain() const;

    Q_INVOKABLE void showLiansuoInfo(int index);
    Q_INVOKABLE void dismiss() { close(); }
    void back() override { dismiss(); }

private:
    std::vector<ChainStanding> m_standings = heroChains();
    int m_selected = 0;
};

} // namespace liunian
