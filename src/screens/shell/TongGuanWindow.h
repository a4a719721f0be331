// The end of a preset hero's scenario that has been cleared: its story and score. Closing it leads to the settlement.
#pragma once

#include "engine/Screen.h"

namespace liunian {

class TongGuanWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString portrait MEMBER m_portrait CONSTANT)
    Q_PROPERTY(QString detail MEMBER m_detail CONSTANT)
    Q_PROPERTY(float score MEMBER m_score CONSTANT)
    Q_PROPERTY(QString pointText READ pointText CONSTANT)

public:
    TongGuanWindow();

    QString pointText() const;

    Q_INVOKABLE void settle();

private:
    QString m_title;
    QString m_portrait;
    QString m_detail;
    float m_score;
};

} // namespace liunian
