/*
 * Tests the process start helpers. These include RunProcess and RunProcessHidden with their
 * started flag, taking the program from a command line, running a command line in a chosen folder
 * or in the program's own folder, and capturing the output of a command or a program. The fixture
 * points TMPDIR at a folder of its own, so TempFolderIsEmpty can show that the capturing calls
 * leave no files behind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/processes/ProcessStart.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace
{
void WriteScript(const fs::path& path, const std::string& body)
{
    qvtest::WriteExecutable(path, "#!/bin/sh\n" + body);
}

// A temporary folder of its own, so that the test sees every file the capture leaves behind (folders of
// its own stay).
class ProcessStartTest : public ::testing::Test
{
protected:
    qvtest::TempDir m_dir;
    fs::path m_tmp = m_dir / "tmp";
    // Creating the folder here, between the two members, makes sure it exists before TMPDIR points
    // at it, since members are set up in the order they are declared.
    bool m_made = fs::create_directory(m_tmp);
    qvtest::ScopedEnv m_env{"TMPDIR", m_tmp.c_str()};

    bool TempFolderIsEmpty() const
    {
        // Only files count as leftovers; folders may remain.
        for (const auto& entry : fs::recursive_directory_iterator(m_tmp))
            if (!entry.is_directory())
                return false;
        return true;
    }
};

TEST_F(ProcessStartTest, RunProcessGivesTheExitCodeOnlyWhenWaiting)
{
    bool started = false;
    CString line = "/bin/sh -c \"exit 3\"";
    // When waiting, the exit code 3 comes back and the started flag is set.
    EXPECT_EQ(RunProcess(&started, &line, "", 1, TRUE), 3);
    EXPECT_TRUE(started);

    started = false;
    // Without waiting, the result is 0 even though the program started.
    EXPECT_EQ(RunProcessHidden(&started, &line, "", FALSE), 0);
    EXPECT_TRUE(started);

    CString missing = "quorvel-no-such-program arg";
    EXPECT_EQ(RunProcess(&started, &missing, "", 1, TRUE), 0);
    EXPECT_FALSE(started);
    CString inMissingFolder = "/bin/true";
    // A missing program and a missing folder both give 0 and leave started false.
    EXPECT_EQ(RunProcess(&started, &inMissingFolder, "/no/such/folder", 1, TRUE), 0);
    EXPECT_FALSE(started);
}

TEST_F(ProcessStartTest, ParseCommandProgramTakesQuotedPartOrFirstWord)
{
    // A program in quotes ends at the closing quote, or at the end of the line if there is none.
    // An unquoted one ends at the first blank, and a line that begins with a blank comes back
    // whole.
    const std::pair<const char*, const char*> cases[] = {
        {"\"/opt/my tools/x\" -a", "/opt/my tools/x"},
        {"\"/opt/open end", "/opt/open end"},
        {"/bin/ls -l /tmp", "/bin/ls"},
        {"single", "single"},
        {" leading blank", " leading blank"},
        {"", ""},
    };
    for (const auto& [line, program] : cases)
        EXPECT_EQ(ParseCommandProgram(line), program) << line;
}

TEST_F(ProcessStartTest, CommandLineRunsInItsProgramsFolderUnlessOneIsGiven)
{
    fs::path tools = m_dir / "my tools";
    fs::create_directory(tools);
    WriteScript(tools / "where.sh", "pwd > \"$1\"\nexit 4\n");
    const std::string quoted = "\"" + (tools / "where.sh").string() + "\"";
    const fs::path out = m_dir / "out.txt";

    // With no folder given, the script runs in its own folder, "my tools", whose name contains a
    // blank. The script's exit code 4 is returned.
    EXPECT_EQ(RunCommandLineShown(CString(quoted + " \"" + out.string() + "\""), ""), 4);
    EXPECT_EQ(qvtest::ReadFile(out), tools.string() + "\n");

    EXPECT_TRUE(RunCommandLine(CString(quoted + " \"" + out.string() + "\""), TRUE, CString(m_dir.Path().string())));
    EXPECT_EQ(qvtest::ReadFile(out), m_dir.Path().string() + "\n");

    EXPECT_TRUE(RunCommandLineHidden(CString(quoted + " \"" + out.string() + "\""), "", TRUE));
    EXPECT_EQ(qvtest::ReadFile(out), tools.string() + "\n");

    // Empty and unknown command lines fail, and RunCommandLineShown then gives 0.
    EXPECT_FALSE(RunCommandLine("", TRUE, ""));
    EXPECT_EQ(RunCommandLineShown("", ""), 0);
    EXPECT_FALSE(RunCommandLineHidden("", "", TRUE));
    EXPECT_FALSE(RunCommandLine("quorvel-no-such-program", TRUE, ""));
}

TEST_F(ProcessStartTest, RunCommandCaptureOutputGivesAllOutputAndLeavesNoFiles)
{
    EXPECT_EQ(RunCommandCaptureOutput("echo abc"), "abc\r\n");
    // Output lines end with CRLF, and error output is not part of the result.
    EXPECT_EQ(RunCommandCaptureOutput("printf 'x\\ny'; echo err >&2"), "x\r\ny\r\n");
    // More than a pipe holds, from a command that takes its time.
    CString big = RunCommandCaptureOutput("sleep 0.2; head -c 100000 /dev/zero | tr '\\0' a; echo; echo end");
    // 100000 a's plus CRLF, then "end" plus CRLF, gives 100007 characters.
    EXPECT_EQ(big.GetLength(), 100000 + 2 + 3 + 2);
    EXPECT_EQ(big.Right(5), "end\r\n");
    EXPECT_TRUE(TempFolderIsEmpty());
}

TEST_F(ProcessStartTest, RunBatchCaptureOutputPassesArgumentsAsTheyStand)
{
    const std::string injected = "$(touch " + (m_dir / "pwned").string() + ")";
    // Arguments reach printf as they stand: the $( ) text is printed rather than run, and the ;
    // stays inside its argument.
    CString output = RunBatchCaptureOutput("printf", CString("\"%s|%s\\n\" \"" + injected + "\" \"a b;echo c\""));
    EXPECT_EQ(output, CString(injected + "|a b;echo c\r\n"));
    EXPECT_FALSE(fs::exists(m_dir / "pwned"));
    EXPECT_TRUE(TempFolderIsEmpty());

    WriteScript(m_dir / "slow.sh", "sleep 0.3\nhead -c 70000 /dev/zero | tr '\\0' b\necho\n");
    CString slow = RunBatchCaptureOutput(CString((m_dir / "slow.sh").string()), "");
    // 70000 b's plus CRLF gives 70002 characters. The 0.3 s pause checks that the capture waits
    // for the end.
    EXPECT_EQ(slow.GetLength(), 70002);
    EXPECT_TRUE(TempFolderIsEmpty());
}
}  // namespace
