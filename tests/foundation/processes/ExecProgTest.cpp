/*
 * Tests CExecProg, which starts a program and either waits for it or keeps it so that it can be
 * waited for later, and ShellOpen, which hands a folder and file to the desktop opener found on
 * PATH. AwaitFile is used where another process writes its result in the background. A kept
 * process blocks a second Execute and any Release while a WaitForEnd is in progress. ShellOpen
 * reports success with a result above 32 and its failures with small numbers, as the cases below
 * show.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "foundation/processes/ExecProg.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace
{
// Waits (bounded) until another process has written the file.
std::string AwaitFile(const fs::path& path)
{
    // Checks for the file up to 1000 times, 10 ms apart, which is about ten seconds at most.
    for (int i = 0; i < 1000 && !fs::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return fs::exists(path) ? qvtest::ReadFile(path) : std::string("<missing>");
}

TEST(ExecProgTest, WaitingReturnsOnlyAfterTheProgramEndedWhateverTheStep)
{
    qvtest::TempDir dir;
    const fs::path done = dir / "done";
    CExecProg prog;
    // When waiting is asked for, Execute returns only after sh has ended, so the file must already
    // exist and the process id is back at -1.
    EXPECT_TRUE(prog.Execute("/bin/sh", CString("-c \"sleep 0.3; touch '" + done.string() + "'\""), TRUE, FALSE,
                             "Titel", FALSE, 1));
    EXPECT_TRUE(fs::exists(done));
    EXPECT_EQ(prog.GetProcessId(), -1);

    CExecProg constructed("/bin/sh", "-c \"exit 5\"", TRUE, FALSE, "", FALSE);
    // An exit code of 5 still counts as success; GetResult shows that the program ran, not how it
    // ended.
    EXPECT_EQ(constructed.GetResult(), TRUE);

    CExecProg missing("quorvel-no-such-program", "", TRUE, FALSE, "", FALSE);
    EXPECT_EQ(missing.GetResult(), FALSE);
    DWORD code = 0;
    missing.GetErrorCode(&code);
    // A program that cannot be found gives FALSE, with ENOENT as the error code.
    EXPECT_EQ(code, static_cast<DWORD>(ENOENT));
}

TEST(ExecProgTest, KeptProcessIsWaitedForLaterAndBlocksAnotherExecute)
{
    CExecProg prog;
    ASSERT_TRUE(prog.Execute("sleep", "30", FALSE, TRUE, "", FALSE, 100));
    const pid_t pid = prog.GetProcessId();
    ASSERT_GT(pid, 0);

    BOOL waited = FALSE;
    std::thread waiter([&] { waited = prog.WaitForEnd(50); });
    // Polls for up to about five seconds until the other thread is really inside WaitForEnd.
    for (int i = 0; i < 1000 && !prog.IsWaiting(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(prog.IsWaiting());
    // While the wait is in progress, neither a new Execute nor a Release is accepted.
    EXPECT_FALSE(prog.Execute("/bin/true", "", TRUE, FALSE, "", FALSE, 100));
    EXPECT_FALSE(prog.Release());
    // Ending the sleep lets WaitForEnd return TRUE in the waiting thread.
    kill(pid, SIGTERM);
    waiter.join();
    EXPECT_TRUE(waited);
    EXPECT_FALSE(prog.IsWaiting());
    EXPECT_TRUE(prog.Release());
    // After Release there is no process left, so a wait fails.
    EXPECT_FALSE(prog.WaitForEnd(10));
}

TEST(ExecProgTest, ShellOpenJoinsFolderAndFileForTheOpener)
{
    qvtest::TempDir dir;
    fs::create_directory(dir / "bin");
    fs::create_directory(dir / "data");
    qvtest::WriteFile(dir / "data" / "a.txt", "x");
    const fs::path record = dir / "opened";
    const std::string temporary = record.string() + ".tmp";
    // The fake opener writes the argument it got to a temporary file and moves that file into
    // place, so AwaitFile never reads half of it.
    qvtest::WriteExecutable(dir / "bin" / "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"" + temporary + "\"\nmv \"" +
                                                          temporary + "\" \"" + record.string() + "\"\n");
    std::string searchPath = (dir / "bin").string() + ":/usr/bin:/bin";
    qvtest::ScopedEnv path("PATH", searchPath.c_str());

    const std::string data = (dir / "data").string();
    const std::string expected = data + "/a.txt";
    // A folder with or without a trailing slash, and an empty folder with a full path, must all
    // give the same path to the opener.
    const std::pair<std::string, std::string> cases[] = {
        {data, "a.txt"},
        {data + "/", "a.txt"},
        {"", expected},
    };
    for (const auto& [folder, file] : cases)
    {
        fs::remove(record);
        CExecProg prog;
        int result = 0;
        EXPECT_TRUE(prog.ShellOpen(CString(folder), CString(file), "", "", 1, &result)) << folder;
        EXPECT_GT(result, 32);
        EXPECT_EQ(AwaitFile(record), expected) << folder;
    }

    CExecProg prog;
    int result = 0;
    EXPECT_FALSE(prog.ShellOpen(CString(data), "missing.txt", "", "", 1, &result));
    // A missing file is refused before the opener runs, with result 2 and the error code ENOENT.
    EXPECT_EQ(result, 2);
    DWORD code = 0;
    prog.GetErrorCode(&code);
    EXPECT_EQ(code, static_cast<DWORD>(ENOENT));
}

TEST(ExecProgTest, ShellOpenWithoutAnOpenerFails)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "a.txt", "x");
    qvtest::ScopedEnv path("PATH", dir.Path().c_str());
    CExecProg prog;
    int result = 0;
    EXPECT_FALSE(prog.ShellOpen(CString(dir.Path().string()), "a.txt", "", "", 1, &result));
    // With no opener anywhere on PATH, the result is 31.
    EXPECT_EQ(result, 31);
}
}  // namespace
