// The roster of the hero mode: its scenarios, open, locked or only announced.
#pragma once

#include "engine/Row.h"
#include "screens/shell/StartPage.h"
#include "tables/schema/names.h"

namespace liunian {

class VandorZhuanPage : public StartPage {
    Q_OBJECT
    Q_PROPERTY(QVariantList entries READ entries CONSTANT)

public:
    VandorZhuanPage();

    QVariantList entries() const;

    Q_INVOKABLE void selectJuben(int index);

private:
    void leave() override;

    Rows<M_VandorJuBen> m_scenarios;
};

} // namespace liunian
