/*
 * Tests the job list's scheduling against a fake clock. Each test adds RecordingJob objects that
 * log their names and count their deletions into the fixture, drives the list with RunDueJob, and
 * checks the order of runs, the due ticks and the deletions. SetUp puts the clock at 10000, so
 * every due tick is a plain sum of that and the delays. The second fixture uses the program-wide
 * theJobList and the main-thread helpers instead, pumping messages until a condition holds, which
 * is why it registers the main thread first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/runtime/JobList.h"
#include "foundation/runtime/Timeout.h"

namespace
{
// Time reported to every list built with FakeClock; only the tests move it, so a job becomes due
// only when a test advances it.
ULONGLONG g_now = 0;
ULONGLONG FakeClock()
{
    return g_now;
}

// A job that logs its runs and counts its deletion.
class RecordingJob : public CvgJob
{
public:
    // Holds references to the fixture's log and counter, so a job must not outlive the fixture
    // that made it.
    RecordingJob(std::string name, int delay, std::vector<std::string>& log, int& deleted)
        : m_name(std::move(name)), m_delay(delay), m_log(log), m_deleted(deleted)
    {
    }
    // Counting in the destructor lets a test tell whether the list deleted a job or kept it.
    ~RecordingJob() override { ++m_deleted; }

    void Run() override
    {
        m_log.push_back(m_name);
        // The hook runs after the name is logged, so a job that throws or marks itself for
        // repeating still shows up once in the log.
        if (onRun)
            onRun(*this);
    }
    CString GetName() const override { return m_name.c_str(); }
    int GetDelay() const override { return m_delay; }

    std::function<void(RecordingJob&)> onRun;

private:
    std::string m_name;
    int m_delay;
    std::vector<std::string>& m_log;
    int& m_deleted;
};

class JobListTest : public ::testing::Test
{
protected:
    void SetUp() override { g_now = 10000; }

    // Jobs are made with new and are left for the list to delete unless a test clears their delete
    // flag.
    RecordingJob* Job(const std::string& name, int delay = 0) { return new RecordingJob(name, delay, log, deleted); }
    // Runs due jobs until none is left to run.
    void RunAll()
    {
        // The cap of 100 rounds keeps a test from hanging if some job keeps becoming due; a FALSE
        // from RunDueJob ends the loop earlier.
        for (int i = 0; i < 100 && list.RunDueJob(); ++i)
        {
        }
    }

    std::vector<std::string> log;
    int deleted = 0;
    // Declared after log and deleted, so it is destroyed first and any job it deletes on
    // destruction can still write to them.
    CJobList list{&FakeClock};
};

// Trace: the first A is due at 10000 + 1000 = 11000. The second A comes at 10500 and would be due
// at 11500; the queued A is moved to 11500 and the new one is deleted. At 11499 nothing runs, and
// at 11500 A runs once and leaves.
TEST_F(JobListTest, QueuingAQueuedNameMovesItsDueTimeAndDeletesTheNewJob)
{
    list.AddJob(Job("A", 1000));
    g_now += 500;
    EXPECT_TRUE(list.AddJob(Job("A", 1000)));
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(deleted, 1);

    g_now += 999;
    EXPECT_FALSE(list.RunDueJob());
    g_now += 1;
    EXPECT_TRUE(list.RunDueJob());
    EXPECT_EQ(log, std::vector<std::string>{"A"});
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(JobListTest, AMergedJobIsDeletedOnlyWhenItsOwnFlagSaysTheListOwnsIt)
{
    struct Case
    {
        BOOL queuedOwned;
        BOOL newOwned;
        int expectedDeleted;
    };
    // Only the new job's flag decides. The new job is merged into the queued one and deleted
    // exactly when its own flag is TRUE, whatever the queued job's flag says.
    const Case cases[] = {{TRUE, TRUE, 1}, {FALSE, TRUE, 1}, {TRUE, FALSE, 0}, {FALSE, FALSE, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "queued owned " << c.queuedOwned << ", new owned " << c.newOwned);
        CJobList local(&FakeClock);
        deleted = 0;
        RecordingJob* queued = Job("N");
        queued->SetDeleteWhenDone(c.queuedOwned);
        RecordingJob* added = Job("N");
        added->SetDeleteWhenDone(c.newOwned);
        local.AddJob(queued);
        local.AddJob(added);
        EXPECT_EQ(deleted, c.expectedDeleted);
        EXPECT_EQ(local.GetCount(), 1);
        // After RemoveAll, the test deletes any job whose flag was FALSE itself, because the list
        // leaves such jobs to the caller.
        local.RemoveAll();
        if (!c.queuedOwned)
            delete queued;
        if (!c.newOwned)
            delete added;
    }
}

TEST_F(JobListTest, DueJobsRunOnePerCallInRoundRobinOrder)
{
    for (const char* name : {"A", "B", "C"})
        list.AddJob(Job(name));
    // Only one job runs per call, even though all three are due at the same tick.
    EXPECT_TRUE(list.RunDueJob());
    EXPECT_EQ(log.size(), 1u);
    RunAll();
    // After A leaves, B moves into its place and the cursor has already passed it.
    EXPECT_EQ(log, (std::vector<std::string>{"A", "C", "B"}));
    // Each job ran once and, being owned by the list, was deleted after its run.
    EXPECT_EQ(deleted, 3);
}

TEST_F(JobListTest, JobsNotYetDueAreSkippedInTurn)
{
    list.AddJob(Job("later", 1000));
    list.AddJob(Job("now"));
    EXPECT_FALSE(list.RunDueJob());  // the cursor looks at "later" only
    // The next call moves the cursor to now, which runs and leaves; later stays queued.
    EXPECT_TRUE(list.RunDueJob());
    EXPECT_EQ(log, std::vector<std::string>{"now"});
    EXPECT_EQ(list.GetCount(), 1);
}

// Trace: R is added at 10000 with delay 200, so it is due at 10200. It runs there and marks itself
// to repeat, so it stays queued, due at 10400, and is not deleted. At 10399 it is not yet due; at
// 10400 it runs a second time.
TEST_F(JobListTest, ARepeatingJobRunsOneDelayAfterEachRunUntilRemoved)
{
    RecordingJob* job = Job("R", 200);
    job->onRun = [](RecordingJob& self) { self.MarkRepeat(); };
    list.AddJob(job);
    g_now += 200;
    EXPECT_TRUE(list.RunDueJob());
    EXPECT_EQ(job->GetDueTick(), g_now + 200);
    EXPECT_TRUE(list.HasJob("R"));
    EXPECT_EQ(deleted, 0);

    g_now += 199;
    EXPECT_FALSE(list.RunDueJob());
    g_now += 1;
    EXPECT_TRUE(list.RunDueJob());
    EXPECT_EQ(log.size(), 2u);

    // Removing a repeating job is what finally deletes it.
    list.RemoveJob("R");
    EXPECT_FALSE(list.HasJob("R"));
    EXPECT_EQ(deleted, 1);
}

TEST_F(JobListTest, RemoveJobTakesOnlyTheFirstOfTwoNamesakes)
{
    RecordingJob* first = Job("X");
    RecordingJob* second = Job("X");
    // AppendJob keeps both namesakes, whereas AddJob would merge the second into the first.
    list.AppendJob(first);
    list.AppendJob(second);
    list.RemoveJob("X");
    EXPECT_FALSE(list.Contains(first));
    EXPECT_TRUE(list.Contains(second));
    EXPECT_EQ(deleted, 1);
}

// The repeat flag does not keep a job through Clear. A job whose delete flag is FALSE is removed
// without being deleted, so the test deletes foreign itself. Clear leaves the closing flag off
// afterwards.
TEST_F(JobListTest, ClearRemovesEverythingWithoutRunningAndDeletesOwnedJobs)
{
    RecordingJob* repeating = Job("R");
    repeating->SetRepeatFlag(TRUE);
    RecordingJob* foreign = Job("F");
    foreign->SetDeleteWhenDone(FALSE);
    list.AddJob(repeating);
    list.AddJob(foreign);
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(list.IsClosing());
    delete foreign;
}

// While the closing flag is set, every add path returns FALSE without taking or deleting the job.
// The test clears the flag again and deletes the job itself.
TEST_F(JobListTest, AListBeingClearedTurnsJobsAwayAndLeavesThemToTheCaller)
{
    RecordingJob* job = Job("A");
    list.SetClosing(TRUE);
    EXPECT_FALSE(list.AddJob(job));
    EXPECT_FALSE(list.AppendJob(job));
    EXPECT_FALSE(list.AddJobReplacingAll(job));
    EXPECT_FALSE(list.RunDueJob());
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(deleted, 0);
    list.SetClosing(FALSE);
    delete job;
}

// A CETimeout thrown from Run does not escape RunDueJob. The call still reports a run, the running
// state is cleared and the job is deleted; the next job then runs normally.
TEST_F(JobListTest, AFailingJobIsHandledAsRunAndTheListGoesOn)
{
    RecordingJob* failing = Job("fails");
    failing->onRun = [](RecordingJob&) { throw CETimeout(); };
    list.AddJob(failing);
    list.AddJob(Job("next"));
    EXPECT_TRUE(list.RunDueJob());
    EXPECT_FALSE(list.IsRunning());
    EXPECT_EQ(deleted, 1);
    RunAll();
    EXPECT_EQ(log, (std::vector<std::string>{"fails", "next"}));
}

// A RunDueJob call made from inside a running job returns FALSE and starts nothing, so other stays
// queued.
TEST_F(JobListTest, AJobThatPumpsCannotStartASecondJob)
{
    BOOL nested = TRUE;
    RecordingJob* pumping = Job("pumping");
    pumping->onRun = [&](RecordingJob&) { nested = list.RunDueJob(); };
    list.AddJob(pumping);
    list.AddJob(Job("other"));
    list.RunDueJob();
    EXPECT_FALSE(nested);
    EXPECT_EQ(log, std::vector<std::string>{"pumping"});
}

// AddJobReplacingAll deletes both queued S jobs (deleted 2) and keeps T. The replacement gets its
// own due time of 10000 + 50. ReplaceJob then puts again in the single T's place, keeping the
// count at 2.
TEST_F(JobListTest, ReplacingAllRemovesEveryNamesake)
{
    list.AppendJob(Job("S"));
    list.AppendJob(Job("T"));
    list.AppendJob(Job("S"));
    RecordingJob* replacement = Job("S", 50);
    list.AddJobReplacingAll(replacement);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(deleted, 2);
    EXPECT_TRUE(list.Contains(replacement));
    EXPECT_EQ(replacement->GetDueTick(), g_now + 50);

    RecordingJob* again = Job("T");
    list.ReplaceJob(again);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_TRUE(list.Contains(again));
}

// Matching is by name prefix: jbSave picks jbSaveTmpDocument1 although it is 5000 ticks from due.
// The job runs and is deleted, so a second call finds nothing.
TEST_F(JobListTest, RunNamedJobNowIgnoresTheDueTime)
{
    list.AddJob(Job("jbOther", 5000));
    list.AddJob(Job("jbSaveTmpDocument1", 5000));
    EXPECT_TRUE(list.RunNamedJobNow("jbSave"));
    EXPECT_EQ(log, std::vector<std::string>{"jbSaveTmpDocument1"});
    EXPECT_FALSE(list.HasJob("jbSaveTmpDocument1"));
    EXPECT_EQ(deleted, 1);
    EXPECT_FALSE(list.RunNamedJobNow("jbSave"));
}

// PostponeJobs resets a job to now plus its delay only if its name starts with the prefix. save
// moves from 13000 to 11000 + 3000 = 14000; other, one character shorter than the prefix, keeps
// 13000.
TEST_F(JobListTest, PostponingMovesOnlyJobsOfThePrefix)
{
    RecordingJob* save = Job("jbSaveTmpDocument42", 3000);
    RecordingJob* other = Job("jbSaveTmpDocumen", 3000);  // one character short of the prefix
    list.AddJob(save);
    list.AddJob(other);
    ULONGLONG otherDue = other->GetDueTick();
    g_now += 1000;
    list.PostponeJobs("jbSaveTmpDocument");
    EXPECT_EQ(save->GetDueTick(), g_now + 3000);
    EXPECT_EQ(other->GetDueTick(), otherDue);
}

// --- the global list and the hand-over to the user-interface thread

class MainThreadJobsTest : public ::testing::Test
{
protected:
    // theJobList and the pump helpers are used from this thread, so it is registered as the main
    // thread before each test.
    void SetUp() override { RegisterMainThread(); }
    // Drops any X job a test left in the shared list, so it cannot reach later tests.
    void TearDown() override { theJobList.RemoveJob("X"); }

    // Serves the job list until the condition holds (or a generous limit passes).
    static void PumpUntil(const std::function<bool()>& condition)
    {
        // Bounded at 2000 pumps, so a condition that never holds fails the test's expectations
        // instead of hanging it.
        for (int i = 0; i < 2000 && !condition(); ++i)
            PumpMessages();
    }
};

// With delay 50 the callable runs at once and no job named X remains, not even the one queued
// before. With delay 150 it is queued under X and runs only when the list is pumped.
TEST_F(MainThreadJobsTest, RunOnMainThreadRunsShortDelaysAtOnceAndQueuesLongerOnes)
{
    auto* queued = new COJob(5000, "X", [] {});
    theJobList.AddJob(queued);
    int calls = 0;
    RunOnMainThread(
        50, [&calls] { ++calls; }, "X");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(theJobList.HasJob("X"));

    RunOnMainThread(
        150, [&calls] { ++calls; }, "X");
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(theJobList.HasJob("X"));
    PumpUntil([&] { return calls == 2; });
    EXPECT_EQ(calls, 2);
}

// The worker blocks in CallOnMainThread until this thread, pumping, has run the callable. Only
// then does the worker read value, so it sees 42.
TEST_F(MainThreadJobsTest, CallOnMainThreadWaitsUntilTheCallableHasReturned)
{
    std::atomic<bool> workerDone{false};
    std::atomic<int> seenByWorker{-1};
    int value = 0;
    std::thread worker(
        [&]
        {
            CallOnMainThread(
                [&]
                {
                    // The callable runs on the registered main thread, not on the worker that
                    // asked for it.
                    EXPECT_TRUE(IsMainThread());
                    value = 42;
                },
                TRUE);
            seenByWorker = value;
            workerDone = true;
        });
    PumpUntil([&] { return workerDone.load(); });
    worker.join();
    EXPECT_EQ(seenByWorker.load(), 42);
}

// A single call defers first by the delay and runs it only through pumping. A second call within
// the delay runs second at once and drops the pending first, which the later wait of 300 confirms
// never arrives.
TEST_F(MainThreadJobsTest, DeferFirstOrRunSecondTellsOneClickFromTwo)
{
    std::vector<std::string> clicks;
    auto first = [&] { clicks.push_back("first"); };
    auto second = [&] { clicks.push_back("second"); };

    DeferFirstOrRunSecond(150, first, second);
    EXPECT_TRUE(clicks.empty());
    PumpUntil([&] { return !clicks.empty(); });
    EXPECT_EQ(clicks, std::vector<std::string>{"first"});

    clicks.clear();
    DeferFirstOrRunSecond(150, first, second);
    DeferFirstOrRunSecond(150, first, second);
    EXPECT_EQ(clicks, std::vector<std::string>{"second"});
    WaitWithMessages(300);
    EXPECT_EQ(clicks, std::vector<std::string>{"second"});
}

// EnqueueAndWait returns once the job has run. It must also return when the job is merged into a
// queued namesake and deleted, in which case its callable never runs.
TEST_F(MainThreadJobsTest, EnqueueAndWaitReturnsAfterTheRunAndWhenMergedAway)
{
    bool ran = false;
    auto* job = new COJob(0, "W", [&ran] { ran = true; });
    job->EnqueueAndWait();
    EXPECT_TRUE(ran);

    // A namesake already waits far ahead; the new job is merged into it and deleted, and the wait must end.
    COJob queued(60000, "W2", [] {});
    // The queued job lives on the stack, so the list must not delete it; RemoveJob at the end
    // takes it out before the scope ends.
    queued.SetDeleteWhenDone(FALSE);
    theJobList.AddJob(&queued);
    bool mergedRan = false;
    (new COJob(0, "W2", [&mergedRan] { mergedRan = true; }))->EnqueueAndWait();
    EXPECT_FALSE(mergedRan);
    theJobList.RemoveJob("W2");
}

// The DoDelete sweep is already queued when the tests start, and StartDoDeleteJob adds no second
// copy.
TEST_F(MainThreadJobsTest, TheSweepIsQueuedOnceAtStartUp)
{
    EXPECT_TRUE(theJobList.HasJob("DoDelete"));
    int count = theJobList.GetCount();
    StartDoDeleteJob();
    EXPECT_EQ(theJobList.GetCount(), count);
}
}  // namespace
