#include "engine/Clock.h"

#include "engine/service.h"

#include <QPointer>
#include <cmath>
#include <map>
#include <memory>

namespace liunian {
namespace {

using Microseconds = qint64;

struct DelayedCall {
    QPointer<QObject> owner;
    std::function<void()> run;
};

struct Timeline {
    Microseconds now = 0;
    std::multimap<Microseconds, DelayedCall> calls; // Calls due at the same time keep their order.
};

std::function<void()> wakeHandler;

Microseconds toMicroseconds(double seconds)
{
    return std::llround(std::max(seconds, 0.0) * 1e6);
}

bool runNextCallDueBy(Microseconds deadline)
{
    Timeline& timeline = service<Timeline>();
    if (Clock::isIdle() || timeline.calls.begin()->first > deadline)
        return false;
    const auto next = timeline.calls.extract(timeline.calls.begin());
    timeline.now = next.key();
    next.mapped().run();
    return true;
}

} // namespace

void Clock::advance(double seconds)
{
    const Microseconds deadline = service<Timeline>().now + toMicroseconds(seconds);
    while (runNextCallDueBy(deadline)) {
    }
    service<Timeline>().now = deadline;
}

bool Clock::step()
{
    return runNextCallDueBy(std::numeric_limits<Microseconds>::max());
}

bool Clock::drain(double limit)
{
    const Microseconds deadline = service<Timeline>().now + toMicroseconds(limit);
    while (runNextCallDueBy(deadline)) {
    }
    return isIdle();
}

bool Clock::isIdle()
{
    auto& calls = service<Timeline>().calls;
    while (!calls.empty() && !calls.begin()->second.owner)
        calls.extract(calls.begin());
    return calls.empty();
}

void Clock::setWakeHandler(std::function<void()> wake)
{
    wakeHandler = std::move(wake);
}

void Clock::cancelCallsOf(const QObject* owner)
{
    for (auto& [due, call] : service<Timeline>().calls) {
        for (const QObject* holder = call.owner; holder; holder = holder->parent()) {
            if (holder == owner)
                call.owner.clear();
        }
    }
}

void scheduleOnce(QObject* owner, float seconds, std::function<void()> call)
{
    Timeline& timeline = service<Timeline>();
    timeline.calls.emplace(timeline.now + toMicroseconds(seconds), DelayedCall{owner, std::move(call)});
    if (wakeHandler)
        wakeHandler();
}

void Ticker::start()
{
    if (!std::exchange(m_isRunning, true))
        scheduleTick();
}

void Ticker::stop()
{
    if (std::exchange(m_isRunning, false))
        Clock::cancelCallsOf(m_link);
}

void Ticker::scheduleTick()
{
    scheduleOnce(m_link, 1.0f / Clock::ticksPerSecond, [this, tick = m_tick] {
        scheduleTick();
        tick();
    });
}

void Wait::await_suspend(std::coroutine_handle<> task) const
{
    struct Suspended {
        std::coroutine_handle<> task;
        ~Suspended()
        {
            if (task)
                task.destroy();
        }
    };
    auto suspended = std::make_shared<Suspended>();
    suspended->task = task;
    scheduleOnce(owner, seconds, [suspended] { std::exchange(suspended->task, nullptr).resume(); });
}

} // namespace liunian
