/*
 * Tests the low-level process helpers: splitting a command line into arguments, ending captured
 * text lines with CRLF, starting a child with given descriptors and folder, waiting for it,
 * writing to a pipe that has no reader, and searching PATH for programs. SpawnChild gives a pid
 * above zero, or a negative value with the error number in its last argument. WaitForChild gives 1
 * when the child ended, 0 when the time limit passed first, and -1 for a pid that was already
 * waited for. A child that died by a signal reports 128 plus the signal number as its exit code.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "foundation/processes/ChildProcess.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace
{
TEST(ChildProcessTest, SplitCommandLineReadsBlanksQuotesAndBackslashes)
{
    struct Case
    {
        const char* line;
        std::vector<CString> args;
    };
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"prog a  b\tc", {"prog", "a", "b", "c"}},
        {"\"/opt/my tools/x\" \"two words\" last", {"/opt/my tools/x", "two words", "last"}},
        {"a\"b c\"d", {"ab cd"}},
        {"\"\" x", {"", "x"}},
        {"say \\\"hi\\\"", {"say", "\"hi\""}},
        {"C:\\dir\\ \"x\\\\\" y", {"C:\\dir\\", "x\\", "y"}},
        {"\"open end", {"open end"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitCommandLine(c.line), c.args) << c.line;
}

TEST(ChildProcessTest, CapturedTextLinesEndsEveryLineWithCrLf)
{
    // A bare LF and an existing CRLF both end up as CRLF, a last line without an ending gets one,
    // and empty input stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"abc", "abc\r\n"},
        {"abc\n", "abc\r\n"},
        {"a\r\nb\n\nc", "a\r\nb\r\n\r\nc\r\n"},
    };
    for (const auto& [raw, expected] : cases)
        EXPECT_EQ(CapturedTextLines(raw), expected) << raw;
}

TEST(ChildProcessTest, SpawnChildReportsAMissingProgramOrFolder)
{
    int error = 0;
    // A program not found on the search path fails with ENOENT.
    EXPECT_LT(SpawnChild({"quorvel-no-such-program"}, "", kNullDevice, kNullDevice, kNullDevice, &error), 0);
    EXPECT_EQ(error, ENOENT);
    // A missing working folder also fails, but only a nonzero error is checked, not which one.
    EXPECT_LT(SpawnChild({"/bin/true"}, "/no/such/folder", kNullDevice, kNullDevice, kNullDevice, &error), 0);
    EXPECT_NE(error, 0);
    // An empty argument list cannot start anything.
    EXPECT_LT(SpawnChild({}, "", kNullDevice, kNullDevice, kNullDevice, &error), 0);
}

TEST(ChildProcessTest, WaitForChildGivesExitCodeOrSignalAndRespectsTheLimit)
{
    int error = 0;
    int exitCode = -1;
    pid_t pid = SpawnChild({"/bin/sh", "-c", "exit 7"}, "", kNullDevice, kNullDevice, kNullDevice, &error);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitForChild(pid, -1, &exitCode), 1);
    EXPECT_EQ(exitCode, 7);

    // The shell kills itself with signal 9, so the expected code is 128 + 9 = 137.
    pid = SpawnChild({"/bin/sh", "-c", "kill -9 $$"}, "", kNullDevice, kNullDevice, kNullDevice, &error);
    ASSERT_GT(pid, 0);
    EXPECT_EQ(WaitForChild(pid, -1, &exitCode), 1);
    EXPECT_EQ(exitCode, 128 + 9);

    int input[2];
    // Close-on-exec, as the library's own pipes: the child must not hold the write end itself.
    ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);
    // cat runs until its input ends: the limited wait must come back without it.
    pid = SpawnChild({"cat"}, "", input[0], kNullDevice, kNullDevice, &error);
    ASSERT_GT(pid, 0);
    // The parent's read end is closed here; the child holds its own copy as its input.
    close(input[0]);
    // cat is still waiting for input, so a 20 ms limit comes back with 0.
    EXPECT_EQ(WaitForChild(pid, 20, &exitCode), 0);
    // Closing the only write end gives cat end of input, so it can now end.
    close(input[1]);
    const int ended = WaitForChild(pid, 10000, &exitCode);
    EXPECT_EQ(ended, 1);
    // If cat did not end in time, it is killed and waited for so that no child is left behind.
    if (ended == 0)
    {
        kill(pid, SIGKILL);
        WaitForChild(pid, -1, &exitCode);
    }
    // The child was already waited for above, so a further wait gives -1.
    EXPECT_EQ(WaitForChild(pid, 0, &exitCode), -1);
}

TEST(ChildProcessTest, AChildGetsSigxfszAtItsDefaultThoughTheProgramIgnoresIt)
{
    // The program ignores SIGXFSZ for its own writes; a child past its file-size limit still ends by it.
    qvtest::TempDir dir;
    struct sigaction ignore
    {
    };
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    struct sigaction previous
    {
    };
    // SIGXFSZ is ignored before the spawn, so the child could inherit that setting unless
    // SpawnChild puts it back to its default.
    ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
    int error = 0;
    const pid_t pid = SpawnChild({"/bin/sh", "-c", "ulimit -f 1; head -c 4096 /dev/zero > big"},
                                 qvtest::PathString(dir.Path()), kNullDevice, kNullDevice, kNullDevice, &error);
    ::sigaction(SIGXFSZ, &previous, nullptr);
    ASSERT_GT(pid, 0) << error;
    int code = -1;
    ASSERT_EQ(WaitForChild(pid, -1, &code), 1);
    // Writing 4096 bytes goes past a limit of one block, so the child must die by SIGXFSZ and not
    // just see a failed write.
    EXPECT_EQ(code, 128 + SIGXFSZ);
}

TEST(ChildProcessTest, WriteToPipeWithoutReaderFailsInsteadOfRaisingSigpipe)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    close(fds[0]);
    // With the read end closed, the write must fail with false and must not end the test process
    // by SIGPIPE.
    EXPECT_FALSE(WriteToPipe(fds[1], "x", 1, 100));
    close(fds[1]);

    ASSERT_EQ(pipe(fds), 0);
    EXPECT_TRUE(WriteToPipe(fds[1], "abc", 3, 100));
    char buffer[4] = {};
    EXPECT_EQ(read(fds[0], buffer, 3), 3);
    EXPECT_STREQ(buffer, "abc");
    close(fds[0]);
    close(fds[1]);
}

TEST(ChildProcessTest, FindProgramInPathTakesOnlyExecutableFiles)
{
    qvtest::TempDir dir;
    fs::create_directory(dir / "bin");
    qvtest::WriteExecutable(dir / "bin" / "tool", "#!/bin/sh\n");
    qvtest::WriteFile(dir / "bin" / "plain", "text");
    fs::create_directory(dir / "bin" / "folder");
    chmod((dir / "bin" / "folder").c_str(), 0755);
    // The missing folder at the front of PATH must be skipped, not treated as an error.
    std::string path = "/no/such:" + (dir / "bin").string();
    qvtest::ScopedEnv env("PATH", path.c_str());

    EXPECT_EQ(FindProgramInPath("tool"), CString((dir / "bin" / "tool").string()));
    // A file without execute permission and a folder with it are both refused, and an empty name
    // finds nothing.
    EXPECT_EQ(FindProgramInPath("plain"), "");
    EXPECT_EQ(FindProgramInPath("folder"), "");
    EXPECT_EQ(FindProgramInPath(""), "");
    // A name that is already an absolute path comes back unchanged.
    EXPECT_EQ(FindProgramInPath(CString((dir / "bin" / "tool").string())), CString((dir / "bin" / "tool").string()));
}
}  // namespace
