/*
 * Exercises ReplaceFileContent and FileReplacement on real files in a temporary folder. It checks
 * that a replacement lands the new content with the old permission bits and follows symbolic links
 * to the file they name. It also checks that anything other than a regular file is refused, and
 * that a failure leaves the old file and no stray temporary file. Outcomes come back as a
 * ReplaceStatus, whose osError, Reason, notRegularFile and Throw are compared with expected error
 * numbers and German texts. FileReplacement is driven directly as Begin, Write, then Commit, and a
 * forked child shows that a signal between Write and Commit removes the temporary file.
 */
#include "platform/FileReplacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/File.h"
#include "support/TestProcess.h"
#include "support/TestSupport.h"

namespace
{
namespace fs = std::filesystem;

// Uses lstat, so a symbolic link reports its own S_IFLNK type rather than that of the file it
// names; a failed call is recorded as a non-fatal test failure.
mode_t ModeOf(const fs::path& path)
{
    // Value-initialised, so every field starts at zero.
    struct stat st
    {
    };
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode;
}

TEST(FileReplacementTest, NewAndReplacedFilesGetTheirContentPermissionsAndNoLeftovers)
{
    qvtest::TempDir dir;
    const fs::path file = dir / "a.txt";
    // Fixes the umask so the expected 0644 for a new file does not depend on the environment; the
    // old mask is put back once both permission checks are done.
    const mode_t mask = ::umask(022);
    EXPECT_TRUE(ReplaceFileContent(file.string(), "one").Ok());
    EXPECT_EQ(qvtest::ReadFile(file), "one");
    EXPECT_EQ(ModeOf(file) & 07777, 0644u);

    // 0604 differs from anything the umask would give, so the check below proves the mode was
    // carried over from the old file rather than computed afresh.
    ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
    EXPECT_TRUE(ReplaceFileContent(file.string(), std::string(100000, 'x')).Ok());
    EXPECT_EQ(qvtest::ReadFile(file), std::string(100000, 'x'));
    EXPECT_EQ(ModeOf(file) & 07777, 0604u);
    ::umask(mask);

    // A writer that fails leaves the old file.
    const ReplaceStatus failed = ReplaceFileContent(file.string(), [](int) { return EIO; });
    // The callback form reports the error number its writer returned as osError.
    EXPECT_EQ(failed.osError, EIO);
    EXPECT_EQ(qvtest::ReadFile(file), std::string(100000, 'x'));
    // Only the target remains, so the temporary file made for the failed attempt was removed.
    EXPECT_EQ(qvtest::FolderNames(dir.Path()), std::vector<std::string>{"a.txt"});
}

TEST(FileReplacementTest, KeepExistingAndBackup)
{
    qvtest::TempDir dir;
    const fs::path file = dir / "a.txt";
    qvtest::WriteFile(file, "old");
    // KeepExisting refuses an existing target with EEXIST and leaves its content; the next call
    // shows it still creates a file that is not there.
    EXPECT_EQ(ReplaceFileContent(file.string(), "new", ReplaceMode::KeepExisting).osError, EEXIST);
    EXPECT_EQ(qvtest::ReadFile(file), "old");
    EXPECT_TRUE(ReplaceFileContent((dir / "b.txt").string(), "b", ReplaceMode::KeepExisting).Ok());
    EXPECT_EQ(qvtest::ReadFile(dir / "b.txt"), "b");

    // Commit with a path moves the previous content there as a backup, and the listing shows
    // nothing else left over.
    FileReplacement replacement;
    ASSERT_TRUE(replacement.Begin(file.string()).Ok());
    ASSERT_EQ(replacement.Write("new"), 0);
    EXPECT_TRUE(replacement.Commit((dir / "a.bak").string()).Ok());
    EXPECT_EQ(qvtest::ReadFile(file), "new");
    EXPECT_EQ(qvtest::ReadFile(dir / "a.bak"), "old");
    EXPECT_EQ(qvtest::FolderNames(dir.Path()), (std::vector<std::string>{"a.bak", "a.txt", "b.txt"}));
}

TEST(FileReplacementTest, ASymbolicLinkStaysALinkAndItsFileIsReplaced)
{
    qvtest::TempDir dir;
    fs::create_directories(dir / "real");
    qvtest::WriteFile(dir / "real" / "data.csv", "old");
    fs::create_symlink("real/data.csv", dir / "link.csv");
    fs::create_symlink("link.csv", dir / "link2.csv");  // a link to a link
    fs::create_symlink("real/new.csv", dir / "dangling.csv");

    // Writing through a link to a link replaces the last file in the chain, while both links stay
    // links.
    EXPECT_TRUE(ReplaceFileContent((dir / "link2.csv").string(), "new").Ok());
    EXPECT_TRUE(S_ISLNK(ModeOf(dir / "link.csv")));
    EXPECT_TRUE(S_ISLNK(ModeOf(dir / "link2.csv")));
    EXPECT_EQ(qvtest::ReadFile(dir / "real" / "data.csv"), "new");

    // A dangling link gets the file it names.
    EXPECT_TRUE(ReplaceFileContent((dir / "dangling.csv").string(), "created").Ok());
    EXPECT_TRUE(S_ISLNK(ModeOf(dir / "dangling.csv")));
    EXPECT_EQ(qvtest::ReadFile(dir / "real" / "new.csv"), "created");
    // The real folder holds exactly the old and the newly created file, so no temporary file was
    // left beside them.
    EXPECT_EQ(qvtest::FolderNames(dir / "real"), (std::vector<std::string>{"data.csv", "new.csv"}));

    // A loop of links is an error, not a hang.
    fs::create_symlink("loop2", dir / "loop1");
    fs::create_symlink("loop1", dir / "loop2");
    EXPECT_EQ(ReplaceFileContent((dir / "loop1").string(), "x").osError, ELOOP);
}

TEST(FileReplacementTest, WhatIsNoRegularFileIsRefusedAndLeftAsItWas)
{
    qvtest::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    const std::string socketPath = (dir / "sock").string();
    const qvtest::SocketFile socket(socketPath);
    ASSERT_TRUE(socket.IsBound());
    fs::create_directories(dir / "folder");
    // The link-to-fifo case expects S_IFIFO, so the type of the file a link leads to decides the
    // refusal, not the link itself.
    fs::create_symlink("fifo", dir / "link-to-fifo");

    // The inode and device number of /dev/null are kept so the checks at the end prove the device
    // node was not swapped for a regular file.
    struct stat nullBefore
    {
    };
    ASSERT_EQ(::stat("/dev/null", &nullBefore), 0);

    // type is the fileType the status must report, and word a fragment its Reason must contain.
    struct Case
    {
        std::string path;
        unsigned type;
        const char* word;
    };
    const Case cases[] = {
        {(dir / "fifo").string(), S_IFIFO, "Pipe"},
        {socketPath, S_IFSOCK, "Socket"},
        {(dir / "folder").string(), S_IFDIR, "Ordner"},
        {(dir / "link-to-fifo").string(), S_IFIFO, "Pipe"},
        {"/dev/null", S_IFCHR, "Gerät"},
    };
    for (const Case& c : cases)
    {
        const ReplaceStatus status = ReplaceFileContent(c.path, "data");
        EXPECT_FALSE(status.Ok()) << c.path;
        EXPECT_TRUE(status.notRegularFile) << c.path;
        EXPECT_EQ(status.fileType, c.type) << c.path;
        // These refusals report EINVAL through ErrorNumber.
        EXPECT_EQ(status.ErrorNumber(), EINVAL) << c.path;
        EXPECT_NE(status.Reason().find(c.word), std::string::npos) << status.Reason();
        try
        {
            // Throw raises CNotRegularFileException for a refused type; ADD_FAILURE catches the
            // case where nothing is thrown at all.
            status.Throw(CString(c.path));
            ADD_FAILURE() << "no exception";
        }
        catch (const CNotRegularFileException& error)
        {
            EXPECT_EQ(error.GetErrorText(), CString(c.path + " ist keine gewöhnliche Datei, sondern " +
                                                    (c.type == S_IFIFO    ? "eine Pipe"
                                                     : c.type == S_IFSOCK ? "ein Socket"
                                                     : c.type == S_IFDIR  ? "ein Ordner"
                                                                          : "ein Gerät") +
                                                    ", und wird nicht ersetzt."));
        }
    }
    // Afterwards each special file keeps its type and the folder gained no entries.
    EXPECT_TRUE(S_ISFIFO(ModeOf(dir / "fifo")));
    EXPECT_TRUE(S_ISSOCK(ModeOf(dir / "sock")));
    EXPECT_TRUE(S_ISLNK(ModeOf(dir / "link-to-fifo")));
    EXPECT_EQ(qvtest::FolderNames(dir.Path()), (std::vector<std::string>{"fifo", "folder", "link-to-fifo", "sock"}));
    struct stat nullAfter
    {
    };
    ASSERT_EQ(::stat("/dev/null", &nullAfter), 0);
    EXPECT_TRUE(S_ISCHR(nullAfter.st_mode));
    EXPECT_EQ(nullAfter.st_ino, nullBefore.st_ino);
    EXPECT_EQ(nullAfter.st_rdev, nullBefore.st_rdev);
}

TEST(FileReplacementTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    qvtest::TempDir dir;
    const fs::path file = dir / "a.txt";
    qvtest::WriteFile(file, "old");

    ReplaceStatus status;
    {
        // The file size limit fails the write for every user, root included.
        qvtest::ScopedFileSizeLimit limit(1024);
        // 8000 bytes exceed the 1024-byte limit, so the write fails with EFBIG.
        status = ReplaceFileContent(file.string(), std::string(8000, 'x'));
    }

    EXPECT_EQ(status.osError, EFBIG);
    EXPECT_EQ(qvtest::ReadFile(file), "old");
    // Only the original file remains, so the temporary file was removed after the failed write.
    EXPECT_EQ(qvtest::FolderNames(dir.Path()), std::vector<std::string>{"a.txt"});
}

TEST(FileReplacementTest, AFolderThatTakesNoNewFileFailsTheReplacement)
{
    qvtest::TempDir dir;
    fs::create_directories(dir / "ro");
    qvtest::WriteFile(dir / "ro" / "a.txt", "old");
    fs::permissions(dir / "ro", fs::perms::owner_read | fs::perms::owner_exec);
    // access reports what the current user may really do; if the folder is still writable, the
    // permission bits are not enforced and the test proves nothing, so permissions are restored
    // before skipping.
    if (::access((dir / "ro").c_str(), W_OK) == 0)
    {
        fs::permissions(dir / "ro", fs::perms::owner_all);
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    // The temporary file is made beside the target (the signal test counts two entries), so a
    // folder without write permission fails the replacement with EACCES.
    const ReplaceStatus status = ReplaceFileContent((dir / "ro" / "a.txt").string(), "new");
    // Restored right after the call, before any check, so the folder is writable again whatever
    // the results.
    fs::permissions(dir / "ro", fs::perms::owner_all);
    EXPECT_EQ(status.osError, EACCES);
    EXPECT_EQ(qvtest::ReadFile(dir / "ro" / "a.txt"), "old");
}

// A failed write's message names the file once, whether it stands alone or follows a sentence of the caller's that
// names the file already ("Die Zieldatei X konnte nicht geschrieben werden: ..."); a missing folder is named, also
// where a link leads into it. A full disk and the file-size limit are reasons of a write only: a read that fails
// with the same error number is said whole.
TEST(FileReplacementTest, AFailedWriteIsNamedOnceAloneAndAfterTheCallersSentence)
{
    qvtest::TempDir dir;
    const std::string inMissing = (dir / "fehlt" / "aus.csv").string();
    // The missing folder makes the call fail with ENOENT, and Reason names that folder rather than
    // the file.
    const ReplaceStatus missing = ReplaceFileContent(inMissing, "new");
    EXPECT_EQ(missing.osError, ENOENT);
    EXPECT_EQ(missing.Reason(), "Der Ordner " + (dir / "fehlt").string() + " ist nicht vorhanden");
    const std::string link = (dir / "d.csv").string();
    // The link names a file in a missing folder; Reason names that folder, and the check below
    // shows the replacement did not create it.
    fs::create_symlink(dir / "weg" / "d.csv", link);
    const ReplaceStatus throughLink = ReplaceFileContent(link, "new");
    EXPECT_EQ(throughLink.Reason(), "Der Ordner " + (dir / "weg").string() + " ist nicht vorhanden");
    EXPECT_FALSE(fs::exists(dir / "weg"));
    struct Case
    {
        std::string alone;
        std::string afterSentence;
    };
    // Runs a raising lambda and returns two texts: GetErrorText alone and WriteFailureText as it
    // would follow a caller's sentence. If nothing is thrown it returns an empty Case, which then
    // fails both comparisons.
    auto texts = [](auto&& raise) -> Case
    {
        try
        {
            raise();
        }
        catch (const CFileException& error)
        {
            return {error.GetErrorText().str(), WriteFailureText(error).str()};
        }
        return {};
    };
    // Each pair holds what was produced and what is expected. ENOSPC or EFBIG raised as a write
    // failure, whether through ThrowWriteError or ReplaceStatus, yields "reason; x.csv ...
    // geschrieben werden." alone and only the reason after the caller's sentence. EFBIG through
    // ThrowOsError keeps one whole sentence in both forms.
    const std::pair<Case, Case> cases[] = {
        {texts([&] { missing.Throw(CString(inMissing)); }),
         {"Der Ordner " + (dir / "fehlt").string() + " ist nicht vorhanden; " + inMissing +
              " konnte nicht geschrieben werden.",
          "Der Ordner " + (dir / "fehlt").string() + " ist nicht vorhanden."}},
        {texts([&] { throughLink.Throw(CString(link)); }),
         {"Der Ordner " + (dir / "weg").string() + " ist nicht vorhanden; " + link +
              " konnte nicht geschrieben werden.",
          "Der Ordner " + (dir / "weg").string() + " ist nicht vorhanden."}},
        {texts([] { CFileException::ThrowWriteError(ENOSPC, "x.csv"); }),
         {"Der Datenträger ist voll; x.csv konnte nicht geschrieben werden.", "Der Datenträger ist voll."}},
        {texts([] { CFileException::ThrowWriteError(EFBIG, "x.csv"); }),
         {"Die Größenbeschränkung für Dateien ist erreicht; x.csv konnte nicht geschrieben werden.",
          "Die Größenbeschränkung für Dateien ist erreicht."}},
        {texts([] { ReplaceStatus{ENOSPC}.Throw("x.csv"); }),
         {"Der Datenträger ist voll; x.csv konnte nicht geschrieben werden.", "Der Datenträger ist voll."}},
        {texts([] { CFileException::ThrowOsError(EFBIG, "x.csv"); }),
         {"Die Datei x.csv ist zu groß.", "Die Datei x.csv ist zu groß."}},
        // Every other failure keeps its whole sentence.
        {texts([] { CFileException::ThrowOsError(EACCES, "x.csv"); }),
         {"Der Zugriff auf x.csv wurde verweigert.", "Der Zugriff auf x.csv wurde verweigert."}},
    };
    for (const auto& [got, expected] : cases)
    {
        EXPECT_EQ(got.alone, expected.alone);
        EXPECT_EQ(got.afterSentence, expected.afterSentence);
    }
}

// A child process begins a replacement, writes part of it and waits; the signal must remove the temporary
// file and still end the process by that signal.
class FileReplacementSignalTest : public testing::TestWithParam<int>
{
};

TEST_P(FileReplacementSignalTest, TheSignalRemovesTheTemporaryFile)
{
    qvtest::TempDir dir;
    const fs::path file = dir / "out.csv";
    qvtest::WriteFile(file, "old");
    // The pipe makes the parent wait until the child has begun and written, so the signal never
    // arrives before the temporary file exists.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::close(ready[0]);
        FileReplacement replacement;
        // Exit codes 3 and 4 mark failures while setting up, which then show as a normal exit
        // instead of death by the signal. _exit skips the atexit handlers and stdio flushing
        // inherited from the parent.
        if (!replacement.Begin(file.string()).Ok() || replacement.Write("half of it") != 0)
            ::_exit(3);
        const char byte = 1;
        if (::write(ready[1], &byte, 1) != 1)
            ::_exit(4);
        // Keeps the child alive with the replacement open until the signal arrives.
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(qvtest::FolderNames(dir.Path()).size(), 2u);  // the temporary file is there while the child writes
    // The parameter is the signal under test.
    ASSERT_EQ(::kill(child, GetParam()), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Dying by the same signal, not a normal exit, is required in addition to the cleanup checked
    // below.
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), GetParam());
    // Only the target is left, with its old content untouched.
    EXPECT_EQ(qvtest::FolderNames(dir.Path()), std::vector<std::string>{"out.csv"});
    EXPECT_EQ(qvtest::ReadFile(file), "old");
}

// Together the two instantiations cover SIGTERM, SIGINT, SIGHUP and SIGQUIT.
INSTANTIATE_TEST_SUITE_P(TermAndInt, FileReplacementSignalTest, testing::Values(SIGTERM, SIGINT));
INSTANTIATE_TEST_SUITE_P(HupAndQuit, FileReplacementSignalTest, testing::Values(SIGHUP, SIGQUIT));
}  // namespace
