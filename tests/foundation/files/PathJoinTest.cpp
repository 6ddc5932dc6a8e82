/*
 * Table-driven checks of the path-joining helpers. Each case pairs a folder and a name with the
 * exact text that BuildFilename, JoinPath, NormalizePath, RebasePath or StripFolderPrefix must
 * return. Windows cases pass PathStyle::windows explicitly, and the BuildFilename and JoinPath
 * cases without a style argument are POSIX cases. The tables pin down several rules: how roots are
 * handled (drive, network name, slash root), how '.', '..' and runs of separators collapse, and
 * which inputs come back unchanged. Failures print both inputs, so the broken row can be found in
 * its table.
 */
#include <gtest/gtest.h>

#include "foundation/files/PathJoin.h"

namespace
{
// One table row holding two inputs and the exact expected text; NormalizePath rows leave second
// empty and never read it.
struct TwoTexts
{
    const char* first;
    const char* second;
    const char* expected;
};

TEST(PathJoinTest, BuildFilenameInWindowsStyle)
{
    const TwoTexts cases[] = {
        {"c:\\a", "\\x", "c:\\x"},                  // rooted name goes to the folder's drive
        {"c:\\a", "d:x", "d:x"},                    // another drive's relative name stays
        {"C:\\a", "c:x", "C:\\a\\x"},               // the same drive in other case is the same drive
        {"c:\\a\\b", "..", "c:\\a\\"},              // the last ".." leaves the folder's separator
        {"c:\\a", "b/../c.txt", "c:\\a\\c.txt"},    // slashes count as separators
        {"c:\\a\\\\b", "c", "c:\\a\\b\\c"},         // runs of separators collapse
        {"\\\\PC1\\S", "..\\..\\x", "\\\\PC1\\x"},  // the network name is a root
        {"", "..\\a\\.\\b", "..\\a\\b"},            // leading ".." of a relative join stay
        {"a", "..", "."},                           // nothing left gives "."
        {"c:\\a", "c:\\..\\x", "c:\\..\\x"},        // an absolute name is not normalised
    };
    // The streamed inputs label a failing row, because EXPECT_EQ alone would show only the two
    // results.
    for (const TwoTexts& c : cases)
        EXPECT_EQ(BuildFilename(c.first, c.second, PathStyle::windows), c.expected) << c.first << " + " << c.second;
}

TEST(PathJoinTest, BuildFilenameInPosixStyleTakesStoredBackslashNames)
{
    // Backslashes in the stored name act as separators and come out as '/', but a name with a
    // drive letter passes through untouched; '..' above '/' stays at '/', and a trailing separator
    // on the name survives, as 'rel' + './a//b/' gives 'rel/a/b/'.
    const TwoTexts cases[] = {
        {"/home/u/proj", "Daten\\in.csv", "/home/u/proj/Daten/in.csv"},
        {"/home/u/proj/", "..\\in.csv", "/home/u/in.csv"},
        {"/home/u", "/etc/x", "/etc/x"},
        {"/home/u", "c:\\x.csv", "c:\\x.csv"},
        {"/", "../x", "/x"},
        {"rel", "./a//b/", "rel/a/b/"},
        {"", "", ""},
    };
    for (const TwoTexts& c : cases)
        EXPECT_EQ(BuildFilename(c.first, c.second), c.expected) << c.first << " + " << c.second;
}

TEST(PathJoinTest, JoinPathInBothStyles)
{
    // An empty folder gives the name alone, a network folder is joined with a backslash just like
    // a drive folder, and a URL on the right replaces the folder entirely.
    const TwoTexts windows[] = {
        {"C:\\a", "b\\..\\c.txt", "C:\\a\\c.txt"},
        {"C:\\a\\", "d:\\x.txt", "d:\\x.txt"},
        {"", "b.txt", "b.txt"},
        {"\\\\server\\share", "x.txt", "\\\\server\\share\\x.txt"},
        {"C:\\a", ".\\b", "C:\\a\\b"},
        {"C:\\a", "..\\..\\x", "C:\\..\\x"},   // no element left before the second ".."
        {"C:\\a", "..x\\y", "C:\\a\\..x\\y"},  // "..x" is a name, not a step up
        {"C:\\a", "http://h/p", "http://h/p"},
    };
    for (const TwoTexts& c : windows)
        EXPECT_EQ(JoinPath(c.first, c.second, PathStyle::windows), c.expected) << c.first << " + " << c.second;

    // Without a style, JoinPath leaves backslashes alone when the folder is empty but converts
    // them when there is one: '' + 'b\\c.txt' stays as it is, while '/a' + 'sub\\c.txt' becomes
    // '/a/sub/c.txt'.
    const TwoTexts posix[] = {
        {"/a", "b/../c.txt", "/a/c.txt"},     {"/a/", "/x.txt", "/x.txt"}, {"", "b\\c.txt", "b\\c.txt"},
        {"/a", "sub\\c.txt", "/a/sub/c.txt"}, {"/a", "..x/y", "/a/..x/y"},
    };
    for (const TwoTexts& c : posix)
        EXPECT_EQ(JoinPath(c.first, c.second), c.expected) << c.first << " + " << c.second;
}

TEST(PathJoinTest, NormalizePathResolvesInnerSteps)
{
    // Only absolute inputs are collapsed, so 'a/../c' stays as it is; a '..' that climbs past the
    // root is kept right after it, as '/a/../../c' gives '/../c'.
    const TwoTexts cases[] = {
        {"C:\\a\\b\\..\\c", "", "C:\\a\\c"}, {"C:\\a\\.\\.\\b", "", "C:\\a\\b"}, {"C:\\..\\c", "", "C:\\..\\c"},
        {"/a/b/../c", "", "/a/c"},           {"/a/../../c", "", "/../c"},        {"a/../c", "", "a/../c"},
    };
    for (const TwoTexts& c : cases)
        EXPECT_EQ(NormalizePath(c.first), c.expected) << c.first;
}

TEST(PathJoinTest, PrefixExchangeNeedsAWholeFolderName)
{
    // The leading folder is swapped only when it matches whole folder names, ignoring case for
    // Windows paths; a trailing separator on the old or new prefix makes no difference.
    EXPECT_EQ(RebasePath("C:\\Data\\x\\y.txt", "c:\\data", "D:\\Backup"), "D:\\Backup\\x\\y.txt");
    EXPECT_EQ(RebasePath("C:\\Data\\x\\y.txt", "c:\\data\\", "D:\\Backup\\"), "D:\\Backup\\x\\y.txt");
    EXPECT_EQ(RebasePath("C:\\Data\\x\\y.txt", "C:\\Other", "D:\\Backup"), "C:\\Data\\x\\y.txt");
    // 'C:\\Data' is a text prefix of 'C:\\Database' but not a folder prefix, so the path is
    // returned unchanged.
    EXPECT_EQ(RebasePath("C:\\Database\\x", "C:\\Data", "D:\\B"), "C:\\Database\\x");
    // The doubled separator after the matched prefix does not carry into the result.
    EXPECT_EQ(RebasePath("C:\\Data\\\\x", "C:\\Data", "\\\\srv\\b"), "\\\\srv\\b\\x");
    EXPECT_EQ(RebasePath("/data/x/y", "/data", "/backup"), "/backup/x/y");
    EXPECT_EQ(RebasePath("/Data/x", "/data", "/backup"), "/Data/x");  // POSIX names keep their case
    // A bare drive is accepted as the new prefix, and the separator is added after it.
    EXPECT_EQ(ReplaceFolderPrefix("C:\\Data\\x", "c:\\data", "E:"), "E:\\x");

    // StripFolderPrefix returns what follows the folder, or the whole path when the folder does
    // not contain it, as with another drive or a longer folder name.
    EXPECT_EQ(StripFolderPrefix("C:\\Data\\In\\a.csv", "c:\\data"), "In\\a.csv");
    EXPECT_EQ(StripFolderPrefix("C:\\Data\\In\\a.csv", "D:\\"), "C:\\Data\\In\\a.csv");
    EXPECT_EQ(StripFolderPrefix("C:\\Database\\a.csv", "C:\\Data"), "C:\\Database\\a.csv");
    EXPECT_EQ(StripFolderPrefix("/home/u//x", "/home/u"), "x");
}

TEST(PathJoinTest, PathFromDriveRoot)
{
    // Only a drive followed directly by a name gets a backslash inserted; rooted, relative and
    // POSIX paths come back unchanged.
    EXPECT_EQ(PathFromDriveRoot("C:a\\b"), "C:\\a\\b");
    EXPECT_EQ(PathFromDriveRoot("C:\\a\\b"), "C:\\a\\b");
    EXPECT_EQ(PathFromDriveRoot("a\\b"), "a\\b");
    EXPECT_EQ(PathFromDriveRoot("/a/b"), "/a/b");
}
}  // namespace
