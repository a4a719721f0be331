// The meridian page: a chart of one meridian's acupoints, and beneath it the chosen one or the sum of all gifts.
#pragma once

#include "engine/Row.h"
#include "screens/shell/StartPage.h"
#include "tables/schema/names.h"

namespace liunian {

class JiangMaiPage : public StartPage {
    Q_OBJECT
    Q_PROPERTY(QString pointsText READ pointsText NOTIFY changed)
    Q_PROPERTY(QStringList tabs READ tabs NOTIFY changed)
    Q_PROPERTY(int meridian READ meridian NOTIFY changed)
    Q_PROPERTY(QVariantList acupoints READ acupoints NOTIFY changed)
    // Empty while none is chosen.
    Q_PROPERTY(QVariantMap detail READ detail NOTIFY changed)
    Q_PROPERTY(QStringList totals READ totals NOTIFY changed)

public:
    JiangMaiPage();

    QString pointsText() const;
    QStringList tabs() const;
    int meridian() const { return int(m_meridian); }
    Rows<M_JingMai> drawnAcupoints() const;
    QVariantList acupoints() const;
    QVariantMap detail() const;
    QStringList totals() const;

    // A locked meridian tells what it is waiting for.
    Q_INVOKABLE void showJingMai(int meridian);
    // Choosing the chosen one again goes back to the totals.
    Q_INVOKABLE void showXueWei(int index);
    Q_INVOKABLE void ChongXue();

private:
    JingMai m_meridian;
    Row<M_JingMai> m_chosen;
};

} // namespace liunian
