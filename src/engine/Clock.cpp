/*
 * Keeps virtual time and runs delayed calls in the order in which they fall due. scheduleOnce()
 * files a call under its due time; advance(), step() and drain() take out the earliest, set the
 * time to it and run it. hold() moves an object's calls to a list of their own and letGo() files
 * them again from the present time. Ticker and Wait are both built on scheduleOnce().
 */
#include "engine/Clock.h"

#include "engine/service.h"

#include <QPointer>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace liunian {
namespace {

using Microseconds = qint64;

struct DelayedCall {
    // Turns null when the owner is destroyed or its calls are cancelled; a call without an owner
    // is dropped, not run.
    QPointer<QObject> owner;
    std::function<void()> run;
};

struct HeldCall {
    Microseconds left;
    DelayedCall call;
};

struct Timeline {
    Microseconds now = 0;
    std::multimap<Microseconds, DelayedCall> calls; // Calls due at the same time keep their order.
    std::vector<const QObject*> holders;
    std::vector<HeldCall> held; // In the order in which they fell due.
};

bool isWithin(const QObject* object, const QObject* owner)
{
    for (const QObject* holder = object; holder; holder = holder->parent()) {
        if (holder == owner)
            return true;
    }
    return false;
}

std::function<void()> wakeHandler;

Microseconds toMicroseconds(double seconds)
{
    return std::llround(std::max(seconds, 0.0) * 1e6);
}

bool runNextCallDueBy(Microseconds deadline)
{
    Timeline& timeline = service<Timeline>();
    // isIdle() first clears dead calls from the front, so that begin() is a live one. A call due
    // exactly at the deadline still runs.
    if (Clock::isIdle() || timeline.calls.begin()->first > deadline)
        return false;
    // Taken out before it runs, because the call may itself schedule, cancel or hold others. The
    // time is set first too, so that what it schedules counts from its own due time.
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
    // Time passes even when nothing was due. Calls scheduled by the loop above run in it as well
    // if they fall due by then: a ticker just started ticks 5 times in 0.1 seconds.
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
    // False as long as a ticker runs, since each tick schedules the next.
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
    Timeline& timeline = service<Timeline>();
    for (auto& [due, call] : timeline.calls) {
        // The entry stays in the map until it comes to the front, where isIdle() removes it.
        if (isWithin(call.owner, owner))
            call.owner.clear();
    }
    std::erase_if(timeline.held, [owner](const HeldCall& held) { return isWithin(held.call.owner, owner); });
}

bool Clock::isHeld(const QObject* owner)
{
    return std::ranges::any_of(service<Timeline>().holders,
                               [owner](const QObject* holder) { return isWithin(owner, holder); });
}

void Clock::hold(const QObject* owner)
{
    Timeline& timeline = service<Timeline>();
    // Holds are not counted: after two of the same object one letGo() frees it.
    if (std::ranges::find(timeline.holders, owner) != timeline.holders.end())
        return;
    timeline.holders.push_back(owner);
    for (auto call = timeline.calls.begin(); call != timeline.calls.end();) {
        if (call->second.owner && isWithin(call->second.owner, owner)) {
            // A call due at 500000 and held at 200000 keeps 300000, whatever time passes
            // meanwhile.
            timeline.held.push_back({call->first - timeline.now, std::move(call->second)});
            call = timeline.calls.erase(call);
        } else {
            ++call;
        }
    }
}

void Clock::letGo(const QObject* owner)
{
    Timeline& timeline = service<Timeline>();
    if (std::erase(timeline.holders, owner) == 0)
        return;
    std::vector<HeldCall> stillHeld;
    std::vector<HeldCall> freed;
    // A call under two held objects stays until both are let go.
    for (HeldCall& held : timeline.held)
        (held.call.owner && isHeld(held.call.owner) ? stillHeld : freed).push_back(std::move(held));
    timeline.held = std::move(stillHeld);
    std::ranges::stable_sort(freed, std::less(), &HeldCall::left);
    for (HeldCall& held : freed) {
        if (held.call.owner)
            timeline.calls.emplace(timeline.now + held.left, std::move(held.call));
    }
    if (!freed.empty() && wakeHandler)
        wakeHandler();
}

struct TimeAside::Kept {
    Microseconds now;
    std::multimap<Microseconds, DelayedCall> calls;
};

// Only the time and the waiting calls are set aside; the held calls and their holders stay in
// place.
TimeAside::TimeAside() : m_kept(std::make_unique<Kept>())
{
    Timeline& timeline = service<Timeline>();
    m_kept->now = timeline.now;
    m_kept->calls = std::exchange(timeline.calls, {});
}

TimeAside::~TimeAside()
{
    Timeline& timeline = service<Timeline>();
    timeline.calls = std::move(m_kept->calls);
    timeline.now = m_kept->now;
}

void scheduleOnce(QObject* owner, float seconds, std::function<void()> call)
{
    Timeline& timeline = service<Timeline>();
    if (!timeline.holders.empty() && Clock::isHeld(owner)) {
        timeline.held.push_back({toMicroseconds(seconds), DelayedCall{owner, std::move(call)}});
        return;
    }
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
    // m_link belongs to this ticker alone, so the owner's other calls go on.
    if (std::exchange(m_isRunning, false))
        Clock::cancelCallsOf(m_link);
}

void Ticker::scheduleTick()
{
    scheduleOnce(m_link, 1.0f / Clock::ticksPerSecond, [this, tick = m_tick] {
        // The next tick is scheduled before the callback, so that a stop() inside it finds
        // something to cancel. The callback is a copy and runs last, as it may destroy the ticker.
        scheduleTick();
        tick();
    });
}

void Wait::await_suspend(std::coroutine_handle<> task) const
{
    // Destroys the suspended coroutine when its call is dropped without having run.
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
    // Emptied before resuming: a task that runs to its end frees its own frame, and the destructor
    // must not free it again.
    scheduleOnce(owner, seconds, [suspended] { std::exchange(suspended->task, nullptr).resume(); });
}

} // namespace liunian
