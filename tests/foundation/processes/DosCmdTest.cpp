/*
 * Tests CDosCmd, a shell session that stays alive across Execute calls, so variables and the
 * working folder carry over from one command to the next. Execute gives the command's standard
 * output with CRLF turned into LF and trailing line ends removed. Error output is kept apart and
 * read with GetErrorText. The output lines also stay available through GetLine until ClearLines. A
 * timeout or an ended shell shows up as error text.
 */
#include <gtest/gtest.h>

#include "foundation/processes/DosCmd.h"
#include "foundation/system/SystemFolders.h"

namespace
{
TEST(DosCmdTest, ExecuteGivesTheCommandsOutputWithoutMarkersOrLineEnds)
{
    CDosCmd shell;
    const std::pair<const char*, const char*> cases[] = {
        {"echo x", "x"},
        {"printf abc", "abc"},
        {"printf 'a\\r\\nb\\r\\n\\n\\n'", "a\nb"},
        {"true", ""},
        {"echo '>|>'; echo '>|>1'", ">|>\n>|>1"},
        {"printf 'one\\n'; sleep 0.2; printf 'two\\n'", "one\ntwo"},
    };
    for (const auto& [command, expected] : cases)
    {
        EXPECT_EQ(shell.Execute(command), expected) << command;
        EXPECT_EQ(shell.GetErrorText(FALSE), "") << command;
    }
    shell.Execute("printf 'l1\\nl2\\n'");
    ASSERT_EQ(shell.GetLineCount(), 2);
    EXPECT_EQ(shell.GetLine(1), "l2");
    shell.ClearLines();
    EXPECT_EQ(shell.GetLineCount(), 0);
}

TEST(DosCmdTest, SessionKeepsItsStateAndSeparatesErrorOutput)
{
    CDosCmd shell;
    // The session starts in the program folder. GetProgramFolder ends with a separator, so one
    // character is cut off before comparing.
    EXPECT_EQ(shell.Execute("pwd"), GetProgramFolder().Left(GetProgramFolder().GetLength() - 1));
    shell.Execute("V=remembered");
    EXPECT_EQ(shell.Execute("echo $V"), "remembered");
    EXPECT_EQ(shell.Execute("echo out; echo oops >&2"), "out");
    EXPECT_EQ(shell.GetErrorText(FALSE), "oops\n");
    EXPECT_EQ(shell.Execute("echo clean"), "clean");
    EXPECT_EQ(shell.GetErrorText(FALSE), "");
}

TEST(DosCmdTest, LargeOutputArrivesWhole)
{
    CDosCmd shell;
    CString output = shell.Execute("head -c 200000 /dev/zero | tr '\\0' z");
    EXPECT_EQ(output.GetLength(), 200000);
    // 200000 bytes is more than a pipe holds, so the whole answer must be read while the command
    // is still writing. No line break may be added inside it.
    EXPECT_EQ(output.Find("z\n"), -1);
}

TEST(DosCmdTest, TimedOutCommandsLateAnswerIsNotTakenForTheNextOne)
{
    CDosCmd shell;
    shell.SetTimeout(100);
    // The sleep outlasts the short limit, so this call times out with an error.
    shell.Execute("sleep 0.5; echo late");
    EXPECT_NE(shell.GetErrorText(FALSE), "");
    shell.SetTimeout(60000);
    // The "late" line that arrives after the timeout must be thrown away, not returned as the
    // answer to this command.
    EXPECT_EQ(shell.Execute("echo next"), "next");
    EXPECT_EQ(shell.GetErrorText(FALSE), "");
}

TEST(DosCmdTest, EndedShellAnswersAtOnceWithAnError)
{
    CDosCmd shell;
    // Output written before the exit is still returned, while the ended shell is reported as an
    // error.
    EXPECT_EQ(shell.Execute("echo bye; exit 0"), "bye");
    EXPECT_NE(shell.GetErrorText(FALSE), "");
    EXPECT_FALSE(shell.IsChildRunning());
    // Once the shell has ended, later commands give empty output and an error straight away.
    EXPECT_EQ(shell.Execute("echo again"), "");
    EXPECT_NE(shell.GetErrorText(FALSE), "");
}
}  // namespace
