// The end of a life: its epitaph and score. Opening it marks the life as over, and closing it leads to the settlement.
#pragma once

#include "engine/Screen.h"

namespace liunian {

class GameOverWindow : public Screen {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER m_name CONSTANT)
    Q_PROPERTY(QString portrait MEMBER m_portrait CONSTANT)
    Q_PROPERTY(QString detail MEMBER m_detail CONSTANT)
    Q_PROPERTY(float score MEMBER m_score CONSTANT)
    Q_PROPERTY(QString pointText READ pointText CONSTANT)
    Q_PROPERTY(bool isRetirement MEMBER m_isRetirement CONSTANT)
    Q_PROPERTY(bool isRevealed MEMBER m_isRevealed NOTIFY changed)

public:
    // A retirement shows at once, a death only after the eyes have slowly closed.
    explicit GameOverWindow(bool isRetirement);

    void start() override;

    QString pointText() const;

    Q_INVOKABLE void settle();

private:
    bool m_isRetirement;
    bool m_isRevealed;
    QString m_name;
    QString m_portrait;
    QString m_detail;
    float m_score;
};

} // namespace liunian
