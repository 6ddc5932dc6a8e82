/*
 * Tests the folder lookups that map Windows-style folder names onto XDG locations below the home
 * folder, the creation of private temp files, and the program-folder and environment helpers. Each
 * test sets HOME, XDG_* or TMPDIR through ScopedEnv over a fresh TempDir. Results therefore depend
 * only on those variables and on files written into that folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "foundation/system/SystemFolders.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace
{

TEST(SystemFoldersTest, UserFoldersFollowTheXdgSettings)
{
    qvtest::TempDir dir;
    qvtest::ScopedEnv home("HOME", (dir / "home").c_str());
    qvtest::ScopedEnv data("XDG_DATA_HOME", (dir / "data").c_str());
    qvtest::ScopedEnv config("XDG_CONFIG_HOME", (dir / "config").c_str());
    // Roaming and local app data both map to XDG_DATA_HOME, start menu and programs to its
    // applications folder, and startup to XDG_CONFIG_HOME/autostart.
    EXPECT_EQ(GetAppDataFolder(), (dir / "data").string());
    EXPECT_EQ(GetLocalAppDataFolder(), (dir / "data").string());
    EXPECT_EQ(GetStartMenuFolder(), (dir / "data" / "applications").string());
    EXPECT_EQ(GetProgramsFolder(), GetStartMenuFolder());
    EXPECT_EQ(GetStartupFolder(), (dir / "config" / "autostart").string());
    // Without user-dirs.dirs the usual names below home.
    EXPECT_EQ(GetDesktopFolder(), (dir / "home" / "Desktop").string());
    EXPECT_EQ(GetPersonalFolder(), (dir / "home" / "Documents").string());

    // Entries in user-dirs.dirs override the defaults: $HOME is expanded, comment lines are
    // skipped and a trailing slash is dropped.
    qvtest::PutFile(dir / "config" / "user-dirs.dirs",
                    "# comment\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\nXDG_DOCUMENTS_DIR=\"/srv/Dokumente/\"\n");
    EXPECT_EQ(GetDesktopFolder(), (dir / "home" / "Schreibtisch").string());
    EXPECT_EQ(GetPersonalFolder(), "/srv/Dokumente");
}

TEST(SystemFoldersTest, DefaultsBelowHomeAndNoWindowsFolders)
{
    qvtest::TempDir dir;
    qvtest::ScopedEnv home("HOME", dir.Path().c_str());
    // A relative XDG_DATA_HOME and an unset XDG_CONFIG_HOME both fall back to .local/share and
    // .config below HOME.
    qvtest::ScopedEnv data("XDG_DATA_HOME", "relative/ignored");
    qvtest::ScopedEnv config("XDG_CONFIG_HOME", nullptr);
    EXPECT_EQ(GetAppDataFolder(), (dir / ".local/share").string());
    EXPECT_EQ(GetStartupFolder(), (dir / ".config/autostart").string());
    // Windows system folders have no counterpart here and come back empty.
    EXPECT_EQ(GetWindowsDir(), "");
    EXPECT_EQ(GetWindowsFolder(), "");
    EXPECT_EQ(GetSystemFolder(), "");
}

TEST(SystemFoldersTest, TempNamesAreFreshPrivateFiles)
{
    qvtest::TempDir dir;
    qvtest::ScopedEnv tmp("TMPDIR", dir.Path().c_str());
    // GetTempFolder follows TMPDIR and ends with a slash.
    EXPECT_EQ(GetTempFolder(), dir.Path().string() + "/");

    std::set<std::string> names;
    // Extensions are normalised: txt and .txt both end in .txt, and an empty extension adds
    // nothing. Each name must be a new, empty regular file never handed out twice.
    for (const char* extension : {"txt", ".txt", "dos", ""})
    {
        CString name = MakeTempFileName(extension);
        ASSERT_FALSE(name.IsEmpty()) << extension;
        EXPECT_TRUE(fs::is_regular_file(name.str()));
        EXPECT_EQ(fs::file_size(name.str()), 0u);
        EXPECT_TRUE(names.insert(name.str()).second);
        const std::string expectedEnd = *extension == '\0'  ? ""
                                        : *extension == '.' ? extension
                                                            : std::string(".") + extension;
        EXPECT_EQ(name.Right(static_cast<int>(expectedEnd.size())), expectedEnd.c_str());
    }
    // All files share one subfolder directly below TMPDIR, whose permission bits must be exactly
    // 0700.
    fs::path folder = fs::path(*names.begin()).parent_path();
    EXPECT_EQ(folder.parent_path(), dir.Path());
    struct stat st
    {
    };
    // lstat, not stat, so a symbolic link is examined itself rather than its target.
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // An extension containing a slash yields no name.
    EXPECT_TRUE(MakeTempFileName("a/b").IsEmpty());
}

TEST(SystemFoldersTest, ForeignTempFolderIsNotUsed)
{
    qvtest::TempDir dir;
    qvtest::ScopedEnv tmp("TMPDIR", dir.Path().c_str());
    // Someone else's link under the usual name must not receive our files.
    fs::create_directory(dir / "elsewhere");
    // Puts a symlink to another folder under the subfolder name quorvel- plus the effective user
    // id.
    fs::create_directory_symlink(dir / "elsewhere", dir / ("quorvel-" + std::to_string(::geteuid())));
    CString name = MakeTempFileName("txt");
    ASSERT_FALSE(name.IsEmpty());
    // The link is not used: its target stays empty, and the file still sits in a folder directly
    // below TMPDIR.
    EXPECT_TRUE(fs::is_empty(dir / "elsewhere"));
    EXPECT_EQ(fs::path(name.str()).parent_path().parent_path(), dir.Path());
}

TEST(SystemFoldersTest, ProgramFolderAndEnvironment)
{
    CString folder = GetProgramFolder();
    ASSERT_FALSE(folder.IsEmpty());
    EXPECT_EQ(folder.Right(1), "/");
    // The module path starts with the program folder, which itself ends with a slash.
    EXPECT_EQ(GetModulePath().Left(folder.GetLength()), folder);
    EXPECT_TRUE(fs::is_regular_file(GetModulePath().str()));

    qvtest::ScopedEnv set("QV_TEST_VALUE", "Wert");
    EXPECT_EQ(GetEnvironmentText("QV_TEST_VALUE"), "Wert");
    qvtest::ScopedEnv longer("QV_TEST_LONG", std::string(8191, 'x').c_str());
    // A value of 8191 characters comes back empty while 8190 is returned in full, so the limit
    // lies between the two.
    EXPECT_EQ(GetEnvironmentText("QV_TEST_LONG"), "");
    qvtest::ScopedEnv limit("QV_TEST_LIMIT", std::string(8190, 'x').c_str());
    EXPECT_EQ(GetEnvironmentText("QV_TEST_LIMIT").GetLength(), 8190);
    EXPECT_EQ(GetEnvironmentText("QV_TEST_NOT_SET_ANYWHERE"), "");
}
}  // namespace
