/*
 * Tests the thread wrapper and the single-instance guard. CThread objects run through ThreadProc
 * and are counted by CRunning while they run. Function threads are deleted on the main thread
 * after their callable returns, which the tests wait for by pumping. The single-instance tests
 * point XDG_RUNTIME_DIR or XDG_CONFIG_HOME at temporary folders, so the first copy's lock file and
 * listening socket land there. SayToSocket plays a second copy talking to that socket.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

#include "foundation/runtime/JobList.h"
#include "foundation/runtime/Lock.h"
#include "foundation/runtime/Thread.h"
#include "foundation/runtime/Timeout.h"
#include "foundation/system/CommandLine.h"
#include "foundation/system/SingleInstance.h"
#include "support/TestProcess.h"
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
    // Records the deleting thread before setting the atomic flag, so a test that sees the flag
    // also sees the thread id.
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
    // ThreadProc returns 1 for null or for an object that is not a CThread, and 0 after running a
    // thread's Run.
    EXPECT_EQ(ThreadProc(nullptr), 1u);
    EXPECT_EQ(ThreadProc(&notAThread), 1u);

    bool ran = false;
    CallbackThread thread([&ran] { ran = true; });
    EXPECT_EQ(ThreadProc(&thread), 0u);
    EXPECT_TRUE(ran);
}

// The throw ends the body, so afterThrow stays false. The thread still leaves the running count,
// which WaitUntilAtMost waits for.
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
    // The promises hold the thread inside its run, so the count is checked while the thread is
    // known to be live.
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
    // The object deletes itself on this registered main thread, so the loop must pump until that
    // happens; the recorded id confirms where it was deleted.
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
    // StartAndWait returns only after Run has finished, so ran is set without any further wait.
    thread.StartAndWait();
    EXPECT_TRUE(ran);
}

TEST(ThreadTest, TheThreadSelfTestTakesTheMutexInTurnsWithTheSwitch)
{
    // The program-wide command line is set to the switch for the self-test and restored
    // afterwards. No CRunning work may remain once the test returns.
    CString original = GetCommandLine();
    SetCommandLine("-Threadtest");
    CTest_ThreadUsingMutex test;
    EXPECT_TRUE(test.Test_ThreadUsingMutex());
    SetCommandLine(original);
    EXPECT_FALSE(CRunning::IsRunning());
}

// Register appends Class to the name, and the lock file name has the slash replaced by an
// underscore. A second guard on the same name fails and zeroes the handle it was given, while a
// different name registers on its own.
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

// Says the text to whoever listens at the path and waits until it hangs up, which it does once it has dealt with
// what it heard; false when nobody listens there.
bool SayToSocket(const std::filesystem::path& path, const std::string& text)
{
    // The path is copied into sun_path with strcpy, so it must fit that fixed-size field.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // After sending, the write side is shut so the listener sees the end of the message. Reading
    // to end of stream then waits until the listener hangs up.
    if (connected)
    {
        if (!text.empty())
        {
            EXPECT_EQ(::send(fd, text.data(), text.size(), MSG_NOSIGNAL), static_cast<ssize_t>(text.size()));
        }
        ::shutdown(fd, SHUT_WR);
        char rest[64];
        while (::recv(fd, rest, sizeof rest, 0) > 0)
        {
        }
    }
    ::close(fd);
    return connected;
}

// Runs the due jobs until the count reaches the goal and no request waits in the job list (a bounded number of
// rounds).
void PumpUntil(const int& count, int goal)
{
    // A request is handled through a job in the list, so the loop also keeps going while such a
    // job is still queued; 20000 rounds bound the wait.
    for (int round = 0; round < 20000 && (count < goal || theJobList.HasJob(kBringToFrontJob)); ++round)
        PumpMessages();
}

// The first copy's socket has the Class suffix and is readable and writable by its owner only. A
// second copy fails to register, sees the lock held elsewhere and asks the first to come forward,
// which runs the callback once.
TEST(SingleInstanceTest, ASecondCopyAsksTheFirstToComeToTheFront)
{
    qvtest::TempDir runtime;
    qvtest::ScopedEnv env("XDG_RUNTIME_DIR", runtime.Path().c_str());
    const std::filesystem::path socket = runtime / "Quorvel Class.sock";
    int requests = 0;
    {
        CSingleInstance first;
        first.SetName("Quorvel");
        first.SetBringToFront([&] { ++requests; });
        ASSERT_TRUE(first.Register(0));
        EXPECT_TRUE(std::filesystem::is_socket(socket));
        EXPECT_EQ(std::filesystem::status(socket).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

        CSingleInstance second;
        second.SetName("Quorvel");
        EXPECT_FALSE(second.Register(0));
        EXPECT_TRUE(second.IsHeldElsewhere());
        EXPECT_FALSE(first.IsHeldElsewhere());
        PumpUntil(requests, 1);
        EXPECT_EQ(requests, 1);

        // Only the one request counts; anything else a client says is dropped.
        const char* others[] = {"", "bring to front", "bring to front\nund mehr", "BRING TO FRONT\n", "rm -rf /\n"};
        for (const char* text : others)
        {
            SCOPED_TRACE(text);
            const int before = requests;
            // Each other text must leave the count unchanged. An exact request sent right after
            // must still be served, so a dropped message does not stop the listener.
            ASSERT_TRUE(SayToSocket(socket, text));
            PumpUntil(requests, before);
            EXPECT_EQ(requests, before);
            ASSERT_TRUE(SayToSocket(socket, "bring to front\n"));
            PumpUntil(requests, before + 1);
            EXPECT_EQ(requests, before + 1);
        }
    }
    // The first copy has ended: its socket is gone and the next copy takes the guard.
    EXPECT_FALSE(std::filesystem::exists(socket));
    CSingleInstance next;
    next.SetName("Quorvel");
    EXPECT_TRUE(next.Register(0));
}

// A leftover socket at the path is replaced and listened on. A plain file there is left as it is:
// registration still succeeds but nobody listens, and a second copy still finds the lock taken.
TEST(SingleInstanceTest, WhatLiesAtTheSocketPathDecidesWhetherTheFirstCopyListens)
{
    qvtest::TempDir runtime;
    qvtest::ScopedEnv env("XDG_RUNTIME_DIR", runtime.Path().c_str());
    const std::filesystem::path socket = runtime / "Quorvel Class.sock";
    {
        // A socket left behind by a copy that crashed is replaced.
        qvtest::SocketFile stale(socket);
        ASSERT_TRUE(stale.IsBound());
    }
    {
        CSingleInstance first;
        first.SetName("Quorvel");
        ASSERT_TRUE(first.Register(0));
        EXPECT_TRUE(SayToSocket(socket, "bring to front\n"));
    }
    // Any other file there is not the guard's to remove: the copy runs, and nobody listens.
    std::ofstream(socket) << "Daten";
    CSingleInstance first;
    first.SetName("Quorvel");
    EXPECT_TRUE(first.Register(0));
    EXPECT_FALSE(SayToSocket(socket, "bring to front\n"));
    EXPECT_EQ(qvtest::ReadFile(socket), "Daten");
    CSingleInstance second;
    second.SetName("Quorvel");
    EXPECT_FALSE(second.Register(0));
}

// With no runtime folder set, the lock file goes into a program folder under the config home.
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
