/*
 * Advances the clock by measured time on an 8 millisecond timer, which stops when the clock is
 * idle and restarts through the wake handler.
 */
#include "app/RealTime.h"

#include "engine/Clock.h"

namespace liunian {
namespace {

constexpr int frameMilliseconds = 8;
// After a stall the game slows down rather than jumps ahead.
constexpr double longestFrame = 0.1;

} // namespace

RealTime::RealTime()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { frame(); });
    Clock::setWakeHandler([this] { wake(); });
    wake();
}

RealTime::~RealTime()
{
    // The handler captures this object, so it must not outlive it.
    Clock::setWakeHandler(nullptr);
}

void RealTime::wake()
{
    if (m_timer.isActive())
        return;
    // Restarted here so that time spent asleep does not count.
    m_sinceLastFrame.start();
    m_timer.start(frameMilliseconds);
}

void RealTime::frame()
{
    const double elapsed = static_cast<double>(m_sinceLastFrame.nsecsElapsed()) / 1e9;
    m_sinceLastFrame.start();
    Clock::advance(std::min(elapsed, longestFrame));
    if (Clock::isIdle())
        m_timer.stop();
}

} // namespace liunian
