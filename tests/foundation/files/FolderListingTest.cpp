/*
 * Checks the folder-level helpers: listing files by wildcard, listing subfolders, copying a tree
 * with an optional newer-only mode, counting files through extension filters, and zipping a folder
 * with progress reports. NamesOf turns listed full paths into sorted bare names after checking
 * that each lies directly in the listed folder. The zip test swaps in a progress factory whose
 * FakeProgress writes every call into a Log owned by the test, and it restores the earlier factory
 * before any check.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/desktop/ProgressWindow.h"
#include "foundation/files/FolderListing.h"
#include "foundation/files/Unzip.h"
#include "support/TestProcess.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using qvtest::ReadFile;
using qvtest::TempDir;
using qvtest::WriteFile;

namespace
{
// Sorting makes the comparison independent of listing order. The parent check fails any entry from
// a subfolder or from elsewhere.
template <typename Array>
std::vector<std::string> NamesOf(const Array& paths, const fs::path& folder)
{
    std::vector<std::string> names;
    for (const CString& path : paths)
    {
        EXPECT_EQ(fs::path(path.str()).parent_path(), folder) << path.str();
        names.push_back(fs::path(path.str()).filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void SetModified(const fs::path& path, time_t when)
{
    // Access and modification time are both set to the same seconds.
    struct utimbuf times = {when, when};
    ASSERT_EQ(::utime(path.c_str(), &times), 0);
}

class FakeProgress : public IProgressWindow
{
public:
    struct Log
    {
        // -1 marks a range value that was never set.
        int lower = -1, upper = -1, step = -1, steps = 0, pumps = 0;
        std::vector<std::string> texts;
    };
    explicit FakeProgress(Log& log) : m_log(log) {}
    void SetRange(int lower, int upper, int step) override
    {
        m_log.lower = lower;
        m_log.upper = upper;
        m_log.step = step;
    }
    void SetText(const CString& text, BOOL) override { m_log.texts.push_back(text.str()); }
    void StepIt() override { ++m_log.steps; }
    void PeekAndPump(BOOL) override { ++m_log.pumps; }
    BOOL IsCancelled() const override { return FALSE; }

private:
    Log& m_log;
};
}  // namespace

TEST(FolderListing, ListFilesMatchesThePatternAndSkipsFolders)
{
    TempDir dir;
    for (const char* name : {"a.csv", "B.CSV", "b.txt", "README", "ä.txt"})
        WriteFile(dir / name, "x");
    // A folder named x.csv must not show up as a file.
    fs::create_directories(dir / "x.csv");

    struct Case
    {
        const char* pattern;
        std::vector<std::string> names;
    } cases[] = {
        {"*.csv", {"B.CSV", "a.csv"}},
        {"*.*", {"B.CSV", "README", "a.csv", "b.txt", "ä.txt"}},
        {"?.txt", {"b.txt", "ä.txt"}},
        {"README", {"README"}},
        {"*.doc", {}},
    };
    for (const Case& c : cases)
    {
        CFilenameArray files;
        files.emplace_back("vorher");
        // The entry "vorher" placed beforehand is gone afterwards, so the call replaces the
        // contents of the array.
        ListFiles(CDirectory(dir.Path().c_str()), c.pattern, files);
        EXPECT_EQ(NamesOf(files, dir.Path()), c.names) << c.pattern;
    }
    CFilenameArray none;
    // A missing folder gives an empty list.
    ListFiles(CDirectory((dir / "fehlt").c_str()), "*.*", none);
    EXPECT_TRUE(none.empty());
}

TEST(FolderListing, ListSubfoldersIncludesDottedNames)
{
    TempDir dir;
    for (const char* name : {"Data", "Data.old", ".versteckt"})
        fs::create_directories(dir / name);
    WriteFile(dir / "datei.txt", "x");
    CDirectoryArray folders;
    // The trailing slash is accepted. Hidden and dotted folders are listed, and the plain file is
    // not.
    ListSubfolders(CDirectory((dir.Path().string() + "/").c_str()), folders);
    EXPECT_EQ(NamesOf(folders, dir.Path()), (std::vector<std::string>{".versteckt", "Data", "Data.old"}));
}

TEST(FolderListing, CopyTreeCopiesDottedFoldersAndHonoursNewerMode)
{
    TempDir dir;
    fs::path source = dir / "quelle";
    fs::create_directories(source / "Version1.2" / "tief");
    WriteFile(source / "a.txt", "neu-a");
    WriteFile(source / "b.txt", "neu-b");
    WriteFile(source / "Version1.2" / "tief" / "c.csv", "c");
    fs::path target = dir / "ziel" / "neu";
    fs::create_directories(target);
    WriteFile(target / "a.txt", "alt-a");
    WriteFile(target / "b.txt", "neuer-b");
    // For a.txt the source is newer than the target; for b.txt the target is newer.
    SetModified(source / "a.txt", 2000000000);
    SetModified(target / "a.txt", 1000000000);
    SetModified(source / "b.txt", 1000000000);
    SetModified(target / "b.txt", 2000000000);

    // Mode 1 overwrites a.txt, keeps the newer b.txt and still copies the whole structure.
    EXPECT_TRUE(CopyTree(CDirectory(source.c_str()), CDirectory(target.c_str()), 1));
    EXPECT_EQ(qvtest::FolderTree(target), qvtest::FolderTree(source));
    EXPECT_EQ(ReadFile(target / "a.txt"), "neu-a");
    EXPECT_EQ(ReadFile(target / "b.txt"), "neuer-b");
    EXPECT_EQ(ReadFile(target / "Version1.2" / "tief" / "c.csv"), "c");

    // Mode 0 copies regardless of time, so b.txt now holds the source's content.
    EXPECT_TRUE(CopyTree(CDirectory(source.c_str()), CDirectory(target.c_str()), 0));
    EXPECT_EQ(ReadFile(target / "b.txt"), "neu-b");
}

TEST(FolderListing, CopyTreeIntoItsOwnSubfolderEnds)
{
    TempDir dir;
    fs::path source = dir / "q";
    fs::create_directories(source / "u");
    WriteFile(source / "u" / "f.txt", "f");
    // The target lies inside the source. The copy is made once, so kopie/u holds the file and no
    // kopie/u/kopie appears.
    EXPECT_TRUE(CopyTree(CDirectory(source.c_str()), CDirectory((source / "u" / "kopie").c_str()), 0));
    EXPECT_EQ(qvtest::FolderTree(source),
              (std::vector<std::string>{"u/", "u/f.txt", "u/kopie/", "u/kopie/u/", "u/kopie/u/f.txt"}));
}

TEST(FolderListing, ScanFolderFiltersByExtensionText)
{
    TempDir dir;
    fs::create_directories(dir / "unter");
    for (const char* name : {"a.csv", "b.txt", "README", "c.doc", "x.tmp"})
        WriteFile(dir / name, "x");
    WriteFile(dir / "unter" / "d.csv", "x");
    // The link leads back to the root. The counts below show that it is not followed.
    fs::create_symlink(dir.Path(), dir / "unter" / "zurueck");

    struct Case
    {
        const char* include;
        const char* exclude;
        // Empty filters count all six files. The include row also lets README through, which has
        // no extension, while excluding .tmp drops README along with x.tmp. When the same
        // extension is in both lists, the exclusion wins and the count is 0.
        int count;
    } cases[] = {
        {"", "", 6},
        {".csv;.txt", "", 4},  // a.csv, b.txt, README, unter/d.csv
        {"", ".tmp", 4},       // x.tmp and README skipped
        {".csv", ".csv", 0},
    };
    CString folder(dir.Path().c_str());
    for (const Case& c : cases)
        EXPECT_EQ(ScanFolder(nullptr, nullptr, folder, folder, c.include, c.exclude), c.count)
            << c.include << " / " << c.exclude;
    // A missing start folder counts 0.
    EXPECT_EQ(ScanFolder(nullptr, nullptr, folder, folder + "/fehlt", "", ""), 0);
}

TEST(FolderListing, ZipFolderStoresNamesRelativeToTheFolderAndReportsProgress)
{
    TempDir dir;
    fs::path folder = dir / "Daten";
    fs::create_directories(folder / "Sub");
    WriteFile(folder / "Sub" / "a.csv", "a");
    WriteFile(folder / "b.txt", "b");
    WriteFile(folder / "c.doc", "c");
    // A folder inside that repeats the folder's own path must keep its name.
    fs::path mirror = folder / folder.relative_path();
    fs::create_directories(mirror);
    WriteFile(mirror / "m.txt", "m");

    FakeProgress::Log log;
    ProgressWindowFactory previous =
        SetProgressWindowFactory([&](const CString&) { return std::make_unique<FakeProgress>(log); });
    // The include text ".csv.txt" admits a.csv, b.txt and m.txt but not c.doc. Entries are stored
    // relative to the folder given with a trailing slash.
    BOOL ok = ZipFolder((dir / "a.zip").c_str(), (folder.string() + "/").c_str(), ".csv.txt", "", "");
    // The factory is restored before the ASSERT, so an early return cannot leave the fake
    // installed.
    SetProgressWindowFactory(previous);
    ASSERT_TRUE(ok);

    CUnzip unzip;
    ASSERT_EQ(unzip.Open((dir / "a.zip").c_str(), (dir / "aus").c_str()), 3);
    std::vector<std::string> names;
    for (const CString& name : unzip.GetFileNames())
        names.push_back(name.str());
    std::sort(names.begin(), names.end());
    std::string mirrored = folder.relative_path().generic_string() + "/m.txt";
    EXPECT_EQ(names, (std::vector<std::string>{"Sub/a.csv", "b.txt", mirrored}));
    EXPECT_TRUE(unzip.ExtractAll());
    EXPECT_EQ(ReadFile(dir / "aus" / "Sub" / "a.csv"), "a");

    // For the three files the range runs from 0 to 3, with one step and one pump per file and one
    // text per file equal to the stored names.
    EXPECT_EQ(log.lower, 0);
    EXPECT_EQ(log.upper, 3);
    EXPECT_EQ(log.steps, 3);
    EXPECT_EQ(log.pumps, 3);
    std::sort(log.texts.begin(), log.texts.end());
    EXPECT_EQ(log.texts, names);

    fs::create_directories(dir / "ordner.zip");
    // A folder already sits where the zip file should go, so ZipFolder fails.
    EXPECT_FALSE(ZipFolder((dir / "ordner.zip").c_str(), folder.c_str(), "", "", ""));
}
