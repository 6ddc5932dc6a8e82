#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

#include "foundation/runtime/JobList.h"
#include "foundation/runtime/Lock.h"
#include "foundation/runtime/Thread.h"
#include "foundation/runtime/Timeout.h"
#include "foundation/system/CommandLine.h"
#include "foundation/system/SingleInstance.h"
#include "support/TestSupport.h"

namespace
{
class CallbackThread : public CThread
{
public:
    explicit CallbackThread(std::function<void()> body) : m_body(std::move(body)) {}
    void Run() override { m_body(); }

private:
    std::function<void()> m_body;
};

// Tells when and on which thread it was deleted.
class ProbeFunc : public CThreadFunc
{
public:
    ProbeFunc(std::function<void()> body, std::atomic<bool>& deleted, std::thread::id& deletedOn)
        : CThreadFunc(std::move(body)), m_deleted(deleted), m_deletedOn(deletedOn)
    {
    }
    ~ProbeFunc() override
    {
        m_deletedOn = std::this_thread::get_id();
        m_deleted = true;
    }

private:
    std::atomic<bool>& m_deleted;
    std::thread::id& m_deletedOn;
};

TEST(ThreadTest, ThreadProcRunsOnlyThreadObjects)
{
    CStoppuhr notAThread;
    EXPECT_EQ(ThreadProc(nullptr), 1u);
    EXPECT_EQ(ThreadProc(&notAThread), 1u);

    bool ran = false;
    CallbackThread thread([&ran] { ran = true; });
    EXPECT_EQ(ThreadProc(&thread), 0u);
    EXPECT_TRUE(ran);
}

TEST(ThreadTest, RunningCountCoversTheRunAndSurvivesAFrameworkException)
{
    std::promise<void> started, finish;
    std::atomic<bool> afterThrow{false};
    CallbackThread thread(
        [&]
        {
            started.set_value();
            finish.get_future().wait();
            throw CETimeout();
            afterThrow = true;
        });
    int before = CRunning::GetCount();
    thread.Start();
    started.get_future().wait();
    EXPECT_TRUE(CRunning::IsRunning());
    EXPECT_EQ(CRunning::GetCount(), before + 1);
    finish.set_value();
    CRunning::WaitUntilAtMost(before);
    EXPECT_EQ(CRunning::GetCount(), before);
    EXPECT_FALSE(afterThrow);
}

TEST(ThreadTest, AFunctionThreadIsDeletedOnTheMainThreadAfterItsCallable)
{
    RegisterMainThread();
    std::atomic<bool> callableDone{false}, deleted{false};
    std::thread::id deletedOn;
    (new ProbeFunc([&] { callableDone = true; }, deleted, deletedOn))->Start();
    for (int i = 0; i < 3000 && !deleted; ++i)
        PumpMessages();
    ASSERT_TRUE(deleted);
    EXPECT_TRUE(callableDone);
    EXPECT_EQ(deletedOn, std::this_thread::get_id());
}

TEST(ThreadTest, StartAndWaitReturnsAfterTheRun)
{
    std::atomic<bool> ran{false};
    CallbackThread thread([&] { ran = true; });
    thread.StartAndWait();
    EXPECT_TRUE(ran);
}

TEST(ThreadTest, TheThreadSelfTestTakesTheMutexInTurnsWithTheSwitch)
{
    CString original = GetCommandLine();
    SetCommandLine("-Threadtest");
    CTest_ThreadUsingMutex test;
    EXPECT_TRUE(test.Test_ThreadUsingMutex());
    SetCommandLine(original);
    EXPECT_FALSE(CRunning::IsRunning());
}

TEST(SingleInstanceTest, ASecondCopyFindsTheLockTaken)
{
    qvtest::TempDir runtime;
    qvtest::ScopedEnv env("XDG_RUNTIME_DIR", runtime.Path().c_str());
    CSingleInstance first;
    first.SetName("Quorvel/Test");
    EXPECT_TRUE(first.Register(0));
    EXPECT_EQ(first.GetName(), "Quorvel/Test Class");
    EXPECT_NE(first.GetMutex(), 0);
    EXPECT_TRUE(std::filesystem::exists(runtime / "Quorvel_Test Class.lock"));

    CSingleInstance second;
    second.SetName("Quorvel/Test");
    second.SetMutex(99);
    EXPECT_FALSE(second.Register(0));
    EXPECT_EQ(second.GetMutex(), 0);

    CSingleInstance other;
    other.SetName("Anderes");
    EXPECT_TRUE(other.Register(0));
}

TEST(SingleInstanceTest, WithoutARuntimeFolderTheConfigFolderHoldsTheLock)
{
    qvtest::TempDir config;
    qvtest::ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
    qvtest::ScopedEnv env("XDG_CONFIG_HOME", config.Path().c_str());
    CSingleInstance instance;
    instance.SetName("Quorvel");
    EXPECT_TRUE(instance.Register(0));
    EXPECT_TRUE(std::filesystem::exists(config / "quorvel" / "Quorvel Class.lock"));
}
}  // namespace
