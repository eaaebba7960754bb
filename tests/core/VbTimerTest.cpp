/*
 * Checks VbTimer, a timer whose tick signal follows two settings, an interval and an enabled flag:
 * it runs only while it is enabled and its interval is above zero, a negative interval reads back
 * as zero, and setting the interval starts the period anew. The tests drive it through the event
 * loop with QSignalSpy and QTest waits. They also show that a tick handler which spins a nested
 * event loop is not entered again, and that a handler may delete or disable its own timer.
 */
#include "VbTimer.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

using namespace zerin;

TEST(VbTimer, IntervalZeroMeansStopped)
{
    // A new timer is enabled but has interval 0, so it is not running, and no tick arrives during
    // the 60 ms wait.
    VbTimer timer;
    QSignalSpy ticks(&timer, &VbTimer::tick);
    EXPECT_EQ(timer.interval(), 0);
    EXPECT_TRUE(timer.isEnabled());
    EXPECT_FALSE(timer.isRunning());
    QTest::qWait(60);
    EXPECT_EQ(ticks.count(), 0);

    timer.setInterval(10);
    EXPECT_TRUE(timer.isRunning());
    EXPECT_TRUE(ticks.wait(1000));

    timer.setInterval(0);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.interval(), 0);
    ticks.clear();
    QTest::qWait(60);
    EXPECT_EQ(ticks.count(), 0);

    // A negative interval is stored as 0 and stops the timer just as 0 does.
    timer.setInterval(-5);
    EXPECT_EQ(timer.interval(), 0);
    EXPECT_FALSE(timer.isRunning());
}

TEST(VbTimer, IntervalReadsBackAndEnabledSwitches)
{
    VbTimer timer;
    timer.setEnabled(false);
    timer.setInterval(250);
    EXPECT_EQ(timer.interval(), 250);
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_FALSE(timer.isRunning()); // an interval alone does not start a disabled timer

    timer.setEnabled(true);
    EXPECT_TRUE(timer.isRunning());
    EXPECT_EQ(timer.interval(), 250);

    timer.setEnabled(false);
    EXPECT_FALSE(timer.isRunning());
    EXPECT_EQ(timer.interval(), 250);

    // Enabling with interval 0 still leaves the timer stopped, because it needs both conditions to
    // run.
    timer.setInterval(0);
    timer.setEnabled(true);
    EXPECT_FALSE(timer.isRunning());
}

TEST(VbTimer, SettingTheIntervalRestartsThePeriod)
{
    VbTimer timer;
    QSignalSpy ticks(&timer, &VbTimer::tick);
    timer.setInterval(500);
    QTest::qWait(250);
    ASSERT_EQ(ticks.count(), 0);

    // The same interval again: the period starts anew, so the tick that was
    // due 250 ms from now comes a full period later.
    QElapsedTimer sinceRestart;
    sinceRestart.start();
    // The same 500 ms interval is set again 250 ms into the period. The old tick would come about
    // 250 ms from now, so an elapsed time of at least 490 ms (10 ms of slack) shows that the
    // period restarted.
    timer.setInterval(500);
    ASSERT_TRUE(ticks.wait(3000));
    EXPECT_GE(sinceRestart.elapsed(), 490);
}

TEST(VbTimer, ATickIsNotReenteredByANestedEventLoop)
{
    VbTimer timer;
    int ticks = 0;
    int depth = 0;
    int maxDepth = 0;
    bool inTickSeen = false;
    int ticksAfterNestedLoop = -1;
    // The handler tracks how deeply it is nested. In the first tick, qWait spins a nested loop for
    // 120 ms, and about twelve 10 ms ticks fall due during that time.
    QObject::connect(&timer, &VbTimer::tick, &timer, [&] {
        ++ticks;
        maxDepth = std::max(maxDepth, ++depth);
        inTickSeen = timer.isInTick();
        if (ticks == 1) {
            QTest::qWait(120); // like a message box opened by the tick
            ticksAfterNestedLoop = ticks;
        }
        --depth;
    });
    timer.setInterval(10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 2000));
    // With maxDepth 1, no tick ran inside the nested loop. isInTick is true inside the handler and
    // false once it returns.
    EXPECT_EQ(ticksAfterNestedLoop, 1); // the ticks due meanwhile were dropped
    EXPECT_EQ(maxDepth, 1);
    EXPECT_TRUE(inTickSeen);
    EXPECT_FALSE(timer.isInTick());
}

TEST(VbTimer, TheTickHandlerMayDeleteItsTimer)
{
    QPointer<VbTimer> timer = new VbTimer;
    int ticks = 0;
    // No context object is passed, so the connection lasts as long as the timer. The handler
    // deletes the timer from inside its own tick.
    QObject::connect(timer, &VbTimer::tick, [&] {
        ++ticks;
        delete timer.data();
    });
    timer->setInterval(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return timer.isNull(); }, 2000));
    // The extra wait gives any tick still queued for the deleted timer time to arrive; a count of
    // exactly one shows that none did.
    QTest::qWait(30);
    EXPECT_EQ(ticks, 1);
}

TEST(VbTimer, TheTickHandlerMayStopAndRestartItsTimer)
{
    VbTimer timer;
    int ticks = 0;
    QObject::connect(&timer, &VbTimer::tick, &timer, [&] {
        ++ticks;
        timer.setEnabled(false);
    });
    timer.setInterval(5);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }, 2000));
    // 40 ms spans eight 5 ms periods, so a count still at 1 shows that disabling from inside the
    // handler holds.
    QTest::qWait(40);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.isRunning());
    timer.setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks == 2; }, 2000));
}
