/*
 * Moves the game clock by hand and checks which scheduled calls, tickers and tasks run, in what
 * order, and which are dropped. Time passes here through Clock::advance, while Clock::drain runs
 * what is still pending. A QObject owns each call, so destroying, holding or closing the owner
 * decides what becomes of it.
 */
#include "engine/Clock.h"
#include "engine/Stage.h"
#include "support/GameTest.h"

#include <QPointer>

namespace liunian {
namespace {

using Time = GameTest;

TEST_F(Time, CallsRunInOrderAndDieWithTheirOwner)
{
    QObject survivor;
    auto doomed = std::make_unique<QObject>();
    QString ran;
    scheduleOnce(&survivor, 2, [&] { ran += "c"; });
    scheduleOnce(&survivor, 1, [&] {
        ran += "a";
        // Both calls are due at 1 and this one comes first, so the owner dies between them: the
        // second must be dropped although its time has come.
        doomed.reset();
    });
    scheduleOnce(doomed.get(), 1, [&] { ran += "!"; });
    scheduleOnce(&survivor, 1, [&] { ran += "b"; });

    Clock::advance(1.5);
    EXPECT_EQ(ran, "ab");
    EXPECT_TRUE(Clock::drain());
    EXPECT_EQ(ran, "abc");
}

TEST_F(Time, AHeldOwnerKeepsTheTimeLeftToItsCallsWhileTheRestGoesOn)
{
    QObject held;
    QObject child(&held);
    QObject other;
    QString ran;
    scheduleOnce(&child, 1, [&] { ran += "a"; });
    scheduleOnce(&other, 2, [&] { ran += "o"; });
    Clock::advance(0.5);
    Clock::hold(&held);
    // The child's call has 0.5 left and this one 0.25, so after the release 0.3 brings "b" and
    // 0.55 brings "a". The ten seconds between count for neither.
    scheduleOnce(&held, 0.25, [&] { ran += "b"; });
    Clock::advance(10);
    EXPECT_EQ(ran, "o");

    Clock::letGo(&held);
    Clock::advance(0.3);
    EXPECT_EQ(ran, "ob") << "what was scheduled while held waits its own delay";
    Clock::advance(0.25);
    EXPECT_EQ(ran, "oba") << "half a second was left";

    Clock::hold(&held);
    scheduleOnce(&child, 1, [&] { ran += "!"; });
    Clock::cancelCallsOf(&held);
    Clock::letGo(&held);
    EXPECT_TRUE(Clock::drain());
    EXPECT_EQ(ran, "oba");
}

TEST_F(Time, ATickerKeepsItsRateAcrossARestart)
{
    QObject owner;
    int ticks = 0;
    Ticker ticker(&owner, [&] { ++ticks; });
    ticker.start();
    ticker.stop();
    ticker.start();
    Clock::advance(2);
    // One tick every 0.02 seconds; a first start still running would add its own.
    EXPECT_EQ(ticks, 100);
    ticker.stop();
    EXPECT_TRUE(Clock::isIdle());
}

Task countSlowly(QObject* owner, std::shared_ptr<int> count)
{
    for (;; ++*count)
        co_await Wait{owner, 1};
}

TEST_F(Time, ATaskEndsWithItsOwner)
{
    auto owner = std::make_unique<QObject>();
    const auto count = std::make_shared<int>(0);
    countSlowly(owner.get(), count);
    Clock::advance(2.5);
    owner.reset();

    EXPECT_TRUE(Clock::drain());
    EXPECT_EQ(*count, 2);
    // The task's frame held a copy of the pointer, so a count of one shows that the frame is gone.
    EXPECT_EQ(count.use_count(), 1);
}

TEST_F(Time, AClosedScreenLosesItsCallsAtOnceAndItsMemoryInTheNextFrame)
{
    const QPointer<Screen> window = stage().windows()->open<Screen>();
    bool ran = false;
    scheduleOnce(window, 0, [&] { ran = true; });
    window->close();
    window->close();

    EXPECT_EQ(stage().windows()->count(), 0);
    EXPECT_FALSE(window.isNull());
    Clock::drain();
    EXPECT_TRUE(window.isNull());
    EXPECT_FALSE(ran);
}

TEST_F(Time, AClosingWindowMayTakeAllOthersWithIt)
{
    ScreenStack* windows = stage().windows();
    windows->open<Screen>();
    auto* last = new Screen;
    // The stack is emptied from inside the close of one of its own windows.
    QObject::connect(last, &Screen::closed, windows, &ScreenStack::closeAll);
    windows->push(last);
    last->close();
    EXPECT_EQ(windows->count(), 0);
}

} // namespace
} // namespace liunian
