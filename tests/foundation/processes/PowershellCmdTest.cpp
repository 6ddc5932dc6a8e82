/*
 * Tests CPowershellCmd against kFakePwsh, a shell script placed first on PATH that acts like pwsh.
 * The session sends a marker line after each command. The fake answers it with a blank line and
 * the marker on both streams, which tells the session where the answer ends on each of them. The
 * cases check that prompts and line ends are removed from answers, that error output is kept
 * apart, and how a missing pwsh is reported.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/processes/PowershellCmd.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace
{
// Stands in for pwsh: prints a prompt and the line for ordinary lines, writes "Write-Error" lines to the
// error output, and prints the end marker when the session's marker line comes.
const char* const kFakePwsh = R"(#!/bin/sh
while IFS= read -r line; do
  case "$line" in
    "[Console]::Out.WriteLine();"*)
      m=${line#*WriteLine(\'}; m=${m%%\'*}
      printf '\n%s\n' "$m"; printf '\n%s\n' "$m" >&2 ;;
    "Write-Error "*) printf '%s\n' "${line#Write-Error }" >&2 ;;
    *) printf 'PS /home/u> %s\r\n' "$line" ;;
  esac
done
)";

TEST(PowershellCmdTest, WithoutPwshEveryLineFailsAtOnce)
{
    qvtest::TempDir emptyPath;
    qvtest::ScopedEnv path("PATH", emptyPath.Path().c_str());
    CPowershellCmd shell;
    EXPECT_FALSE(shell.IsChildRunning());
    // Without pwsh, every command gives empty output and an error naming pwsh, but each line is
    // still recorded.
    EXPECT_EQ(shell.SendCommand("Get-Date"), "");
    EXPECT_TRUE(shell.HasError());
    EXPECT_NE(shell.GetErrorText(FALSE).Find("pwsh"), -1);
    EXPECT_EQ(shell.SendCommand("Get-Date"), "");
    EXPECT_TRUE(shell.HasError());
    EXPECT_EQ(shell.GetSentLines().GetSize(), 2);
}

TEST(PowershellCmdTest, AnswersLoseTheirPromptsAndErrorsAreKeptApart)
{
    qvtest::TempDir bin;
    qvtest::WriteExecutable(bin / "pwsh", kFakePwsh);
    std::string searchPath = bin.Path().string() + ":/usr/bin:/bin";
    qvtest::ScopedEnv path("PATH", searchPath.c_str());

    CPowershellCmd shell;
    ASSERT_TRUE(shell.IsChildRunning());
    // The fake echoes "PS /home/u> True\r\n"; the prompt and the CRLF are stripped, leaving
    // "True".
    EXPECT_EQ(shell.SendCommand("True"), "True");
    EXPECT_FALSE(shell.HasError());
    EXPECT_EQ(shell.GetLine(0), "True");

    EXPECT_EQ(shell.SendCommand("Write-Error kaputt"), "");
    EXPECT_TRUE(shell.HasError());
    EXPECT_EQ(shell.GetErrorText(FALSE), "kaputt\n");

    // Only the prompt in front is removed; a "> " inside the answer's own text stays.
    EXPECT_EQ(shell.SendCommand("PS-like > text"), "PS-like > text");
    EXPECT_FALSE(shell.HasError());
    // Three lines were sent; the session's marker lines are not counted.
    EXPECT_EQ(shell.GetSentLines().GetSize(), 3);
}
}  // namespace
