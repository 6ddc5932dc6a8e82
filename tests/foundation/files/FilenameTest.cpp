/*
 * Checks CFilename, a file path that splits into folder, title and extension. Besides reading and
 * rewriting those parts, it copies, renames, creates its folder, reads and writes text in the
 * default code page, searches PATH and removes files. When a file cannot be removed because
 * another handle holds it, the removal goes to a CJobRemoveFile queued in the shared theJobList.
 * That job repeats on each Run until the file is free and its not-before time has passed. Tests
 * that add jobs take them out again by name, so the list is back at its earlier count.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "foundation/files/Filename.h"
#include "foundation/runtime/JobList.h"
#include "foundation/runtime/JobRemoveFile.h"
#include "foundation/runtime/MessagePump.h"
#include "platform/File.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace
{
TEST(FilenameTest, NameParts)
{
    CFilename windows("c:\\data\\Data.CSV");
    EXPECT_EQ(windows.GetFolder(), "c:\\data\\");
    EXPECT_EQ(windows.GetDirectory().GetName(), "data");
    EXPECT_EQ(windows.GetTitle(), "Data");
    // The extension comes back lower-cased and with its dot, while GetNameWithExtension keeps the
    // original case. HasExtension takes the extension without a dot and ignores case.
    EXPECT_EQ(windows.GetExtension(), ".csv");
    EXPECT_EQ(windows.GetNameWithExtension(), "Data.CSV");
    EXPECT_TRUE(windows.HasExtension("csv"));

    CFilename posix("/home/u/.txt");
    // A name that starts with its only dot is all title and has no extension.
    EXPECT_EQ(posix.GetTitle(), ".txt");
    EXPECT_EQ(posix.GetExtension(), "");
    EXPECT_EQ(CFilename("README").GetExtension(), "");
    EXPECT_EQ(CFilename("README").GetFolder(), "");
    // The folder and the relative name are joined and resolved: /home/u plus ..\x.csv gives
    // /home/x.csv, with the backslash taken as a separator.
    EXPECT_EQ(CFilename(CDirectory("/home/u"), "..\\x.csv"), "/home/x.csv");
}

TEST(FilenameTest, ChangingParts)
{
    CFilename name("C:\\a\\b\\Report.TXT");
    // The extension is kept but lower-cased, so TXT becomes txt.
    name.SetTitle("Summary");
    EXPECT_EQ(name, "C:\\a\\b\\Summary.txt");
    // The new folder is normalized before use, so x\.. disappears.
    name.SetFolder("D:\\x\\..\\y");
    EXPECT_EQ(name, "D:\\y\\Summary.txt");
    name.ChangeExtension("csv");
    EXPECT_EQ(name, "D:\\y\\Summary.csv");
    // The prefix d:\Y matches D:\y regardless of case.
    name.ReplacePrefix("d:\\Y", "E:\\z");
    EXPECT_EQ(name, "E:\\z\\Summary.csv");
    // Backslashes in the name follow the folder's slash style. A name that carries its own drive
    // ignores the folder.
    name.SetFolderAndName("/out", "sub\\x.csv");
    EXPECT_EQ(name, "/out/sub/x.csv");
    name.SetFolderAndName("/out", "c:\\abs.csv");
    EXPECT_EQ(name, "c:\\abs.csv");
}

TEST(FilenameTest, WritabilityAndAge)
{
    qvtest::TempDir dir;
    CFilename a(qvtest::PathString(dir / "a.txt"));
    CFilename b(qvtest::PathString(dir / "b.txt"));
    // A missing file cannot be opened for writing, and a missing file is not newer than another
    // missing one.
    EXPECT_FALSE(a.CanOpenForWrite());
    EXPECT_FALSE(a.IsNewerThan(b));
    qvtest::PutFile(dir / "a.txt", "a");
    EXPECT_TRUE(a.CanOpenForWrite());
    // Once a exists, it counts as newer than the still missing b.
    EXPECT_TRUE(a.IsNewerThan(b));

    qvtest::PutFile(dir / "b.txt", "b");
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(dir / "a.txt", now - std::chrono::hours(1));
    fs::last_write_time(dir / "b.txt", now - std::chrono::hours(2));
    EXPECT_TRUE(a.IsNewerThan(b));
    EXPECT_FALSE(b.IsNewerThan(a));
    // Equal times do not count as newer, so a file is never newer than itself.
    EXPECT_FALSE(a.IsNewerThan(a));

    {
        // A reader that denies writers blocks CanOpenForWrite until its scope ends and the handle
        // closes.
        CFile holder;
        ASSERT_TRUE(holder.Open(a, CFile::modeRead | CFile::shareDenyWrite));
        EXPECT_FALSE(a.CanOpenForWrite());
    }
    EXPECT_TRUE(a.CanOpenForWrite());
    ASSERT_EQ(::chmod(a.c_str(), 0444), 0);
    EXPECT_FALSE(a.CanOpenForWrite());
    // A folder is not a file that can be opened for writing.
    EXPECT_FALSE(CFilename(qvtest::PathString(dir.Path())).CanOpenForWrite());
}

TEST(FilenameTest, CopyToWithModeOneCopiesOnlyWhenNewer)
{
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "src.txt", "new");
    qvtest::PutFile(dir / "dst.txt", "old");
    const auto now = fs::file_time_type::clock::now();
    fs::last_write_time(dir / "src.txt", now - std::chrono::hours(2));
    CFilename source(qvtest::PathString(dir / "src.txt"));
    CFilename target(qvtest::PathString(dir / "dst.txt"));
    // Mode 1 copies only when the source is newer. The source was made two hours old, so the
    // target keeps "old". Mode 0 copies regardless and overwrites in place.
    EXPECT_TRUE(source.CopyTo(target, 1));
    EXPECT_EQ(qvtest::ReadFile(dir / "dst.txt"), "old");
    EXPECT_TRUE(target.CopyFrom(source, 0));
    EXPECT_EQ(qvtest::ReadFile(dir / "dst.txt"), "new");
    EXPECT_FALSE(fs::exists(dir / "Copy of dst.txt"));
}

TEST(FilenameTest, RenameMoveAndFolders)
{
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "a.txt", "A");
    CFilename name(qvtest::PathString(dir / "a.txt"));
    // On success the object takes the new name. The failed rename below leaves its name as it was.
    EXPECT_TRUE(name.RenameTo(CFilename(qvtest::PathString(dir / "b.txt"))));
    EXPECT_EQ(name, qvtest::PathString(dir / "b.txt"));
    EXPECT_FALSE(name.RenameTo(CFilename(qvtest::PathString(dir / "missing" / "c.txt"))));
    EXPECT_EQ(name, qvtest::PathString(dir / "b.txt"));  // still names the file that is there

    // A missing source fails. Otherwise the content arrives and the source is gone.
    EXPECT_FALSE(MoveFileOrCopy(qvtest::PathString(dir / "missing.txt"), qvtest::PathString(dir / "x.txt")));
    EXPECT_TRUE(MoveFileOrCopy(qvtest::PathString(dir / "b.txt"), qvtest::PathString(dir / "c.txt")));
    EXPECT_EQ(qvtest::ReadFile(dir / "c.txt"), "A");
    EXPECT_FALSE(fs::exists(dir / "b.txt"));

    CFilename deep(qvtest::PathString(dir / "x" / "y" / "Makefile"));
    // Makefile has no dot, yet only x/y is made, because the last name is taken as the file.
    EXPECT_TRUE(deep.CreateFolder());
    EXPECT_TRUE(fs::is_directory(dir / "x" / "y"));
    EXPECT_FALSE(fs::exists(dir / "x" / "y" / "Makefile"));
}

TEST(FilenameTest, TextRoundTripAndTempName)
{
    qvtest::TempDir dir;
    // TMPDIR points at the temporary folder, so the temp file is created there and goes away with
    // it.
    qvtest::ScopedEnv tmp("TMPDIR", dir.Path().c_str());
    CFilename name;
    name.MakeTempName("csv");
    ASSERT_TRUE(name.Exists());
    EXPECT_EQ(name.GetExtension(), ".csv");
    ASSERT_TRUE(name.WriteText("a;b\nc;d"));
    CString text = "old";
    ASSERT_TRUE(name.ReadText(text, 65001));
    // Reading turns the bare "\n" into "\r\n" and adds a final "\r\n".
    EXPECT_EQ(text, "a;b\r\nc;d\r\n");
}

TEST(FilenameTest, WrittenTextReadsBackInTheDefaultCodePage)
{
    qvtest::TempDir dir;
    // Rows give the text to write, the exact bytes the file must hold and the text that reading
    // with code page 0 must return.
    const struct Case
    {
        const char* text;
        const char* bytes;  // as the file holds them
        const char* readBack;
    } cases[] = {
        {"Grüße aus Köln\nÄÖÜ äöü ß",
         "Gr\xFC\xDF"
         "e aus K\xF6ln\r\n\xC4\xD6\xDC \xE4\xF6\xFC \xDF",
         "Grüße aus Köln\r\nÄÖÜ äöü ß\r\n"},
        {"12,50 € – „Zitat“", "12,50 \x80 \x96 \x84Zitat\x93", "12,50 € – „Zitat“\r\n"},
        {"a;b\r\nc;d", "a;b\r\nc;d", "a;b\r\nc;d\r\n"},
    };
    // Every row rewrites the same file, so each check sees only that row's bytes.
    for (const Case& c : cases)
    {
        CFilename name(qvtest::PathString(dir / "text.csv"));
        ASSERT_TRUE(name.WriteText(c.text)) << c.text;
        EXPECT_EQ(qvtest::ReadFile(dir / "text.csv"), c.bytes) << c.text;
        CString text = "old";
        ASSERT_TRUE(name.ReadText(text, 0)) << c.text;
        EXPECT_EQ(text, c.readBack) << c.text;
    }
}

TEST(FilenameTest, TextTheDefaultCodePageCannotHoldIsNotWritten)
{
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "old.txt", "bleibt");
    // Polish letters, an arrow, a character beyond the basic plane and a byte that is no UTF-8.
    for (const char* text : {"Łódź", "a → b", "\xF0\x9F\x98\x80", "ab\xFF"})
    {
        CFilename existing(qvtest::PathString(dir / "old.txt"));
        // If the default code page cannot hold the text, WriteText fails before anything is
        // written: the existing file keeps "bleibt" and the new one is never created.
        EXPECT_FALSE(existing.WriteText(text)) << text;
        EXPECT_EQ(qvtest::ReadFile(dir / "old.txt"), "bleibt") << text;
        CFilename fresh(qvtest::PathString(dir / "new.txt"));
        EXPECT_FALSE(fresh.WriteText(text)) << text;
        EXPECT_FALSE(fs::exists(dir / "new.txt")) << text;
    }
}

TEST(FilenameTest, FindInPath)
{
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "bin2" / "tool", "#!/bin/sh\n");
    qvtest::PutFile(dir / "here" / "local", "x");
    // bin1 does not exist, and the empty entry between the two colons is searched as the current
    // folder, as the "./local" result shows.
    std::string path = (dir / "bin1").string() + "::" + (dir / "bin2").string();
    qvtest::ScopedEnv env("PATH", path.c_str());
    fs::path previous = fs::current_path();
    fs::current_path(dir / "here");

    // The starting value shows that a failed search leaves the name unchanged.
    CFilename found("unchanged");
    EXPECT_TRUE(found.FindInPath("tool"));
    EXPECT_EQ(found, qvtest::PathString(dir / "bin2" / "tool"));
    EXPECT_TRUE(found.FindInPath("local"));
    EXPECT_EQ(found, "./local");
    found = "unchanged";
    EXPECT_FALSE(found.FindInPath("nothing"));
    EXPECT_EQ(found, "unchanged");
    // EXPECT failures do not return early, so the old working folder is always restored.
    fs::current_path(previous);
}

TEST(FilenameTest, RemovalNowOrByTheJob)
{
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "free.txt", "x");
    // With the file free, Remove deletes it at once.
    CFilename(qvtest::PathString(dir / "free.txt")).Remove(0);
    EXPECT_FALSE(fs::exists(dir / "free.txt"));

    qvtest::PutFile(dir / "held.txt", "x");
    CFilename held(qvtest::PathString(dir / "held.txt"));
    // theJobList is shared, so the count is compared with its value before the test.
    const int before = theJobList.GetCount();
    {
        CFile holder;
        ASSERT_TRUE(holder.Open(held, CFile::modeRead | CFile::shareDenyWrite));
        // The held file is not deleted. Instead, exactly one removal job is queued.
        held.Remove(0);
        EXPECT_TRUE(fs::exists(dir / "held.txt"));
        EXPECT_EQ(theJobList.GetCount(), before + 1);

        // The job meets the file still held: it comes back later.
        CJobRemoveFile job(held);
        job.Run();
        EXPECT_TRUE(job.GetRepeat());
        EXPECT_TRUE(fs::exists(dir / "held.txt"));
    }
    // Taking the job out by name brings the shared list back to the count it had before.
    theJobList.RemoveJob("JobRemoveFile");

    // Not before its time, even with the file free.
    CJobRemoveFile early(held);
    // The not-before time lies 5000 milliseconds after the current tick count.
    early.SetNotBefore(GetTickCount64() + 5000);
    early.Run();
    EXPECT_TRUE(early.GetRepeat());
    EXPECT_TRUE(fs::exists(dir / "held.txt"));

    // Once free and due, the file goes and the job ends.
    early.SetNotBefore(0);
    early.Run();
    EXPECT_FALSE(early.GetRepeat());
    EXPECT_TRUE(early.IsDone());
    EXPECT_FALSE(fs::exists(dir / "held.txt"));

    // A job for a file that is already gone ends at once and does not repeat.
    CJobRemoveFile gone(held);
    gone.Run();
    EXPECT_FALSE(gone.GetRepeat());
    EXPECT_TRUE(gone.IsDone());
}

TEST(FilenameTest, RemoveLaterQueuesOneJobPerFile)
{
    const int before = theJobList.GetCount();
    // Each call queues one job, even for a path that does not exist. Each RemoveJob call takes out
    // one job.
    RemoveFileLater(CFilename("/nonexistent/a"), 5000);
    RemoveFileLater(CFilename("/nonexistent/b"), 5000);
    EXPECT_EQ(theJobList.GetCount(), before + 2);
    theJobList.RemoveJob("JobRemoveFile");
    theJobList.RemoveJob("JobRemoveFile");
    EXPECT_EQ(theJobList.GetCount(), before);
}
}  // namespace
