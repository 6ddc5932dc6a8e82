/*
 * Exercises CFileOperation, which copies, moves, renames, replaces and deletes files and folder
 * trees, and finds free "Copy of" names when a target already exists. Questions about read-only
 * files go through the process-wide user interface. ScriptedUi swaps that interface for a
 * CScriptedUserInterface, which answers from a queue and records each request. After a failure the
 * operation object keeps an error string and an error code for the test to read, and IsAborted
 * reports when a No or Cancel answer stopped a delete. Each test builds its own tree in a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "foundation/files/FileOperation.h"
#include "platform/UserInterface.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace
{
void MakeReadOnly(const fs::path& path)
{
    // Clears every write bit. A failing ASSERT here only leaves this helper; the calling test goes
    // on.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
}

// Installs a scripted user interface for the test's lifetime.
class ScriptedUi
{
public:
    // m_ui is declared before m_previous, so it exists before SetUserInterface receives its
    // address. The destructor puts the earlier interface back, so later tests do not see this
    // script.
    ScriptedUi() : m_previous(SetUserInterface(&m_ui)) {}
    ~ScriptedUi() { SetUserInterface(m_previous); }
    // These give the test direct access to the queue of answers and to the recorded requests.
    CScriptedUserInterface& operator*() { return m_ui; }
    CScriptedUserInterface* operator->() { return &m_ui; }

private:
    CScriptedUserInterface m_ui;
    IUserInterface* m_previous;
};

TEST(FileOperationTest, CopyNames)
{
    const struct
    {
        const char* path;
        const char* expected;
    } cases[] = {
        {"C:\\x\\Report.txt", "C:\\x\\Copy of Report.txt"},
        {"C:\\x\\Copy of Report.txt", "C:\\x\\Copy (1) of Report.txt"},
        {"C:\\x\\Copy (7) of Report.txt", "C:\\x\\Copy (8) of Report.txt"},
        {"/x/My Copy file.txt", "/x/Copy of My Copy file.txt"},
        {"/x/Copy (a) of b", "/x/Copy of Copy (a) of b"},
        {"/x/Copy (9999999999) of b", "/x/Copy of Copy (9999999999) of b"},
        {"/x/.txt", "/x/Copy of .txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileOperation::MakeCopyName(c.path), c.expected) << c.path;
    // The name is taken from the folder that comes before the wildcard pattern. At the root there
    // is none, so the result is "".
    EXPECT_EQ(CFileOperation::LastFolderName("/a/b/*.*"), "b");
    EXPECT_EQ(CFileOperation::LastFolderName("/*.*"), "");
}

TEST(FileOperationTest, CopyingAFileOntoAnExistingOneTakesCopyNames)
{
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "a.txt", "new");
    qvtest::PutFile(dir / "b.txt", "old");
    CFileOperation operation;
    // Without overwrite mode each copy onto b.txt lands under the next free copy name, and b.txt
    // keeps "old".
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(operation.Copy(qvtest::PathString(dir / "a.txt"), qvtest::PathString(dir / "b.txt")));
    EXPECT_EQ(qvtest::ReadFile(dir / "b.txt"), "old");
    EXPECT_EQ(qvtest::ReadFile(dir / "Copy of b.txt"), "new");
    EXPECT_EQ(qvtest::ReadFile(dir / "Copy (1) of b.txt"), "new");
    EXPECT_EQ(qvtest::ReadFile(dir / "Copy (2) of b.txt"), "new");

    // In overwrite mode the target is replaced in place, and no further copy name is used.
    operation.SetOverwriteMode(TRUE);
    ASSERT_TRUE(operation.Copy(qvtest::PathString(dir / "a.txt"), qvtest::PathString(dir / "b.txt")));
    EXPECT_EQ(qvtest::ReadFile(dir / "b.txt"), "new");
}

TEST(FileOperationTest, CopyingAFileToANewNameOrIntoAFolder)
{
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "a.txt", "A");
    fs::create_directory(dir / "sub");
    CFileOperation operation;
    EXPECT_TRUE(operation.Copy(qvtest::PathString(dir / "a.txt"), qvtest::PathString(dir / "new.txt")));
    // When the target is a folder, the file is put inside it under its own name.
    EXPECT_TRUE(operation.Copy(qvtest::PathString(dir / "a.txt"), qvtest::PathString(dir / "sub")));
    EXPECT_EQ(qvtest::ReadFile(dir / "new.txt"), "A");
    EXPECT_EQ(qvtest::ReadFile(dir / "sub" / "a.txt"), "A");

    // A target in a folder that does not exist is a failure, not a silent success.
    EXPECT_FALSE(operation.Copy(qvtest::PathString(dir / "a.txt"), qvtest::PathString(dir / "nowhere" / "x.txt")));
    // The message names the missing folder with a trailing "/". The code stays 0 for this kind of
    // error, whereas Rename's failure further down sets a nonzero one.
    EXPECT_EQ(operation.GetErrorString(), qvtest::PathString(dir / "nowhere") + "/ not found");
    EXPECT_EQ(operation.GetErrorCode(), 0);
}

TEST(FileOperationTest, CopyingFoldersAndItsFailures)
{
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "src" / "a.txt", "A");
    qvtest::PutFile(dir / "src" / "deep" / "er" / "b.txt", "B");
    fs::create_directory(dir / "dst");
    CFileOperation operation;
    // A folder copied into an existing folder lands inside it under its own name, here dst/src.
    ASSERT_TRUE(operation.Copy(qvtest::PathString(dir / "src"), qvtest::PathString(dir / "dst")));
    EXPECT_EQ(qvtest::ReadFile(dir / "dst" / "src" / "a.txt"), "A");
    EXPECT_EQ(qvtest::ReadFile(dir / "dst" / "src" / "deep" / "er" / "b.txt"), "B");
    // After a finished recursive copy the depth is back at -1.
    EXPECT_EQ(operation.GetDepth(), -1);

    // Onto the folder that holds it: nothing to do.
    EXPECT_TRUE(operation.Copy(qvtest::PathString(dir / "src"), qvtest::PathString(dir.Path())));
    // To a folder that does not exist yet: that folder becomes the copy.
    ASSERT_TRUE(operation.Copy(qvtest::PathString(dir / "src"), qvtest::PathString(dir / "fresh")));
    EXPECT_EQ(qvtest::ReadFile(dir / "fresh" / "deep" / "er" / "b.txt"), "B");

    // A folder copied onto a file inside itself is refused with "Wrong operation".
    EXPECT_FALSE(operation.Copy(qvtest::PathString(dir / "src"), qvtest::PathString(dir / "src" / "a.txt")));
    EXPECT_EQ(operation.GetErrorString(), "Wrong operation");
    EXPECT_EQ(operation.GetErrorCode(), 0);
    EXPECT_FALSE(operation.Copy(qvtest::PathString(dir / "missing"), qvtest::PathString(dir / "dst")));
    // For a missing source the message has no trailing "/", unlike the missing target folder
    // above.
    EXPECT_EQ(operation.GetErrorString(), qvtest::PathString(dir / "missing") + " not found");
    EXPECT_EQ(operation.GetErrorCode(), 0);
}

TEST(FileOperationTest, CopyIntoItsOwnSubfolderLimitsEveryBranchAlike)
{
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "src" / "one" / "x.txt", "1");
    qvtest::PutFile(dir / "src" / "two" / "y.txt", "2");
    qvtest::PutFile(dir / "src" / "three" / "z.txt", "3");
    fs::create_directory(dir / "src" / "target");
    CFileOperation operation;
    ASSERT_TRUE(operation.Copy(qvtest::PathString(dir / "src"), qvtest::PathString(dir / "src" / "target")));
    // One level lies between source and target: every branch gets that level, whichever came first.
    const fs::path copy = dir / "src" / "target" / "src";
    EXPECT_EQ(qvtest::ReadFile(copy / "one" / "x.txt"), "1");
    EXPECT_EQ(qvtest::ReadFile(copy / "two" / "y.txt"), "2");
    EXPECT_EQ(qvtest::ReadFile(copy / "three" / "z.txt"), "3");
    // The copy of src inside target is not copied into again, so the recursion ends after one
    // pass.
    EXPECT_FALSE(fs::exists(copy / "target" / "src"));
    EXPECT_EQ(operation.GetDepth(), -1);
}

TEST(FileOperationTest, DeleteAsksForEveryReadOnlyFile)
{
    qvtest::TempDir dir;
    ScriptedUi ui;
    // Rebuilds the same tree before each scenario: one writable file and two read-only files in s.
    auto makeTree = [&]
    {
        qvtest::PutFile(dir / "t" / "w.txt", "w");
        qvtest::PutFile(dir / "t" / "s" / "r1.txt", "r");
        qvtest::PutFile(dir / "t" / "s" / "r2.txt", "r");
        MakeReadOnly(dir / "t" / "s" / "r1.txt");
        MakeReadOnly(dir / "t" / "s" / "r2.txt");
    };

    makeTree();
    // Two Yes answers for the two read-only files. The writable w.txt is deleted without a
    // question.
    ui->PushAnswer(IDYES);
    ui->PushAnswer(IDYES);
    CFileOperation yes;
    EXPECT_TRUE(yes.Delete(qvtest::PathString(dir / "t")));
    EXPECT_FALSE(fs::exists(dir / "t"));
    ASSERT_EQ(ui->Requests().size(), 2u);
    EXPECT_EQ(ui->Requests()[0].caption, "Warning");
    EXPECT_NE(ui->Requests()[0].text.Find(" is read olny. Do you want delete it?"), -1);
    // The text holds no '/', so only the bare file name is shown.
    EXPECT_EQ(ui->Requests()[0].text.Find('/'), -1);  // the file name alone

    makeTree();
    ui->ClearRequests();
    // No and then Yes: one read-only file is kept and the other is deleted, the writable file goes
    // anyway, and Delete reports failure with IsAborted set.
    ui->PushAnswer(IDNO);
    ui->PushAnswer(IDYES);
    CFileOperation no;
    EXPECT_FALSE(no.Delete(qvtest::PathString(dir / "t")));
    EXPECT_TRUE(no.IsAborted());
    EXPECT_EQ(ui->Requests().size(), 2u);
    EXPECT_FALSE(fs::exists(dir / "t" / "w.txt"));
    // Which of r1 and r2 survives depends on the order they are met, so only the number of
    // survivors is checked.
    EXPECT_EQ(fs::exists(dir / "t" / "s" / "r1.txt") + fs::exists(dir / "t" / "s" / "r2.txt"), 1);

    // The second scenario left a read-only file behind, so the tree is removed before it is built
    // again.
    fs::remove_all(dir / "t");
    makeTree();
    ui->ClearRequests();
    // Cancel stops at the first question: only one request is made, and s stays with its files.
    ui->PushAnswer(IDCANCEL);
    CFileOperation cancel;
    EXPECT_FALSE(cancel.Delete(qvtest::PathString(dir / "t")));
    EXPECT_TRUE(cancel.IsAborted());
    EXPECT_EQ(ui->Requests().size(), 1u);
    EXPECT_TRUE(fs::exists(dir / "t" / "s"));
}

TEST(FileOperationTest, WithoutAnAnswerAReadOnlyFileIsKept)
{
    qvtest::TempDir dir;
    ScriptedUi ui;  // no answers queued: the default button
    qvtest::PutFile(dir / "r.txt", "r");
    MakeReadOnly(dir / "r.txt");
    CFileOperation operation;
    // The default answer keeps the file, so Delete fails.
    EXPECT_FALSE(operation.Delete(qvtest::PathString(dir / "r.txt")));
    EXPECT_TRUE(fs::exists(dir / "r.txt"));

    // Without the question a read-only file is deleted directly. A second Delete of the same, now
    // missing, path fails.
    operation.SetAskIfReadOnly(FALSE);
    EXPECT_TRUE(operation.Delete(qvtest::PathString(dir / "r.txt")));
    EXPECT_FALSE(fs::exists(dir / "r.txt"));
    EXPECT_FALSE(operation.Delete(qvtest::PathString(dir / "r.txt")));  // gone now
}

TEST(FileOperationTest, DeleteRemovesLinksNotWhatTheyPointTo)
{
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "keep" / "k.txt", "k");
    qvtest::PutFile(dir / "t" / "a.txt", "a");
    // A folder link inside t points to keep, which lies outside the tree being deleted.
    fs::create_directory_symlink(dir / "keep", dir / "t" / "link");
    CFileOperation operation;
    EXPECT_TRUE(operation.Delete(qvtest::PathString(dir / "t")));
    EXPECT_FALSE(fs::exists(dir / "t"));
    EXPECT_TRUE(fs::exists(dir / "keep" / "k.txt"));
    // An empty path is a failed delete.
    EXPECT_FALSE(operation.Delete(""));
}

TEST(FileOperationTest, MoveDeletesTheSourceOnlyAfterAWholeCopy)
{
    qvtest::TempDir dir;
    ScriptedUi ui;
    qvtest::PutFile(dir / "src" / "a.txt", "A");
    qvtest::PutFile(dir / "src" / "r.txt", "R");
    MakeReadOnly(dir / "src" / "r.txt");
    CFileOperation operation;
    // The target's parent new does not exist yet, and the move still succeeds. The read-only r.txt
    // is copied and its source removed without a question.
    ASSERT_TRUE(operation.Move(qvtest::PathString(dir / "src"), qvtest::PathString(dir / "new" / "place")));
    EXPECT_TRUE(ui->Requests().empty());  // a move does not ask
    // The question is lifted only for the move itself; the setting reads TRUE afterwards.
    EXPECT_TRUE(operation.GetAskIfReadOnly());
    EXPECT_FALSE(fs::exists(dir / "src"));
    EXPECT_EQ(qvtest::ReadFile(dir / "new" / "place" / "r.txt"), "R");

    // Into itself: the source would vanish with the copy.
    EXPECT_FALSE(operation.Move(qvtest::PathString(dir / "new"), qvtest::PathString(dir / "new" / "place")));
    // The move is refused before anything is copied, so the old content stays in place.
    EXPECT_EQ(operation.GetErrorString(), "Wrong operation");
    EXPECT_TRUE(fs::exists(dir / "new" / "place" / "a.txt"));

    // A failing copy leaves the source alone.
    qvtest::PutFile(dir / "f.txt", "F");
    // The target folder is missing, so the copy fails and the source is not deleted.
    EXPECT_FALSE(operation.Move(qvtest::PathString(dir / "f.txt"), qvtest::PathString(dir / "nowhere" / "f.txt")));
    EXPECT_TRUE(fs::exists(dir / "f.txt"));
}

TEST(FileOperationTest, RenameNeverReplaces)
{
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "a.txt", "A");
    qvtest::PutFile(dir / "b.txt", "B");
    CFileOperation operation;
    EXPECT_FALSE(operation.Rename(qvtest::PathString(dir / "a.txt"), qvtest::PathString(dir / "b.txt")));
    // Renaming onto an existing file fails with a nonzero system code, and the target keeps its
    // content.
    EXPECT_NE(operation.GetErrorCode(), 0);
    EXPECT_EQ(qvtest::ReadFile(dir / "b.txt"), "B");
    EXPECT_TRUE(operation.Rename(qvtest::PathString(dir / "a.txt"), qvtest::PathString(dir / "c.txt")));
    EXPECT_EQ(qvtest::ReadFile(dir / "c.txt"), "A");
}

TEST(FileOperationTest, ReplaceKeepsTheOldTargetUnlessTheCopyStands)
{
    qvtest::TempDir dir;
    ScriptedUi ui;
    qvtest::PutFile(dir / "src.txt", "new");
    qvtest::PutFile(dir / "dst.txt", "old");
    CFileOperation operation;
    // A missing source fails and leaves the target untouched.
    EXPECT_FALSE(operation.Replace(qvtest::PathString(dir / "missing.txt"), qvtest::PathString(dir / "dst.txt")));
    EXPECT_EQ(qvtest::ReadFile(dir / "dst.txt"), "old");

    MakeReadOnly(dir / "dst.txt");
    // No for the read-only target: Replace fails and the old content stays.
    ui->PushAnswer(IDNO);
    EXPECT_FALSE(operation.Replace(qvtest::PathString(dir / "src.txt"), qvtest::PathString(dir / "dst.txt")));
    EXPECT_EQ(qvtest::ReadFile(dir / "dst.txt"), "old");
    // Yes for the read-only target: it is replaced in place, and no copy name is used.
    ui->PushAnswer(IDYES);
    EXPECT_TRUE(operation.Replace(qvtest::PathString(dir / "src.txt"), qvtest::PathString(dir / "dst.txt")));
    EXPECT_EQ(qvtest::ReadFile(dir / "dst.txt"), "new");
    EXPECT_FALSE(fs::exists(dir / "Copy of dst.txt"));
}

TEST(FileOperationTest, CopyIfNewerUpdatesOnlyAnOlderTarget)
{
    qvtest::TempDir dir;
    qvtest::PutFile(dir / "src.txt", "new");
    qvtest::PutFile(dir / "dst.txt", "old");
    const auto now = fs::file_time_type::clock::now();
    // The source is made two hours old and the target one hour old. Because the target is newer,
    // nothing is copied, and the call still succeeds.
    fs::last_write_time(dir / "src.txt", now - std::chrono::hours(2));
    fs::last_write_time(dir / "dst.txt", now - std::chrono::hours(1));
    CFileOperation operation;
    EXPECT_TRUE(operation.CopyIfNewer(qvtest::PathString(dir / "src.txt"), qvtest::PathString(dir / "dst.txt")));
    EXPECT_EQ(qvtest::ReadFile(dir / "dst.txt"), "old");

    // Now the target is three hours old, so it is older than the source and is overwritten in
    // place.
    fs::last_write_time(dir / "dst.txt", now - std::chrono::hours(3));
    EXPECT_TRUE(operation.CopyIfNewer(qvtest::PathString(dir / "src.txt"), qvtest::PathString(dir / "dst.txt")));
    EXPECT_EQ(qvtest::ReadFile(dir / "dst.txt"), "new");
    EXPECT_FALSE(fs::exists(dir / "Copy of dst.txt"));
    // The copy carries the source's time, so a second call finds nothing to do.
    EXPECT_EQ(fs::last_write_time(dir / "dst.txt"), fs::last_write_time(dir / "src.txt"));
}
}  // namespace
