// The teacher's finger in the demonstration fight. It plays one drag on the board, just as the player's would.
#pragma once

#include "engine/Clock.h"

#include <QPointF>

namespace liunian {

struct TutorGesture {
    enum class Kind { Move, Aim };

    Kind kind{};
    // In field coordinates. The finger rests a moment, then glides from each point to the next.
    std::vector<QPointF> path;
    // Whether it lets go at the end of the path. Otherwise it holds on until it is told to.
    bool liftsAtEnd = false;
};

class TutorBattlePoint : public QObject {
    Q_OBJECT

public:
    explicit TutorBattlePoint(QObject* parent) : QObject(parent) {}

    void play(TutorGesture gesture);
    // Ends the drag, which places the piece or strikes.
    void lift();
    // Takes the finger away without a consequence.
    void stop();

    bool isDown() const { return m_gesture.has_value(); }
    bool isMoving() const { return m_ticker.isRunning(); }
    QPointF position() const { return m_position; }

signals:
    void moved();
    void stopped();

private:
    void tick();
    void dragTo(QPointF position);

    std::optional<TutorGesture> m_gesture;
    QPointF m_position;
    int m_ticks = 0;
    Ticker m_ticker{this, [this] { tick(); }};
};

} // namespace liunian
