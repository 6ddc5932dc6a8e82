/*
 * Tests the output and error buffers of CIOProcess and its RunAndWait, which starts a program and
 * collects what it writes. CaptureProcess connects the two: whatever the reader has just read is
 * added as an open partial line, so chunks of one line join up. The cases check how lines are
 * joined and cut, and that both streams are drained while the program runs. They also check what
 * is reported when a program cannot start or outlasts its limit.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/processes/IOProcess.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace
{
// Collects the child's output as it comes, each read continuing the last.
class CaptureProcess : public CIOProcess
{
public:
    // The reader is stopped here, while the AnalyseOutput override still exists. Once the derived
    // part is destroyed, a call from the reader would no longer reach it.
    ~CaptureProcess() override { StopReader(); }
    void AnalyseOutput() override
    {
        if (m_dwBytesRead > 0)
            AppendPartial(GetReadText());
        // The count is reset so that the same read is not added a second time.
        m_dwBytesRead = 0;
    }
};

TEST(IOProcessTest, AppendOutputStartsLinesUnlessAPartialLineIsOpen)
{
    CaptureProcess process;
    process.AppendOutput("a");
    // AppendOutput starts a new line, so the two calls give "a\nb". GetOutput(TRUE) then empties
    // the buffer.
    process.AppendOutput("b");
    EXPECT_EQ(process.GetOutput(TRUE), "a\nb");
    EXPECT_FALSE(process.HasOutput());

    process.AppendPartial("a");
    // AppendPartial leaves the line open, so the next AppendOutput continues it: "a" then "b"
    // gives "ab".
    process.AppendOutput("b");
    process.AppendOutput("c");
    EXPECT_EQ(process.GetOutput(FALSE), "ab\nc");
    EXPECT_TRUE(process.HasOutput());

    process.AppendError("x");
    process.AppendError("y");
    // Error text is joined without separators, and GetErrorText(TRUE) empties it.
    EXPECT_EQ(process.GetErrorText(TRUE), "xy");
    EXPECT_EQ(process.GetErrorText(FALSE), "");
    EXPECT_EQ(process.GetLine(0), "");
    // Here GetLine gives empty text for index 0 and for a negative index.
    EXPECT_EQ(process.GetLine(-1), "");
}

TEST(IOProcessTest, CutAtBlankLineCutsOnlyAfterTheFirstCharacter)
{
    // The output is cut at the first \r\r found after the first character. A \r\r at the very
    // start is not cut, and \r\n is not a blank line.
    const std::pair<const char*, const char*> cases[] = {
        {"ab\r\rcd\r\ref", "ab"},
        {"\r\rabc", "\r\rabc"},
        {"a\r\nb", "a\r\nb"},
        {"", ""},
    };
    for (const auto& [output, expected] : cases)
    {
        CaptureProcess process;
        process.AppendOutput(output);
        process.CutAtBlankLine();
        EXPECT_EQ(process.GetOutput(FALSE), expected) << output;
    }
}

TEST(IOProcessTest, RunAndWaitTakesMoreOutputThanAPipeHolds)
{
    qvtest::TempDir dir;
    // 300000 bytes of output and 100000 bytes of errors are more than a pipe holds, so both
    // streams must be drained while the script runs or it would block.
    qvtest::WriteFile(dir / "big.sh",
                      "head -c 300000 /dev/zero | tr '\\0' a\n"
                      "head -c 100000 /dev/zero | tr '\\0' e >&2\n"
                      "exit 2\n");
    CaptureProcess process;
    CString error;
    // With a limit of 0 the call waits for the end here. The exit code 2 does not stop the output
    // from being returned.
    CString output = process.RunAndWait("/bin/sh", CString((dir / "big.sh").string()), "", error, 0);
    EXPECT_EQ(output.GetLength(), 300000);
    EXPECT_EQ(output.Find('a'), 0);
    EXPECT_EQ(error.GetLength(), 100000);
}

TEST(IOProcessTest, RunAndWaitGivesTheChildAClosedInputAndItsFolder)
{
    qvtest::TempDir dir;
    CaptureProcess process;
    CString error;
    // cat ends at once because nothing is ever written to it.
    EXPECT_EQ(process.RunAndWait("cat", "", "", error, 0), "");
    EXPECT_EQ(process.RunAndWait("pwd", "", CString(dir.Path().string()), error, 0),
              CString(dir.Path().string() + "\n"));
    EXPECT_EQ(error, "");
}

TEST(IOProcessTest, RunAndWaitReportsAProgramThatCannotStartOrDoesNotEnd)
{
    CaptureProcess process;
    CString error;
    EXPECT_EQ(process.RunAndWait("quorvel-no-such-program", "", "", error, 0), "");
    // The error text names the program that could not be started.
    EXPECT_NE(error.Find("quorvel-no-such-program"), -1);

    // The 100 limit ends the wait before sleep ends. Output written up to then is kept, and the
    // error names the program.
    CString output = process.RunAndWait("/bin/sh", "-c \"echo early; exec sleep 2\"", "", error, 100);
    EXPECT_EQ(output, "early\n");
    EXPECT_NE(error.Find("/bin/sh"), -1);
}
}  // namespace
