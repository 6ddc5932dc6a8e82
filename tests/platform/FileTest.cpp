/*
 * Checks CFile and CMemFile: open failures become CFileException causes that carry the file name,
 * and reading, writing, seeking and length changes give exact positions. Share modes decide
 * whether a second handle to the same file opens, and status queries, removal and renaming are
 * exercised. The in-memory file is checked for growth, seeking and handing over its bytes. The
 * FileFailure helper turns a thrown CFileException into its cause, so each expectation compares
 * plain numbers, with the file name fetched only when asked for.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/File.h"
#include "platform/MemFile.h"
#include "platform/UserInterface.h"
#include "support/TestSupport.h"

namespace
{

// The cause of the exception the call raises, or -1 when it raises none.
template <typename F>
int FileFailure(F&& call, CString* fileName = nullptr)
{
    try
    {
        call();
    }
    catch (const CFileException& e)
    {
        if (fileName)
            *fileName = e.m_strFileName;
        return e.m_cause;
    }
    return -1;
}
}  // namespace

TEST(CFile, OpenFailuresNameTheFile)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "plain.txt", "x");
    struct Case
    {
        std::string path;
        UINT flags;
        int cause;
    };
    // A path that runs through a regular file counts as badPath just like a missing folder.
    // Opening the folder itself for reading is accessDenied, and an empty path is badPath.
    const Case cases[] = {
        {(dir / "missing.txt").string(), CFile::modeRead, CFileException::fileNotFound},
        {(dir / "no-folder" / "new.txt").string(), CFile::modeCreate | CFile::modeWrite, CFileException::badPath},
        {(dir / "plain.txt" / "below.txt").string(), CFile::modeRead, CFileException::badPath},
        {dir.Path().string(), CFile::modeRead, CFileException::accessDenied},
        {"", CFile::modeRead, CFileException::badPath},
    };
    for (const Case& c : cases)
    {
        CFile file;
        CFileException error;
        EXPECT_FALSE(file.Open(c.path.c_str(), c.flags, &error)) << c.path;
        EXPECT_EQ(error.m_cause, c.cause) << c.path;
        EXPECT_EQ(error.m_strFileName, CString(c.path)) << c.path;
        EXPECT_FALSE(file.IsOpen());
        // The empty path is left out here, because finding an empty string in the text would prove
        // nothing.
        if (!c.path.empty())
        {
            EXPECT_NE(error.GetErrorText().Find(c.path.c_str()), -1) << error.GetErrorText().c_str();
        }
    }

    CString name;
    // The constructor form throws instead of returning FALSE, and the exception carries the full
    // path.
    EXPECT_EQ(FileFailure([&] { CFile file((dir / "missing.txt").c_str(), CFile::modeRead); }, &name),
              CFileException::fileNotFound);
    EXPECT_EQ(name, qvtest::PathString(dir / "missing.txt"));
    // The standard report shows the text in an error box.
    CScriptedUserInterface ui;
    // SetUserInterface returns the interface it replaces, which is put back right after so later
    // tests keep it.
    IUserInterface* before = SetUserInterface(&ui);
    CFileException(CFileException::fileNotFound, 2, "/tmp/a.csv").ReportError();
    SetUserInterface(before);
    ASSERT_EQ(ui.Requests().size(), 1u);
    EXPECT_EQ(ui.Requests()[0].text, "Die Datei /tmp/a.csv wurde nicht gefunden.");
    EXPECT_EQ(ui.Requests()[0].type, MB_OK | MB_ICONERROR);
}

TEST(CFile, ReadWriteSeekAndLength)
{
    qvtest::TempDir dir;
    CString path = qvtest::PathString(dir / "data.bin");
    CFile file;
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary));
    EXPECT_EQ(file.GetFilePath(), path);
    EXPECT_EQ(file.GetFileName(), "data.bin");
    file.Write("Hallo Welt", 10);
    EXPECT_EQ(file.GetLength(), 10u);
    EXPECT_EQ(file.GetPosition(), 10u);
    // On the 10-byte file, four before the end is offset 6.
    EXPECT_EQ(file.Seek(-4, CFile::end), 6u);
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 4u);  // fewer at the end
    EXPECT_EQ(std::string(buffer, 4), "Welt");
    EXPECT_EQ(file.Read(buffer, 1), 0u);
    // Truncates "Hallo Welt" to "Hallo", so the end is now at 5.
    file.SetLength(5);
    EXPECT_EQ(file.SeekToEnd(), 5u);
    // Ten back from 5 would be -5, which is refused as badSeek.
    EXPECT_EQ(FileFailure([&] { file.Seek(-10, CFile::current); }), CFileException::badSeek);
    file.Close();
    EXPECT_EQ(qvtest::ReadFile(dir / "data.bin"), "Hallo");

    // Creating truncates unless told not to.
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    file.SeekToEnd();
    file.Write("!", 1);
    file.Close();
    EXPECT_EQ(qvtest::ReadFile(dir / "data.bin"), "Hallo!");
    ASSERT_TRUE(file.Open(path, CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ(file.GetLength(), 0u);
    file.Close();

    // Using a file in a way it was not opened for, or after closing it.
    ASSERT_TRUE(file.Open(path, CFile::modeRead));
    CString name;
    // Writing to a file opened only for reading raises accessDenied, and the exception names the
    // file.
    EXPECT_EQ(FileFailure([&] { file.Write("x", 1); }, &name), CFileException::accessDenied);
    EXPECT_EQ(name, path);
    file.Close();
    // Once closed, reading raises invalidFile, while Abort on the closed file does not throw.
    EXPECT_EQ(FileFailure([&] { file.Read(buffer, 1); }), CFileException::invalidFile);
    EXPECT_NO_THROW(file.Abort());
}

TEST(CFile, ShareModesBetweenOpenFiles)
{
    qvtest::TempDir dir;
    std::string path = (dir / "shared.txt").string();
    struct Case
    {
        UINT first;
        UINT second;
        bool secondOpens;
    };
    const UINT read = CFile::modeRead, write = CFile::modeWrite;
    // Both directions count: the first handle's share flags limit what the second may do, and the
    // second's share flags must allow what the first is already doing.
    const Case cases[] = {
        {read | CFile::shareDenyNone, write | CFile::shareDenyNone, true},
        {read | CFile::shareDenyWrite, read | CFile::shareDenyNone, true},
        {read | CFile::shareDenyWrite, write | CFile::shareDenyNone, false},
        // The held project file: others may write but not read.
        {read | CFile::shareDenyRead, write | CFile::shareDenyNone, true},
        {read | CFile::shareDenyRead, read | CFile::shareDenyNone, false},
        {read | CFile::shareExclusive, read, false},
        // An open writer keeps out whoever wants to deny writing.
        {write, read | CFile::shareDenyWrite, false},
        {read, write | CFile::shareExclusive, false},
    };
    for (const Case& c : cases)
    {
        qvtest::WriteFile(path, "Inhalt");
        CFile first;
        ASSERT_TRUE(first.Open(path.c_str(), c.first));
        CFile second;
        CFileException error;
        EXPECT_EQ(second.Open(path.c_str(), c.second, &error) != FALSE, c.secondOpens)
            << std::hex << c.first << " then " << c.second;
        if (!c.secondOpens)
        {
            // Every refusal in these cases is reported as sharingViolation.
            EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
        }
        second.Close();
        first.Close();
        // Once the first file is closed, nothing stands in the way.
        EXPECT_TRUE(second.Open(path.c_str(), c.second));
    }

    // A refused create does not truncate the file it was refused.
    qvtest::WriteFile(path, "Inhalt");
    // The holder denies writing, so the create is refused and the content shows that the refusal
    // came before any truncation.
    CFile holder(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
    CFile writer;
    EXPECT_FALSE(writer.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ(qvtest::ReadFile(path), "Inhalt");
}

TEST(CFile, StatusRemoveAndRename)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "a.quorv", "12345");
    qvtest::WriteFile(dir / "a.xbak", "alt");

    CFileStatus status;
    // The directory bit is clear for the 5-byte file and set for the folder; a missing path
    // returns FALSE instead of throwing.
    ASSERT_TRUE(CFile::GetStatus((dir / "a.quorv").c_str(), status));
    EXPECT_EQ(status.m_size, 5u);
    EXPECT_GT(status.m_mtime, 0);
    EXPECT_EQ(status.m_attribute & CFile::directory, 0);
    ASSERT_TRUE(CFile::GetStatus(dir.Path().c_str(), status));
    EXPECT_NE(status.m_attribute & CFile::directory, 0);
    EXPECT_FALSE(CFile::GetStatus((dir / "missing").c_str(), status));

    // Renaming onto an existing file is refused and keeps both.
    EXPECT_EQ(FileFailure([&] { CFile::Rename((dir / "a.quorv").c_str(), (dir / "a.xbak").c_str()); }),
              CFileException::accessDenied);
    EXPECT_EQ(qvtest::ReadFile(dir / "a.xbak"), "alt");
    CFile::Remove((dir / "a.xbak").c_str());
    CFile::Rename((dir / "a.quorv").c_str(), (dir / "a.xbak").c_str());
    EXPECT_EQ(qvtest::ReadFile(dir / "a.xbak"), "12345");

    CString name;
    EXPECT_EQ(FileFailure([&] { CFile::Remove((dir / "a.quorv").c_str()); }, &name), CFileException::fileNotFound);
    EXPECT_EQ(name, qvtest::PathString(dir / "a.quorv"));
    // Removing a folder raises accessDenied rather than removing it.
    EXPECT_EQ(FileFailure([&] { CFile::Remove(dir.Path().c_str()); }), CFileException::accessDenied);
}

TEST(CMemFile, GrowsSeeksAndHandsOverItsBytes)
{
    CMemFile file(std::string_view("abc"));
    EXPECT_EQ(file.GetFilePath(), "");
    EXPECT_EQ(file.GetLength(), 3u);
    // Writing at offset 5 of "abc" fills the gap, giving "abc", two zero bytes and "z", six bytes
    // in all.
    file.Seek(5, CFile::begin);  // past the end: the gap reads as zeros
    file.Write("z", 1);
    EXPECT_EQ(file.GetView(), std::string_view("abc\0\0z", 6));
    file.SeekToBegin();
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 8), 6u);
    EXPECT_EQ(file.Read(buffer, 8), 0u);
    EXPECT_EQ(FileFailure([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
    // Adding the largest LONGLONG to the current position cannot be represented and raises
    // badSeek.
    EXPECT_EQ(FileFailure([&] { file.Seek(std::numeric_limits<LONGLONG>::max(), CFile::current); }),
              CFileException::badSeek);

    // Cutting the length to 2 also pulls the position back from 6 to 2.
    file.SetLength(2);
    EXPECT_EQ(file.GetPosition(), 2u);
    // Detach hands the bytes over and leaves an empty file; Attach resets the position to 0.
    std::vector<BYTE> bytes = file.Detach();
    EXPECT_EQ(bytes, (std::vector<BYTE>{'a', 'b'}));
    EXPECT_EQ(file.GetLength(), 0u);
    file.Attach({'x', 'y', 'z'});
    EXPECT_EQ(file.GetPosition(), 0u);
    EXPECT_EQ(file.Read(buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer, 2), "xy");
    // A memory file cannot be opened on a path, so Open returns FALSE.
    EXPECT_FALSE(file.Open("/tmp/whatever", CFile::modeRead));
}
