/*
 * Checks the whole-file helpers: reading a file into one string or into an array of lines, writing
 * a string or lines back, copying only over an older target, and testing for existence with
 * wildcards in the name. A failed read must leave the caller's output untouched. A write must
 * leave no temporary file behind, and a failed write must leave whatever was at the target.
 * OnlyFileIn checks this by counting folder entries. Line ends are normalised on reading and
 * chosen by a flag on writing.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "foundation/files/WholeFileText.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace
{

// Adds 1 for an entry with the given name and 100 for any other, so the sum is 1 only when that
// name is the sole entry; an empty folder gives 0, and one stray file gives at least 101.
bool OnlyFileIn(const qvtest::TempDir& dir, const std::string& name)
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        count += entry.path().filename() == name ? 1 : 100;
    return count == 1;
}

TEST(WholeFileTextTest, ReadTextFileMakesEveryLineEndALineFeed)
{
    qvtest::TempDir dir;
    // CRLF, LF-CR, a lone CR and a lone LF each become one LF, so 'b\n\rc' turns into 'b\nc'.
    qvtest::WriteFile(dir / "in.txt", "a\r\nb\n\rc\rd\n");
    CString text = "untouched";
    ASSERT_TRUE(ReadTextFile(qvtest::PathString(dir / "in.txt"), &text, 0, FALSE));
    EXPECT_EQ(text, "a\nb\nc\nd\n");

    CString kept = "kept";
    // A failed read, whether from a missing file or from a folder, returns FALSE and leaves the
    // output string as it was.
    EXPECT_FALSE(ReadTextFile(qvtest::PathString(dir / "missing.txt"), &kept, 0, FALSE));
    EXPECT_EQ(kept, "kept");
    EXPECT_FALSE(ReadTextFile(qvtest::PathString(dir.Path()), &kept, 0, FALSE));
}

TEST(WholeFileTextTest, ReadTextFileWithUtf8KeepsTextAndMarksBrokenBytes)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "u.txt", "Größe\xff");
    CString text;
    // With the last argument TRUE the bytes are read as UTF-8, and the invalid trailing byte
    // becomes the UTF-8 form of U+FFFD.
    ASSERT_TRUE(ReadTextFile(qvtest::PathString(dir / "u.txt"), &text, 0, TRUE));
    EXPECT_EQ(text, "Größe\xEF\xBF\xBD");
}

TEST(WholeFileTextTest, ReadTextFileLinesGivesALastEmptyLineAfterAFinalLineFeed)
{
    qvtest::TempDir dir;
    // The quotes around the second line are removed, and the final CRLF yields a third, empty
    // line.
    qvtest::WriteFile(dir / "l.txt", "eins\r\n\"zwei\"\r\n");
    CStringArray lines;
    ASSERT_TRUE(ReadTextFileLines(qvtest::PathString(dir / "l.txt"), &lines));
    ASSERT_EQ(lines.GetSize(), 3);
    EXPECT_EQ(lines[0], "eins");
    EXPECT_EQ(lines[1], "zwei");
    EXPECT_EQ(lines[2], "");

    CStringArray untouched;
    untouched.Add("x");
    // A failed read leaves the existing array element in place.
    EXPECT_FALSE(ReadTextFileLines(qvtest::PathString(dir / "missing"), &untouched));
    EXPECT_EQ(untouched.GetSize(), 1);
}

TEST(WholeFileTextTest, WriteTextFileLineEnds)
{
    // With lf TRUE, each CR, CRLF or LF is written as LF; with FALSE, LF and CRLF become CRLF, but
    // a lone CR is dropped, so 'b\rc' gives 'bc'.
    struct
    {
        const char* text;
        BOOL lf;
        const char* expected;
    } cases[] = {
        {"a\r\nb\rc\nd", TRUE, "a\nb\nc\nd"},
        {"a\r\nb\rc\nd", FALSE, "a\r\nbc\r\nd"},
        {"Größe", TRUE, "Größe"},
    };
    qvtest::TempDir dir;
    for (const auto& c : cases)
    {
        CString text = c.text;
        ASSERT_TRUE(WriteTextFile(qvtest::PathString(dir / "out.txt"), &text, c.lf, FALSE));
        EXPECT_EQ(qvtest::ReadFile(dir / "out.txt"), c.expected);
    }
    EXPECT_TRUE(OnlyFileIn(dir, "out.txt")) << "a temporary file was left behind";
}

TEST(WholeFileTextTest, WriteFailuresAreReportedAndKeepTheOldFile)
{
    qvtest::TempDir dir;
    CString text = "x";
    CStringArray lines;
    lines.Add("x");
    // A missing parent folder makes both writers fail rather than create the folder.
    EXPECT_FALSE(WriteTextFile(qvtest::PathString(dir / "no" / "such" / "folder.txt"), &text, TRUE, FALSE));
    EXPECT_FALSE(WriteLines(qvtest::PathString(dir / "no" / "such" / "folder.txt"), &lines));

    // A folder in the way cannot be replaced by a file.
    fs::create_directory(dir / "busy");
    EXPECT_FALSE(WriteTextFile(qvtest::PathString(dir / "busy"), &text, TRUE, FALSE));
    EXPECT_TRUE(fs::is_directory(dir / "busy"));
    // The failed write leaves no temporary file beside the folder.
    EXPECT_TRUE(OnlyFileIn(dir, "busy"));
}

TEST(WholeFileTextTest, WriteLinesEndsEveryLineWithCrLf)
{
    qvtest::TempDir dir;
    CStringArray lines;
    lines.Add("a");
    lines.Add("");
    lines.Add("b\nc");
    ASSERT_TRUE(WriteLines(qvtest::PathString(dir / "lines.txt"), &lines));
    // Each element ends in CRLF, and an LF inside an element becomes CRLF too, so 'b\nc' is
    // written as two lines.
    EXPECT_EQ(qvtest::ReadFile(dir / "lines.txt"), "a\r\n\r\nb\r\nc\r\n");
}

TEST(WholeFileTextTest, RewritingKeepsTheFilesPermissions)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "p.txt", "old");
    // Restricting the file to owner read and write lets the test see whether the rewritten file
    // keeps the old mode.
    fs::permissions(dir / "p.txt", fs::perms::owner_read | fs::perms::owner_write);
    CString text = "new";
    ASSERT_TRUE(WriteTextFile(qvtest::PathString(dir / "p.txt"), &text, TRUE, FALSE));
    EXPECT_EQ(fs::status(dir / "p.txt").permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST(WholeFileTextTest, CopyFileIfNewerCopiesOnlyOverAnOlderTarget)
{
    qvtest::TempDir dir;
    const fs::path source = dir / "source.txt";
    const fs::path target = dir / "target.txt";
    qvtest::WriteFile(source, "new");
    qvtest::WriteFile(target, "old");
    const auto sourceTime = fs::last_write_time(source);

    // Equal modification times count as not newer: nothing is copied, yet the call still returns
    // TRUE.
    fs::last_write_time(target, sourceTime);
    EXPECT_TRUE(CopyFileIfNewer(qvtest::PathString(source), qvtest::PathString(target)));
    EXPECT_EQ(qvtest::ReadFile(target), "old") << "same modification time: nothing to copy";

    fs::last_write_time(target, sourceTime - std::chrono::hours(1));
    EXPECT_TRUE(CopyFileIfNewer(qvtest::PathString(source), qvtest::PathString(target)));
    EXPECT_EQ(qvtest::ReadFile(target), "new");
    EXPECT_EQ(fs::last_write_time(target), sourceTime) << "the copy keeps the source's time";

    fs::remove(target);
    // A missing target is created from the source.
    EXPECT_TRUE(CopyFileIfNewer(qvtest::PathString(source), qvtest::PathString(target)));
    EXPECT_EQ(qvtest::ReadFile(target), "new");

    // Naming the same file as source and target returns TRUE; only a missing source gives FALSE.
    EXPECT_TRUE(CopyFileIfNewer(qvtest::PathString(source), qvtest::PathString(source)));
    EXPECT_FALSE(CopyFileIfNewer(qvtest::PathString(dir / "missing"), qvtest::PathString(target)));
}

TEST(WholeFileTextTest, FileExistsTakesWildcardsInTheName)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "data[1].csv", "");
    qvtest::WriteFile(dir / "Übersicht", "");
    fs::create_directory(dir / "sub");
    // Brackets in a real name are matched literally, '?' matches exactly one character, even a
    // non-ASCII letter, '*' matches any run, and a folder counts as existing.
    struct
    {
        const char* name;
        BOOL expected;
    } cases[] = {
        {"data[1].csv", TRUE}, {"*.csv", TRUE}, {"data?1?.csv", TRUE}, {"*.txt", FALSE}, {"?bersicht", TRUE},
        {"*.*", TRUE},         {"sub", TRUE},   {"missing", FALSE},    {"d*1*", TRUE},   {"data?.csv", FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileExists(qvtest::PathString(dir / c.name)), c.expected) << c.name;
    // A pattern inside a missing folder and an empty path both give FALSE.
    EXPECT_FALSE(FileExists(qvtest::PathString(dir / "nofolder" / "*.csv")));
    EXPECT_FALSE(FileExists(""));

    EXPECT_TRUE(PathExists(qvtest::PathString(dir / "sub")));
    EXPECT_TRUE(PathExists(qvtest::PathString(dir / "data[1].csv")));
    // PathExists takes the name literally, so a wildcard pattern is not found.
    EXPECT_FALSE(PathExists(qvtest::PathString(dir / "*.csv")));
}
}  // namespace
