// Advances the game's clock as real time passes, and sleeps while nothing is waiting.
#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace liunian {

class RealTime {
public:
    RealTime();
    ~RealTime();
    Q_DISABLE_COPY_MOVE(RealTime)

private:
    void wake();
    void frame();

    QTimer m_timer;
    QElapsedTimer m_sinceLastFrame;
};

} // namespace liunian
