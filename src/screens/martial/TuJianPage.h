// The encyclopedia: every chain of the game, with its levels and the arts that count for it.
#pragma once

#include "engine/Row.h"
#include "engine/Screen.h"
#include "tables/schema/names.h"

namespace liunian {

class TuJianPage : public Screen {
    Q_OBJECT
    Q_PROPERTY(bool showsStyles MEMBER m_showsStyles NOTIFY changed)
    Q_PROPERTY(QVariantList chains READ chains NOTIFY changed)
    Q_PROPERTY(int selected MEMBER m_selected NOTIFY changed)
    Q_PROPERTY(QVariantMap chain READ chain NOTIFY changed)
    Q_PROPERTY(QVariantList arts READ arts NOTIFY changed)

public:
    // The arts of the selected chain, lowest grade first.
    Rows<M_GWuGong> listedArts() const;

    QVariantList chains() const;
    QVariantMap chain() const;
    QVariantList arts() const;

    // Switches between the sects' chains and the styles'.
    Q_INVOKABLE void showStyles(bool isStyles);
    Q_INVOKABLE void showLiansuoInfo(int index);
    Q_INVOKABLE void showWuGongDetail(int index);

private:
    Rows<M_GLianSuo> listedChains() const;

    bool m_showsStyles = false;
    int m_selected = 0;
};

} // namespace liunian
