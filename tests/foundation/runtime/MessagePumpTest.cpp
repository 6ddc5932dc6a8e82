/*
 * Tests that only the thread given to RegisterMainThread counts as the main thread, and that
 * pumping on another thread does nothing. Also tests that WaitWithMessages runs due jobs until its
 * time has passed, and that an installed pump hook replaces the default pumping.
 */
#include <gtest/gtest.h>

#include <thread>

#include "foundation/runtime/JobList.h"
#include "foundation/runtime/MessagePump.h"

namespace
{
TEST(MessagePumpTest, OnlyTheRegisteredThreadIsTheMainThread)
{
    RegisterMainThread();
    EXPECT_TRUE(IsMainThread());
    BOOL onWorker = TRUE;
    int pumped = -1;
    std::thread worker(
        [&]
        {
            onWorker = IsMainThread();
            pumped = PumpMessages();
        });
    worker.join();
    EXPECT_FALSE(onWorker);
    EXPECT_EQ(pumped, 0);
}

TEST(MessagePumpTest, WaitingWithoutWindowsRunsDueJobsAndAnInstalledPumpTakesOver)
{
    RegisterMainThread();
    bool ran = false;
    theJobList.AppendJob(new COJob(0, [&ran] { ran = true; }));
    ULONGLONG start = GetTickCount64();
    EXPECT_GE(WaitWithMessages(20), start + 20);
    EXPECT_TRUE(ran);

    int calls = 0;
    SetMessagePumpHook(
        [&calls]
        {
            ++calls;
            return 7;
        });
    // A wait of 0 returns without calling the hook, while PumpMessages calls it once and returns
    // its result.
    WaitWithMessages(0);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(PumpMessages(), 7);
    EXPECT_EQ(calls, 1);
    SetMessagePumpHook(nullptr);
}
}  // namespace
