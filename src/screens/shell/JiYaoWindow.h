// The chronicle: one tab lists the hero's open quests, the other what is rumoured in the world this year.
#pragma once

#include "engine/Screen.h"

namespace liunian {

class JiYaoWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(int tab READ tab NOTIFY changed)
    Q_PROPERTY(QVariantList quests READ quests NOTIFY changed)
    Q_PROPERTY(QVariantList rumours READ rumours NOTIFY changed)

public:
    enum Tab { Quests, Rumours };

    // With `isAuto` it is a step of the new year, which goes on when the window is dismissed.
    explicit JiYaoWindow(int tab, bool isAuto = false) : m_tab(tab), m_isAuto(isAuto) {}

    void start() override;

    int tab() const { return m_tab; }
    QVariantList quests() const;
    QVariantList rumours() const;

    Q_INVOKABLE void showTab(int tab);
    Q_INVOKABLE void dismiss();
    void back() override { dismiss(); }

private:
    int m_tab;
    bool m_isAuto;
};

} // namespace liunian
