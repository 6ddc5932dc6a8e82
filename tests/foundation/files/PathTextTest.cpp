/*
 * Checks the text-level path helpers: detecting Windows or POSIX style from the text, splitting a
 * path into drive, folder, title and extension, comparing and replacing extensions, and turning
 * free text into a file title. Most tests are tables whose failing row is printed with its input.
 * Several helpers cover overlapping ground, and the cases show where they differ, such as whether
 * a name that is only an extension counts as a title or as an extension.
 */
#include <gtest/gtest.h>

#include "foundation/files/PathText.h"

namespace
{
TEST(PathTextTest, StyleIsReadFromTheText)
{
    // A drive colon, a leading double backslash or a backslash in a relative name marks Windows
    // style; a leading slash wins over a later backslash, and a digit before the colon is not a
    // drive, so both '1:x' and empty text fall to POSIX.
    const struct
    {
        const char* text;
        PathStyle style;
    } cases[] = {
        {"c:", PathStyle::windows},       {"\\\\PC1\\x", PathStyle::windows}, {"Daten\\in.csv", PathStyle::windows},
        {"/home/u\\x", PathStyle::posix}, {"a/b", PathStyle::posix},          {"", PathStyle::posix},
        {"1:x", PathStyle::posix},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DetectPathStyle(c.text), c.style) << c.text;
}

TEST(PathTextTest, SplitPathInBothStyles)
{
    // The folder keeps its separators as written, so mixed slashes survive; only the last dot of
    // the name splits off the extension, dots in the folder are ignored, and in POSIX style
    // 'c:\\x' is a single title with no drive.
    const struct
    {
        const char* path;
        PathStyle style;
        const char* drive;
        const char* folder;
        const char* title;
        const char* extension;
    } cases[] = {
        {"C:\\a\\b.c.txt", PathStyle::windows, "C:", "\\a\\", "b.c", ".txt"},
        {"C:/a\\b", PathStyle::windows, "C:", "/a\\", "b", ""},
        {"\\\\PC1\\S\\x.csv", PathStyle::windows, "", "\\\\PC1\\S\\", "x", ".csv"},
        {"c:x.csv", PathStyle::windows, "c:", "", "x", ".csv"},
        {"/home/u/.bashrc", PathStyle::posix, "", "/home/u/", "", ".bashrc"},
        {"/a.b/c", PathStyle::posix, "", "/a.b/", "c", ""},
        {"c:\\x", PathStyle::posix, "", "", "c:\\x", ""},
    };
    for (const auto& c : cases)
    {
        CString drive, folder, title, extension;
        SplitPath(c.path, &drive, &folder, &title, &extension, c.style);
        EXPECT_EQ(drive, c.drive) << c.path;
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(title, c.title) << c.path;
        EXPECT_EQ(extension, c.extension) << c.path;
    }
}

TEST(PathTextTest, NameThatIsOnlyAnExtensionIsATitleInTheFileParts)
{
    CString drive, folder, name, extension;
    // Unlike SplitPath, which gives '.bashrc' as an extension with an empty title, SplitPathParts
    // treats '.txt' as the title with no extension.
    SplitPathParts(".txt", drive, folder, name, extension);
    EXPECT_EQ(name, ".txt");
    EXPECT_EQ(extension, "");
    EXPECT_EQ(GetFileBaseName("/x/.txt"), ".txt");
    // GetExtensionOfPath still reports the dot-file name as an extension, so the two getters
    // overlap here.
    EXPECT_EQ(GetExtensionOfPath("/x/.txt"), ".txt");
    EXPECT_EQ(GetFileExtension("C:\\a\\b.TXT"), ".TXT");
    EXPECT_EQ(GetFileFolder("C:\\a\\b.TXT"), "C:\\a\\");
    EXPECT_EQ(GetFileNameWithExtension("/a/b.tar.gz"), "b.tar.gz");
    // The drive letter comes back upper-cased.
    EXPECT_EQ(GetDriveOfPath("c:\\x"), "C:");
    EXPECT_EQ(GetNameOfPath("C:\\a\\b.txt"), "b.txt");
    EXPECT_EQ(GetNameOfPath("b.txt"), "b.txt");
    // A path that ends in a separator has an empty name.
    EXPECT_EQ(GetNameOfPath("/a/"), "");
}

TEST(PathTextTest, ExtensionsCompareWithoutDotsAndCase)
{
    // The comparison ignores a leading dot on the wanted extension and ignores case, including
    // letters outside ASCII; a dot-file has no extension here, so '/a/.txt' does not match 'txt'.
    EXPECT_TRUE(HasExtension("C:\\a\\b.TXT", ".txt"));
    EXPECT_TRUE(HasExtension("C:\\a\\b.txt", "txt"));
    EXPECT_TRUE(HasFileExtension("C:\\a\\b.TXT", ".Txt"));
    EXPECT_TRUE(HasFileExtension("/a/Größe.ÄBC", "äbc"));
    EXPECT_FALSE(HasFileExtension("/a/b.txt", "csv"));
    EXPECT_FALSE(HasFileExtension("/a/.txt", "txt"));
}

TEST(PathTextTest, ReplacingParts)
{
    // ChangeExtensionOfPath takes the new extension with its dot, and an empty extension removes
    // the old one.
    EXPECT_EQ(ChangeExtensionOfPath("C:\\a\\b.txt", ".csv"), "C:\\a\\b.csv");
    EXPECT_EQ(ChangeExtensionOfPath("C:\\a\\b.txt", ""), "C:\\a\\b");
    // ChangeExtension drops dots inside the new extension, so 'c.s.v' becomes '.csv', while
    // ChangeExtensionKeepDots keeps them; both add a missing leading dot, and a dot-file gets the
    // extension appended rather than replaced.
    EXPECT_EQ(ChangeExtension("C:\\a\\b.txt", ".c.s.v"), "C:\\a\\b.csv");
    EXPECT_EQ(ChangeExtension("/a/.profile", "bak"), "/a/.profile.bak");
    EXPECT_EQ(ChangeExtensionKeepDots("/a/b.txt", "tar.gz"), "/a/b.tar.gz");
    EXPECT_EQ(ReplaceTitleOfPath("C:\\a\\b.txt", "c"), "C:\\a\\c.txt");
    // A folder lacking a trailing separator gets one, and an empty folder leaves the bare name.
    EXPECT_EQ(ChangeFolderOfPath("C:\\a\\b.txt", "D:\\x"), "D:\\x\\b.txt");
    EXPECT_EQ(ChangeFolderOfPath("/a/b.txt", "/x/"), "/x/b.txt");
    EXPECT_EQ(ChangeFolderOfPath("/a/b.txt", ""), "b.txt");

    // Appending twice still gives one backslash, and a POSIX path gets '/' instead.
    CString windows("C:\\a");
    AppendBackslash(windows);
    AppendBackslash(windows);
    EXPECT_EQ(windows, "C:\\a\\");
    CString posix("/a");
    AppendBackslash(posix);
    EXPECT_EQ(posix, "/a/");
}

TEST(PathTextTest, SanitizeFileNameMakesATitle)
{
    const struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {" Bericht 3.1 ", "Bericht_3_1"},
        {"Größe", "Groesse"},
        {"\t a/b\\c:d*e?\"f@g²h°\r\n", "a_b_c_d_e__f_g_h_"},
        {"Ça élève à Übel", "Ca_eleve_a_Uebel"},
        {"日本.txt", "日本_txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SanitizeFileName(c.text), c.expected) << c.text;
}
}  // namespace
