/*
 * Checks the file wrapper's line-end handling in text and binary mode, its fgets-style buffer
 * reads, and position and length while bytes may still be buffered. It also covers replacing
 * writes. A file opened with modeCreate | modeWrite leaves the old content at the path until Close
 * or normal destruction. Its new content is dropped on an exception or Abort, and the replaced
 * file keeps its permissions and any symbolic link. Open reports access and path failures through
 * CFileException. Each test works in its own TempDir, where FileCount shows that only the target
 * file is left.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/StdioFile.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace
{
// Counts every entry in the folder; a count of 1 after a replacing write means no second file
// stays next to the target.
int FileCount(const qvtest::TempDir& dir)
{
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.Path()))
        ++count;
    return count;
}

TEST(StdioFileTest, TextModeTranslatesLineEndsBinaryModeDoesNot)
{
    qvtest::TempDir dir;
    const std::string text = (dir / "t.txt").string();
    {
        CStdioFile file(text.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString("a\nb\r\nc");
    }
    // Text mode writes each \n as \r\n even when a \r already stands before it, so "b\r\n" becomes
    // "b\r\r\n".
    EXPECT_EQ(qvtest::ReadFile(dir / "t.txt"), "a\r\nb\r\r\nc");

    const std::string binary = (dir / "b.txt").string();
    {
        CStdioFile file(binary.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.WriteString("a\nb\r\n");
    }
    EXPECT_EQ(qvtest::ReadFile(dir / "b.txt"), "a\nb\r\n");

    // Reading: text mode drops the carriage return of a line end only, binary mode keeps it.
    qvtest::WriteFile(dir / "r.txt", "one\r\ntwo\r\r\nthree\r");
    struct Case
    {
        UINT type;
        const char* lines[3];
    } cases[] = {{CFile::typeText, {"one", "two\r", "three\r"}}, {CFile::typeBinary, {"one\r", "two\r\r", "three\r"}}};
    for (const Case& c : cases)
    {
        // Each case opens the file anew, so both modes read from byte 0.
        CStdioFile file((dir / "r.txt").c_str(), CFile::modeRead | c.type);
        CString line;
        for (const char* expected : c.lines)
        {
            ASSERT_TRUE(file.ReadString(line));
            EXPECT_EQ(line, expected);
        }
        // Presetting the line shows that a read at end of file clears it instead of leaving the
        // previous text.
        line = "x";
        EXPECT_FALSE(file.ReadString(line));
        EXPECT_EQ(line, "");
    }
}

TEST(StdioFileTest, BufferFormReadsLikeFgets)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "r.txt", "abcdef\r\ng");
    CStdioFile file((dir / "r.txt").c_str(), CFile::modeRead);
    char buffer[5];
    // Opened without a type flag the file reads in text mode, as "ef\r\n" arriving as "ef\n"
    // shows; like fgets, a 5-byte buffer takes at most 4 bytes plus the terminator.
    ASSERT_NE(file.ReadString(buffer, 5), nullptr);
    EXPECT_STREQ(buffer, "abcd");
    ASSERT_NE(file.ReadString(buffer, 5), nullptr);
    EXPECT_STREQ(buffer, "ef\n");
    ASSERT_NE(file.ReadString(buffer, 5), nullptr);
    EXPECT_STREQ(buffer, "g");
    // At end of file the buffer form returns nullptr, as fgets does.
    EXPECT_EQ(file.ReadString(buffer, 5), nullptr);
}

TEST(StdioFileTest, PositionLengthAndSeekAccountForBufferedBytes)
{
    qvtest::TempDir dir;
    const std::string path = (dir / "p.txt").string();
    CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary);
    file.WriteString("line1\nline2\n");
    // Both position and length already count all 12 written bytes, whether or not they have
    // reached the file yet.
    EXPECT_EQ(file.GetPosition(), 12u);
    EXPECT_EQ(file.GetLength(), 12u);
    file.SeekToBegin();
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, "line1");
    // After reading "line1\n" the position is 6, not the end of what the read may have buffered,
    // so the next write lands at byte 6.
    EXPECT_EQ(file.GetPosition(), 6u);
    file.WriteString("LINE2\n");  // overwrites in place, after the bytes read so far
    file.Close();
    EXPECT_EQ(qvtest::ReadFile(path), "line1\nLINE2\n");
}

TEST(StdioFileTest, ReplacingWriteKeepsTheOldFileUntilClose)
{
    qvtest::TempDir dir;
    const fs::path path = dir / "out.csv";
    qvtest::WriteFile(path, "old");
    ::chmod(path.c_str(), 0640);

    CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
    file.WriteString("new content\n");
    file.Flush();
    // Even after Flush the path still holds the old content; the new bytes replace it only at
    // Close.
    EXPECT_EQ(qvtest::ReadFile(path), "old");
    // GetFilePath reports the requested path, not the place where the pending content is kept.
    EXPECT_EQ(file.GetFilePath(), CString(path.string()));
    file.Close();
    EXPECT_EQ(qvtest::ReadFile(path), "new content\r\n");
    // The new file keeps the 0640 mode that the old file had.
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(FileCount(dir), 1);
}

TEST(StdioFileTest, FailedOrAbortedWriteLeavesTheOldFile)
{
    qvtest::TempDir dir;
    const fs::path path = dir / "out.csv";
    qvtest::WriteFile(path, "old");

    try
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        file.WriteString("half");
        // The exception leaves the block through the destructor, which must discard the
        // half-written content.
        throw std::runtime_error("conversion failed");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(qvtest::ReadFile(path), "old");

    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        file.WriteString("half");
        // Abort discards the content as well, and the destructor that follows must not complete
        // the file.
        file.Abort();
    }
    EXPECT_EQ(qvtest::ReadFile(path), "old");
    EXPECT_EQ(FileCount(dir), 1);

    // Leaving the block normally completes the file, as closing does.
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        file.WriteString("done");
    }
    EXPECT_EQ(qvtest::ReadFile(path), "done");
}

TEST(StdioFileTest, ReplacingWriteRespectsReadOnlyFilesAndMissingFolders)
{
    qvtest::TempDir dir;
    const fs::path readOnly = dir / "ro.txt";
    qvtest::WriteFile(readOnly, "keep");
    ::chmod(readOnly.c_str(), 0444);
    CStdioFile file;
    CFileException error;
    if (::geteuid() != 0)  // root may write anything
    {
        // A read-only target fails in Open with accessDenied, before anything is written, and
        // keeps its text.
        EXPECT_FALSE(file.Open(readOnly.c_str(), CFile::modeCreate | CFile::modeWrite, &error));
        EXPECT_EQ(error.m_cause, CFileException::accessDenied);
        EXPECT_EQ(qvtest::ReadFile(readOnly), "keep");
    }

    const fs::path missing = dir / "no" / "x.txt";
    // A missing parent folder gives badPath, and the exception records the requested name.
    EXPECT_FALSE(file.Open(missing.c_str(), CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::badPath);
    EXPECT_EQ(error.m_strFileName, CString(missing.string()));
}

TEST(StdioFileTest, ReplacingWriteThroughASymbolicLinkKeepsTheLink)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "real.txt", "old");
    fs::create_symlink(dir / "real.txt", dir / "link.txt");
    {
        CStdioFile file((dir / "link.txt").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        file.WriteString("new");
    }
    // The write reaches the link's target, and the link itself is not replaced by a regular file.
    EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(qvtest::ReadFile(dir / "real.txt"), "new");
}
}  // namespace
