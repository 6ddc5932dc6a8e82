/*
 * Checks the free functions that classify a path, read a file's times and length, create the
 * folders a path needs, and read or write a whole text file. Each test works in its own temporary
 * folder. When a folder or a missing name is asked for file data, the result is a null time or a
 * length of zero, not an error. The code page passed to ReadFileText decides how bytes become
 * text, and the text that comes back has "\r\n" line ends.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>

#include <filesystem>

#include "foundation/files/FileInfo.h"
#include "platform/File.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace
{
TEST(FileInfoTest, KindsAndReadability)
{
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "f.txt", "12345");
    EXPECT_EQ(GetPathKind(qvtest::PathString(dir / "f.txt")), kPathFile);
    EXPECT_EQ(GetPathKind(qvtest::PathString(dir.Path())), kPathFolder);
    EXPECT_EQ(GetPathKind(qvtest::PathString(dir / "missing")), kPathMissing);
    // A name below a regular file cannot exist, so it counts as missing.
    EXPECT_EQ(GetPathKind(qvtest::PathString(dir / "f.txt" / "below")), kPathMissing);
    // An empty path is classified as missing, too.
    EXPECT_EQ(GetPathKind(""), kPathMissing);

    EXPECT_TRUE(IsFileReadable(qvtest::PathString(dir / "f.txt")));
    // A folder is never a readable file, even though it exists.
    EXPECT_FALSE(IsFileReadable(qvtest::PathString(dir.Path())));
    EXPECT_FALSE(IsFileReadable(qvtest::PathString(dir / "missing")));

    // A file of this program opened with reading denied is not readable for the others.
    CFile holder;
    ASSERT_TRUE(holder.Open(qvtest::PathString(dir / "f.txt"), CFile::modeReadWrite | CFile::shareExclusive));
    EXPECT_FALSE(IsFileReadable(qvtest::PathString(dir / "f.txt")));
    holder.Close();

    // A named pipe exists on disk but is no regular file.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    EXPECT_FALSE(IsFileReadable(qvtest::PathString(dir / "pipe")));  // returns at once instead of waiting for a writer
}

TEST(FileInfoTest, TimesAndLength)
{
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "f.txt", "12345");
    // 2021-03-04 05:06:07 UTC, a time no clock of this machine gives by chance.
    struct timeval times[2] = {{1614834367, 0}, {1614834367, 0}};
    ASSERT_EQ(::utimes((dir / "f.txt").c_str(), times), 0);
    COleDateTime modified = GetFileModificationTime(qvtest::PathString(dir / "f.txt"));
    EXPECT_EQ(modified.GetStatus(), COleDateTime::valid);
    // The times come back in local time, so the expected value converts the same seconds with
    // FromLocalTime instead of a fixed calendar value.
    EXPECT_EQ(modified, COleDateTime::FromLocalTime(1614834367));
    EXPECT_EQ(GetFileAccessTime(qvtest::PathString(dir / "f.txt")), COleDateTime::FromLocalTime(1614834367));
    // Only validity is checked here, because utimes sets no creation time to compare with.
    EXPECT_EQ(GetFileCreationTime(qvtest::PathString(dir / "f.txt")).GetStatus(), COleDateTime::valid);
    EXPECT_EQ(GetFileLength(qvtest::PathString(dir / "f.txt")), 5);

    for (const fs::path& notAFile : {dir.Path(), dir / "missing"})
    {
        COleDateTime none = GetFileModificationTime(qvtest::PathString(notAFile));
        EXPECT_EQ(none.GetStatus(), COleDateTime::null);
        // A null result also carries zero as its value, not some leftover time.
        EXPECT_EQ(none.m_dt, 0.0);
        EXPECT_EQ(GetFileCreationTime(qvtest::PathString(notAFile)).GetStatus(), COleDateTime::null);
        EXPECT_EQ(GetFileLength(qvtest::PathString(notAFile)), 0);
    }
}

TEST(FileInfoTest, MakeFolderPathTakesADottedLastNameAsAFile)
{
    qvtest::TempDir dir;
    const struct
    {
        const char* path;
        BOOL isFolder;
        const char* created;     // relative to the temporary folder
        const char* notCreated;  // nullptr when nothing is to be checked
    } cases[] = {
        {"a/b.txt", FALSE, "a", "a/b.txt"},
        {"c/d", FALSE, "c/d", nullptr},
        {"e.x/f/", FALSE, "e.x/f", nullptr},
        {"g/h.i", TRUE, "g/h.i", nullptr},
        {"j/k/l/m.csv", FALSE, "j/k/l", "j/k/l/m.csv"},
    };
    for (const auto& c : cases)
    {
        // With FALSE, a last name that contains a dot is taken as a file and only its parent is
        // made, so a/b.txt makes just a. Since d in c/d has no dot, it becomes a folder, and a
        // trailing separator as in e.x/f/ also makes the last name a folder. With TRUE, g/h.i is
        // made as a whole.
        EXPECT_TRUE(MakeFolderPath(qvtest::PathString(dir / c.path), c.isFolder)) << c.path;
        EXPECT_TRUE(fs::is_directory(dir / c.created)) << c.path;
        if (c.notCreated)
        {
            EXPECT_FALSE(fs::exists(dir / c.notCreated)) << c.path;
        }
    }
}

TEST(FileInfoTest, FolderCreationReportsFailure)
{
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "file", "x");
    // A file in the way makes creation fail, and so do the drive and network paths below.
    EXPECT_FALSE(MakeFolderPath(qvtest::PathString(dir / "file" / "sub"), TRUE));
    EXPECT_FALSE(CreateFolderPath("C:\\t\\a", TRUE));
    EXPECT_FALSE(MakeFolderPath("\\\\PC1\\S\\x", TRUE));

    // A relative Windows path is made with real separators; MakeFolderPath keeps backslashes as characters.
    fs::path previous = fs::current_path();
    // Relative names now resolve inside the temporary folder. EXPECT failures do not return early,
    // so the old folder is always restored.
    fs::current_path(dir.Path());
    EXPECT_TRUE(CreateFolderPath("w\\x\\y.txt", FALSE));
    EXPECT_TRUE(MakeFolderPath("p\\q", TRUE));
    fs::current_path(previous);
    EXPECT_TRUE(fs::is_directory(dir / "w" / "x"));
    EXPECT_FALSE(fs::exists(dir / "w" / "x" / "y.txt"));
    // MakeFolderPath has made a single folder whose name contains a backslash.
    EXPECT_TRUE(fs::is_directory(dir / "p\\q"));

    CString file = qvtest::PathString(dir / "n" / "o" / "out.csv");
    EXPECT_EQ(EnsureFolderOfFile(file), file);
    EXPECT_TRUE(fs::is_directory(dir / "n" / "o"));
}

TEST(FileInfoTest, WholeTextRoundTrip)
{
    qvtest::TempDir dir;
    const CString path = qvtest::PathString(dir / "t.txt");
    // The text mixes a bare "\n" with "\r\n". On disk both end up as "\r\n": the bare one is
    // expanded and the existing pair is not doubled.
    ASSERT_TRUE(WriteFileText(path, "eins\nzwei\r\ndrei Größe"));
    EXPECT_EQ(qvtest::ReadFile(dir / "t.txt"),
              "eins\r\nzwei\r\ndrei Gr\xC3\xB6\xC3\x9F"
              "e");

    // Starting from "old" shows that reading replaces the string and does not append to it.
    CString text = "old";
    // The file holds UTF-8 bytes; read as UTF-8 they come back as written, each line with "\r\n".
    ASSERT_TRUE(ReadFileText(path, text, 65001));
    // A final "\r\n" is added after the last line, although the file ends without one.
    EXPECT_EQ(text, "eins\r\nzwei\r\ndrei Größe\r\n");

    qvtest::PutFile(dir / "w.txt", "\xE4\n");
    ASSERT_TRUE(ReadFileText(qvtest::PathString(dir / "w.txt"), text, 0));  // the default code page of files
    // With code page 0, the single byte on disk is converted from the default file code page and
    // comes back as the letter ä.
    EXPECT_EQ(text, "ä\r\n");

    text = "old";
    EXPECT_FALSE(ReadFileText(qvtest::PathString(dir / "missing.txt"), text, 0));
    // A failed read still clears the output string.
    EXPECT_EQ(text, "");
    EXPECT_FALSE(WriteFileText(qvtest::PathString(dir / "missing" / "x.txt"), "x"));
    // Writing into a missing folder fails and does not create that folder.
    EXPECT_FALSE(fs::exists(dir / "missing"));
}
}  // namespace
