// All that is known of one character, in three tabs: figures, martial arts and belongings.
#pragma once

#include "engine/Screen.h"
#include "tables/schema/characters.h"

namespace liunian {

// Lays one character's row before the view, which shows one tab at a time. The row comes in
// through the constructor and is held in m_npc, from which figures such as cultivation() are read.
// Only the tab announces a change; the other properties are CONSTANT, so a figure that alters
// while the window is open is not announced to the view.
class NPCDetailWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(int tab MEMBER m_tab NOTIFY changed)
    Q_PROPERTY(QVariantMap identity READ identity CONSTANT)
    Q_PROPERTY(QVariantList attributes READ attributes CONSTANT)
    Q_PROPERTY(int cultivation READ cultivation CONSTANT)
    Q_PROPERTY(QVariantList masteries READ masteries CONSTANT)
    Q_PROPERTY(QVariantList skills READ skills CONSTANT)
    Q_PROPERTY(QVariantList arts READ arts CONSTANT)
    Q_PROPERTY(QVariantList items READ items CONSTANT)

public:
    // The view sees the tab as a plain int, 0, 1 or 2 in this order, so reordering the names
    // changes what its numbers mean.
    enum Tab { Figures, Arts, Items };

    explicit NPCDetailWindow(Row<M_Npc> npc) : m_npc(std::move(npc)) {}

    QVariantMap identity() const;
    QVariantList attributes() const;
    int cultivation() const { return m_npc->f_xiuwei; }
    QVariantList masteries() const;
    QVariantList skills() const;
    QVariantList arts() const;
    QVariantList items() const;

    Q_INVOKABLE void showTab(int tab);
    Q_INVOKABLE void explainTalent();
    Q_INVOKABLE void dismiss() { close(); }
    void back() override { dismiss(); }

private:
    bool hasTalent() const;
    bool hasSpecialTalent() const;

    Row<M_Npc> m_npc;
    int m_tab = Figures;
};

} // namespace liunian
