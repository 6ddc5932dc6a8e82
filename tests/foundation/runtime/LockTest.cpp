/*
 * Tests the runtime's locking and timing helpers. It covers a timed CLockMutex guard that may fail
 * to get the mutex, re-locking by the owning thread, CScopeGuard's enter and exit actions, and the
 * CRunning count of live work with its pumping waits. It also covers the Timeout helpers'
 * rounding, expiry, stopwatch and program clock. The cross-thread cases pass control back and
 * forth with promises, so each step happens in a known order.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "foundation/runtime/Lock.h"
#include "foundation/runtime/MessagePump.h"
#include "foundation/runtime/Timeout.h"

namespace
{
TEST(LockTest, ATimedOutGuardHoldsNothingAndLeavesTheOwnerAlone)
{
    CMutex mutex;
    std::promise<void> taken, release;
    std::thread owner(
        [&]
        {
            mutex.Lock();
            taken.set_value();
            release.get_future().wait();
            EXPECT_TRUE(mutex.Unlock());
        });
    // Waiting here ensures the other thread owns the mutex before the guard tries, so the guard's
    // timed attempt must fail.
    taken.get_future().wait();
    {
        CLockMutex guard(mutex, 50);
        EXPECT_FALSE(guard.IsLocked());
    }
    // The guard released nothing: the other thread still owns the mutex.
    EXPECT_FALSE(mutex.Lock(0));
    // Unlock from a thread that does not own the mutex returns FALSE and leaves the owner's lock
    // in place.
    EXPECT_FALSE(mutex.Unlock());
    release.set_value();
    owner.join();

    // Once the owner has unlocked and ended, a new guard gets the mutex.
    CLockMutex guard(mutex, 500);
    EXPECT_TRUE(guard.IsLocked());
}

TEST(LockTest, TheOwnerMayTakeTheMutexAgain)
{
    CMutex mutex;
    CLockMutex outer(mutex, -1);
    // The inner guard succeeds without waiting, because this thread already holds the mutex
    // through the outer guard.
    CLockMutex inner(mutex, 0);
    EXPECT_TRUE(outer.IsLocked());
    EXPECT_TRUE(inner.IsLocked());
}

TEST(ScopeGuardTest, ActionsRunExactlyAtEnterAndExit)
{
    int entered = 0, exited = 0;
    {
        // A single callable is the exit action, run only when the guard is destroyed.
        CScopeGuard guard([&] { ++exited; });
        EXPECT_EQ(exited, 0);
    }
    EXPECT_EQ(exited, 1);
    {
        // With two arguments, the first is the enter action and runs in the constructor; an empty
        // exit callable is accepted.
        CScopeGuard guard([&] { ++entered; }, std::function<void()>());
        EXPECT_EQ(entered, 1);
    }
    // An empty enter callable makes the constructor throw std::bad_function_call. The guard is
    // never built, so its exit action does not run.
    EXPECT_THROW(CScopeGuard(std::function<void()>(), [&] { ++exited; }), std::bad_function_call);
    EXPECT_EQ(exited, 1);
    try
    {
        // The exit action also runs when the scope is left by a CETimeout, which is caught here as
        // a CException.
        CScopeGuard guard([&] { ++exited; });
        throw CETimeout();
    }
    catch (const CException&)
    {
    }
    EXPECT_EQ(exited, 2);
}

TEST(RunningTest, CountsLiveObjectsAndWaitsOnlyWhileSomethingRuns)
{
    RegisterMainThread();
    int pumps = 0;
    SetMessagePumpHook(
        [&pumps]
        {
            ++pumps;
            return 0;
        });
    // The hook counts pumps. With nothing running, WaitForEnd returns without pumping, and
    // WaitUntilAtMost(1) returns at once when the count is already 1. WaitForEnd(0) with a live
    // object pumps until its limit passes and leaves the object running.
    EXPECT_FALSE(CRunning::IsRunning());
    CRunning::WaitForEnd(2);
    EXPECT_EQ(pumps, 0);

    {
        CRunning running;
        EXPECT_TRUE(CRunning::IsRunning());
        CRunning::WaitUntilAtMost(1);
        EXPECT_EQ(pumps, 0);
        // Never ends: the wait gives up once the limit has passed.
        CRunning::WaitForEnd(0);
        EXPECT_GT(pumps, 0);
        EXPECT_TRUE(CRunning::IsRunning());
    }
    EXPECT_FALSE(CRunning::IsRunning());
    SetMessagePumpHook(nullptr);
}

// COleDateTime counts days, so each end time adds seconds / 86400. Halves round away from zero:
// 0.6 gives 1, -0.6 gives -1, -0.4 gives 0 and 1000.6 gives 1001.
TEST(TimeoutTest, WholeSecondsRoundHalvesAwayFromZero)
{
    struct Case
    {
        double seconds;
        int expected;
    };
    const Case cases[] = {{0.0, 0}, {0.4, 0}, {0.6, 1}, {1.49, 1}, {1000.6, 1001}, {-0.4, 0}, {-0.6, -1}};
    COleDateTime start(45000.25);
    for (const Case& c : cases)
    {
        COleDateTime end(start.m_dt + c.seconds / 86400.0);
        EXPECT_EQ(WholeSecondsBetween(start, end), c.expected) << c.seconds;
    }
}

TEST(TimeoutTest, ExpiresOnlyWhileRunningAndOnlyPastItsLimit)
{
    auto secondsAgo = [](double seconds) { return COleDateTime(PreciseCurrentTime().m_dt - seconds / 86400.0); };

    // A limit of 0 never expires, even 100 seconds after its start.
    CTimeout never(0);
    never.SetStart(secondsAgo(100));
    EXPECT_FALSE(never.IsExpired());

    CTimeout timeout;
    // The default limit is 1000. After Start(0), the timeout is not expired 0.3 seconds past its
    // start but is expired at 0.7, and Stop ends expiry. After Start(5), it expires when 6 whole
    // seconds have passed.
    EXPECT_EQ(timeout.GetLimit(), 1000);
    timeout.Start(0);
    timeout.SetStart(secondsAgo(0.3));
    EXPECT_FALSE(timeout.IsExpired());
    timeout.SetStart(secondsAgo(0.7));
    EXPECT_TRUE(timeout.IsExpired());
    timeout.Stop();
    EXPECT_FALSE(timeout.IsExpired());

    timeout.Start(5);
    EXPECT_FALSE(timeout.IsExpired());
    timeout.SetStart(secondsAgo(6));
    EXPECT_EQ(timeout.GetElapsedSeconds(), 6);
    EXPECT_TRUE(timeout.IsExpired());
}

TEST(TimeoutTest, StopwatchAndProgramClock)
{
    // A fresh stopwatch has no start and no stops. One Start and Stop pair counts one stop and
    // measures a valid span of zero seconds.
    CStoppuhr watch;
    EXPECT_EQ(watch.GetStopped(), 0);
    EXPECT_EQ(watch.GetStart().m_dt, 0.0);
    watch.Start();
    watch.Stop();
    EXPECT_EQ(watch.GetStopped(), 1);
    EXPECT_EQ(watch.GetMeasured().GetStatus(), COleDateTimeSpan::valid);
    EXPECT_EQ(watch.GetMeasured().GetTotalSeconds(), 0.0);

    // Lap gives the ticks since the start tick as digits only, at least four of them even with no
    // time passed. With the start 123456 ticks back, it reads at least 123456.
    CProgrammZeit clock;
    clock.SetStartTick(GetTickCount64());
    CString lap = clock.Lap();
    EXPECT_GE(lap.GetLength(), 4);
    EXPECT_EQ(lap.SpanIncluding("0123456789"), lap);

    clock.SetStartTick(GetTickCount64() - 123456);
    EXPECT_GE(std::stoll(clock.Lap().str()), 123456);
}
}  // namespace
