/*
 * Checks how CDirectory handles Windows drive, network and POSIX folder strings: the last name,
 * the parent, the normalized form, the component list, the relative path between two folders and
 * creation on disk. Each table test builds a fresh CDirectory from each row and compares one
 * method's result, streaming the input so a failing row names itself. Only the last test touches
 * the disk, inside a temporary folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "foundation/files/Directory.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace
{

// One row of a table: the folder text to parse and the string the method under test must return
// for it.
struct FolderCase
{
    const char* folder;
    const char* expected;
};

TEST(DirectoryTest, NameKeepsDotsAndKnowsRoots)
{
    // The rows show that a trailing separator is ignored and a dot never starts an extension. A
    // bare root gives an empty name, while a drive written without a separator is its own name.
    const FolderCase cases[] = {
        {"x:\\Data\\Version1.2\\", "Version1.2"},
        {"x:\\Data\\Version1.2", "Version1.2"},
        {"x:\\", ""},
        {"x:", "x:"},
        {"x:\\a/b", "a/b"},  // a slash is an ordinary character in a Windows folder name
        {"\\\\PC1\\", "PC1"},
        {"/home/u.x/", "u.x"},
        {"/", ""},
        {"rel", "rel"},
    };
    for (const FolderCase& c : cases)
        EXPECT_EQ(CDirectory(c.folder).GetName(), c.expected) << c.folder;
}

TEST(DirectoryTest, ParentResolvesDotsInBothStyles)
{
    // Dots are resolved before the parent is taken. In the second row the three ".." climb out of
    // A, B and C and leave x:\M, whose parent is x:. A root or a single relative name has no
    // parent and gives "".
    const FolderCase cases[] = {
        {"x:\\Data\\Version1.2\\", "x:\\Data"},
        {"x:\\A\\B\\C\\..\\..\\..\\M", "x:"},
        {"x:\\A\\B\\C\\..\\..", "x:"},
        {"x:\\A\\.", "x:"},
        {"x:", ""},
        {"\\\\PC1\\S", "\\\\PC1"},
        {"..\\A", ".."},
        {"..\\..", ""},
        {"/home/u/", "/home"},
        {"/home", "/"},
        {"/", ""},
        {"a", ""},
        {"a/./b/../c", "a"},
    };
    for (const FolderCase& c : cases)
        EXPECT_EQ(CDirectory(c.folder).GetParent(), c.expected) << c.folder;
}

TEST(DirectoryTest, NormalizeKeepsLeadingStepsUpAndTheNetworkName)
{
    // A ".." that has nothing before it to cancel is kept: in "A\..\..\B" the first one removes A
    // and the second stays. At a drive or POSIX root a ".." has nothing to climb and is dropped,
    // so "/a/b/../../.." ends at "/".
    const FolderCase cases[] = {
        {"..\\..\\A\\.\\B\\", "..\\..\\A\\B"},
        {"A\\..\\..\\B", "..\\B"},
        {"\\\\PC1\\S\\..\\T", "\\\\PC1\\T"},
        {"x:\\..\\A", "x:\\A"},
        {"x:\\", "x:"},
        {"A\\..", ""},
        {"/a/b/../../..", "/"},
        {"../a/./b/", "../a/b"},
        {"/a//b", "/a/b"},
    };
    for (const FolderCase& c : cases)
        EXPECT_EQ(CDirectory(c.folder).Normalize(), c.expected) << c.folder;
}

TEST(DirectoryTest, ComponentsAreTheSameWithAndWithoutTrailingSeparator)
{
    // All three spellings name the same folder once dots are resolved. With TRUE the parts come
    // back upper-cased, as "X:" and "B.C" show, and the drive is the first of the three parts.
    for (const char* text : {"x:\\A\\b.c", "x:\\A\\b.c\\", "x:\\A\\.\\Z\\..\\b.c"})
    {
        CStringArray parts;
        CDirectory(text).GetComponents(parts, TRUE);
        ASSERT_EQ(parts.GetSize(), 3) << text;
        EXPECT_EQ(parts[0], "X:");
        EXPECT_EQ(parts[1], "A");
        EXPECT_EQ(parts[2], "B.C");
    }
    CStringArray parts;
    // With FALSE the case stays as written ("Lib"), and the POSIX root "/" counts as the first
    // part.
    CDirectory("/usr/Lib").GetComponents(parts, FALSE);
    ASSERT_EQ(parts.GetSize(), 3);
    EXPECT_EQ(parts[0], "/");
    EXPECT_EQ(parts[2], "Lib");
}

TEST(DirectoryTest, RelativePathInBothStyles)
{
    // Rows give a start folder, a goal and the path that leads from one to the other. In the first
    // row x:\Test matches X:\TEST regardless of case, the two levels A\D are climbed, and b\C
    // follows, giving ..\..\b\C. When nothing is shared, as between two network hosts or between
    // an absolute and a relative path, the goal comes back unchanged.
    const struct
    {
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {
        {"x:\\Test\\A\\D", "X:\\TEST\\b\\C", "..\\..\\b\\C"},
        {"x:\\Test", "x:\\Test\\B", "B"},
        {"x:\\Test\\", "x:\\Test", ""},
        {"x:\\A\\..\\Test", "x:\\Test\\B", "B"},
        {"\\\\PC1\\S", "\\\\PC2\\S", "\\\\PC2\\S"},
        {"/home/u/a", "/home/u/b/c", "../b/c"},
        {"/home/U", "/home/u", "../u"},  // POSIX names differ in case
        {"/home/u", "rel/x", "rel/x"},   // no common start
        {"a/b", "a/c", "../c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDirectory(c.from).GetRelativePath(c.to), c.expected) << c.from << " -> " << c.to;
}

TEST(DirectoryTest, WithoutBackslashRemovesOneSeparator)
{
    // Only one separator is removed per call, so a doubled one leaves one behind, and the root "/"
    // keeps its only separator.
    EXPECT_EQ(CDirectory("x:\\a\\\\").GetWithoutBackslash(), "x:\\a\\");
    EXPECT_EQ(CDirectory("/a/").GetWithoutBackslash(), "/a");
    EXPECT_EQ(CDirectory("/").GetWithoutBackslash(), "/");
    // Append resolves the "..", which takes away a, and it treats the backslash as a separator
    // even after a POSIX start.
    EXPECT_EQ(CDirectory("/a").Append("..\\b"), "/b");
    // With a trailing separator GetTitle gives "", while GetName in the first test gives
    // Version1.2 for the same text.
    EXPECT_EQ(CDirectory("x:\\Data\\Version1.2\\").GetTitle(), "");
}

TEST(DirectoryTest, CreateMakesTheWholeFolderAlsoWithADotInItsName)
{
    qvtest::TempDir dir;
    // Both levels are missing, one of them with a dot in its name, so Create has to make the whole
    // chain.
    CDirectory folder(CString((dir / "a.b" / "Version1.2").string()));
    EXPECT_FALSE(folder.Exists());
    EXPECT_TRUE(folder.Create());
    EXPECT_TRUE(fs::is_directory(dir / "a.b" / "Version1.2"));
    EXPECT_TRUE(CDirectory(folder + "/").Exists());
    // Creating a folder that is already there still counts as success.
    EXPECT_TRUE(folder.Create());  // existing already

    qvtest::PutFile(dir / "file", "x");
    // A path that runs through an ordinary file cannot be made, and the drive-letter path is
    // refused as well.
    EXPECT_FALSE(CDirectory(CString((dir / "file" / "sub").string())).Create());
    EXPECT_FALSE(CDirectory("x:\\Daten").Create());
}
}  // namespace
