// The choice of companions before a fight. The fight is already arranged, so the only way out is into it.
#pragma once

#include "battle/trial_fights.h"
#include "engine/Row.h"
#include "engine/Screen.h"
#include "life/side_strength.h"
#include "tables/schema/names.h"

namespace liunian {

class ChuZhanWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QVariantMap leader READ leader NOTIFY changed)
    Q_PROPERTY(QVariantList teammates READ describeTeammates NOTIFY changed)
    Q_PROPERTY(QString qtylabel READ qtylabel NOTIFY changed)
    // Both sides' power as the chosen stand, red while the foes are the stronger.
    Q_PROPERTY(QString strength READ strength NOTIFY changed)
    Q_PROPERTY(bool isOutmatched READ isOutmatched NOTIFY changed)

public:
    // `maxnum` counts the hero; the foes come as the fight will find them, the hero's side as the hero alone.
    ChuZhanWindow(int maxnum, const SideStrength& foes);

    // Strongest first.
    const Rows<M_Npc>& listed() const { return m_duiyouList; }
    // Positions in that list, in the order in which they were chosen.
    const QList<int>& chosen() const { return m_selectList; }
    bool isFull() const { return m_selectList.size() + 1 >= m_Max; }

    QVariantMap leader() const;
    QVariantList describeTeammates() const;
    QString qtylabel() const;
    QString strength() const;
    bool isOutmatched() const;

    Q_INVOKABLE void SelectDuiYou(int i);
    Q_INVOKABLE void ChuZhan();

private:
    bool isLargeFight() const { return m_Max > 3; }
    SideStrength sides() const;
    // The fight as it stands with the companions chosen, fought out unseen.
    std::optional<TrialOutcome> trial() const;

    int m_Max;
    SideStrength m_foes;
    Rows<M_Npc> m_duiyouList;
    QList<int> m_selectList;
};

} // namespace liunian
