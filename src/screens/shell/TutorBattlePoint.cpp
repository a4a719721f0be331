/*
 * Plays a gesture by feeding the board's drag calls from a ticker. play() begins the drag at the
 * first point, tick() moves it along the path, and lift() ends it. The gesture's kind chooses
 * between the calls for moving a piece and those for aiming, and must stay the same from beginning
 * to end. The path needs at least one point.
 */
#include "screens/shell/TutorBattlePoint.h"

#include "screens/battle/BattleContent.h"

#include <QEasingCurve>

namespace liunian {
namespace {

constexpr int ticksPerStretch = Clock::ticksPerSecond;

bool isInCancelZone(QPointF point)
{
    // The zone is measured as the view does it, downward.
    return BattleContent::cancelZone().contains(point.x(), -point.y());
}

} // namespace

void TutorBattlePoint::play(TutorGesture gesture)
{
    m_gesture = std::move(gesture);
    // Counting up from below zero gives the rest of one second before the glide.
    m_ticks = -ticksPerStretch;
    if (m_gesture->kind == TutorGesture::Kind::Move)
        BattleContent::TutorPosBeginDrag();
    else
        BattleContent::TutorAttackAreaBeginDrag();
    dragTo(m_gesture->path.front());
    m_ticker.start();
}

void TutorBattlePoint::tick()
{
    if (++m_ticks < 0)
        return;
    const std::vector<QPointF>& path = m_gesture->path;
    // Each stretch takes one second. With three points, one and a half seconds into the glide,
    // stretch is 1 and the share 0.5, halfway from the second point to the third.
    const size_t stretch = m_ticks / ticksPerStretch;
    if (stretch + 1 < path.size()) {
        const qreal time = qreal(m_ticks % ticksPerStretch) / ticksPerStretch;
        const qreal share = QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(time);
        dragTo(path[stretch] + (path[stretch + 1] - path[stretch]) * share);
        return;
    }

    // Lands exactly on the last point. A path of one point comes here straight after the rest.
    dragTo(path.back());
    // Stopped before the signal, so that isMoving() is already false when the listener asks.
    m_ticker.stop();
    if (m_gesture->liftsAtEnd)
        lift();
    emit stopped();
}

void TutorBattlePoint::dragTo(QPointF position)
{
    m_position = position;
    if (m_gesture->kind == TutorGesture::Kind::Move) {
        BattleContent::TutorPosDrag(position);
    } else {
        BattleContent::TutorAttackAreaDrag(position);
        if (isInCancelZone(position))
            BattleContent::TutorCancelIn();
        else
            BattleContent::TutorCancelExit();
    }
    emit moved();
}

void TutorBattlePoint::lift()
{
    if (!m_gesture)
        return;
    // Noted first, because stop() discards the gesture.
    const TutorGesture::Kind kind = m_gesture->kind;
    stop();
    if (kind == TutorGesture::Kind::Move)
        BattleContent::TutorPosEndDrag();
    else
        BattleContent::TutorAttackAreaEndDrag();
}

void TutorBattlePoint::stop()
{
    m_ticker.stop();
    m_gesture.reset();
    emit moved();
}

} // namespace liunian
