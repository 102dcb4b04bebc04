/*
 * Drives timers by advancing a clock by hand and checks when, and in what order, their callbacks
 * run. The callbacks also restart or destroy timers while the clock is moving. One further test
 * runs the system clock's timer in Qt's event loop.
 */
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using platform::ManualClock;

TEST(ManualClock, FiresTimersInDueOrderAndRepeats) {
    ManualClock clock;
    std::vector<QString> fired;
    auto a = clock.createTimer();
    auto b = clock.createTimer();
    a->setCallback([&] { fired.push_back(QStringLiteral("a@%1").arg(clock.elapsedMs())); });
    b->setCallback([&] { fired.push_back(QStringLiteral("b@%1").arg(clock.elapsedMs())); });
    b->setSingleShot(true);
    a->start(100);
    b->start(150);
    clock.advance(99);
    EXPECT_TRUE(fired.empty());
    // This single step goes from 99 to 350, yet each callback sees its own due time, not 350. The
    // repeating timer is next due at 400.
    clock.advance(251);
    EXPECT_EQ(fired, (std::vector<QString>{"a@100", "b@150", "a@200", "a@300"}));
    EXPECT_FALSE(b->isActive());
    EXPECT_TRUE(a->isActive());
    EXPECT_EQ(clock.elapsedMs(), 350);
    EXPECT_EQ(clock.activeTimers(), 1);
}

TEST(ManualClock, CallbackMayStopRestartOrDestroyTimers) {
    ManualClock clock;
    auto heartBeat = clock.createTimer();
    auto disconnect = clock.createTimer();
    int disconnects = 0;
    disconnect->setSingleShot(true);
    disconnect->setCallback([&] { ++disconnects; });
    heartBeat->setCallback([&] { disconnect->start(480); });
    heartBeat->start(120);
    clock.advance(120 * 5);  // the disconnect timer is re-armed before it falls due
    EXPECT_EQ(disconnects, 0);
    heartBeat->setCallback([&] { heartBeat.reset(); });
    // At 720 the timer destroys itself inside its own callback. The other timer was last started
    // at 600 and falls due at 1080, within the next step to 1200.
    clock.advance(120);
    EXPECT_EQ(heartBeat, nullptr);
    clock.advance(480);
    EXPECT_EQ(disconnects, 1);
}

TEST(ManualClock, NowFollowsElapsedTime) {
    ManualClock clock(QDateTime(QDate(2026, 3, 1), QTime(23, 59, 59)));
    clock.advance(1500);
    EXPECT_EQ(clock.now(), QDateTime(QDate(2026, 3, 2), QTime(0, 0, 0, 500)));
    // Setting the date replaces it outright; the 1500 ms already elapsed are not added.
    clock.setNow(QDateTime(QDate(2027, 1, 1), QTime(8, 0)));
    EXPECT_EQ(clock.now(), QDateTime(QDate(2027, 1, 1), QTime(8, 0)));
}

TEST(SystemClock, TimerRunsInEventLoop) {
    platform::SystemClock clock;
    auto timer = clock.createTimer();
    bool fired = false;
    timer->setSingleShot(true);
    timer->setCallback([&] { fired = true; });
    timer->start(1);
    // The callback needs a running event loop, so events are processed until it has set the flag.
    QElapsedTimer wait;
    wait.start();
    while (!fired && wait.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    EXPECT_TRUE(fired);
    EXPECT_GE(clock.elapsedMs(), 0);
}
