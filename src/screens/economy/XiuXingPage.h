// The four places of cultivation, and the verse that hints at the one that is favoured this year.
#pragma once

#include "screens/economy/HuoDongList.h"

namespace liunian {

class XiuXingPage : public HuoDongList {
    Q_OBJECT
    Q_PROPERTY(QString verse READ verse NOTIFY changed)
    Q_PROPERTY(int experience READ experience NOTIFY changed)
    Q_PROPERTY(QString stepsLeft READ stepsLeft NOTIFY changed)

public:
    QString verse() const;
    int experience() const;
    QString stepsLeft() const;

private:
    Options createOptions() override;
};

} // namespace liunian
