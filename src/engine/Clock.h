// Virtual time. The window advances it as real time passes; a test or the bot runs it as fast as the work allows.
#pragma once

#include <QObject>
#include <coroutine>
#include <functional>
#include <memory>

namespace liunian {

namespace Clock {

constexpr int ticksPerSecond = 50;

// Runs, in order, every delayed call and tick that falls due within that many seconds.
void advance(double seconds);
// Advances to the next delayed call or tick and runs it; false if nothing is waiting.
bool step();
// Advances until nothing is waiting, but by at most `limit` seconds; false if something still is.
bool drain(double limit = 60);
bool isIdle();

// Called whenever something is scheduled, so that the window need not poll an idle clock.
void setWakeHandler(std::function<void()> wake);

// Drops the calls of that object and of its children.
void cancelCallsOf(const QObject* owner);

// Stops the time of that object and of its children: their calls wait, each with the time it had left, and so do those
// they schedule meanwhile, until the object is let go. The rest of the game goes on.
void hold(const QObject* owner);
void letGo(const QObject* owner);
bool isHeld(const QObject* owner);

} // namespace Clock

// While it lasts, the clock runs only what is scheduled meanwhile, from a time of its own: a fight fought out unseen,
// say. When it ends, whatever of that is left is dropped, and the game's own calls and time are as they were.
class TimeAside {
public:
    TimeAside();
    ~TimeAside();
    TimeAside(const TimeAside&) = delete;
    TimeAside& operator=(const TimeAside&) = delete;

private:
    struct Kept;
    std::unique_ptr<Kept> m_kept;
};

// Runs the call after that many seconds, unless its owner is destroyed (or, being a screen, closed) before.
// With no delay it runs in the next frame: after the present handler has returned.
void scheduleOnce(QObject* owner, float seconds, std::function<void()> call);

// A member of its owner that calls back on every tick while it is running. The callback may stop its ticker, or destroy
// it.
class Ticker {
public:
    Ticker(QObject* owner, std::function<void()> tick) : m_link(new QObject(owner)), m_tick(std::move(tick)) {}
    ~Ticker() { delete m_link; }
    Q_DISABLE_COPY_MOVE(Ticker)

    void start();
    void stop();
    bool isRunning() const { return m_isRunning; }

private:
    void scheduleTick();

    QObject* m_link;
    std::function<void()> m_tick;
    bool m_isRunning = false;
};

// The result type of a function that resumes over several frames. It runs at once up to its first `co_await Wait{…}`.
struct Task {
    struct promise_type {
        Task get_return_object() { return {}; }
        std::suspend_never initial_suspend() { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
};

// Suspends a Task. If the owner goes meanwhile, the task ends here and its locals are destroyed.
struct Wait {
    QObject* owner;
    float seconds;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> task) const;
    void await_resume() const {}
};

} // namespace liunian
