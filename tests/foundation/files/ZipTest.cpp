/*
 * Tests archive creation with CZip and extraction with CUnzip on top of libzip, which is also
 * called directly to build archives with arbitrary entry names and to inspect encryption. A test
 * runs Create, then AddFile or AddFolder, then closes through GetArchive; CUnzip::Open then takes
 * a target folder and returns the number of entries, and ExtractAll or ExtractFile writes them.
 * Files are stored under the source's path without its root, with '/' separators, and
 * SafeRelativePath decides which stored names may be written below the target. Other cases cover
 * replacing an existing archive, deleting added files only after a successful write, and AES-256
 * passwords.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "foundation/files/Unzip.h"
#include "foundation/files/Zip.h"
#include "support/TestProcess.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;
using qvtest::ReadFile;
using qvtest::TempDir;
using qvtest::WriteFile;

namespace
{
// Writes an archive with exactly these entries, whatever their names, as a hostile archive would be made.
void WriteRawZip(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& entries)
{
    int error = 0;
    // ZIP_TRUNCATE empties an existing file, so each call produces exactly the listed entries.
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, content] : entries)
    {
        // The entries outlive zip_close, which is when the data is read.
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        // Names are flagged as UTF-8, so non-ASCII names are stored as the same text.
        ASSERT_GE(zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(archive), 0);
}

// Copies the entry names known after Open into std::strings so that lists can be sorted and
// compared.
std::vector<std::string> Names(CUnzip& unzip)
{
    std::vector<std::string> names;
    for (const CString& name : unzip.GetFileNames())
        names.push_back(name.str());
    return names;
}

}  // namespace

TEST(ZipArchivePaths, SafeRelativePathRefusesEverythingThatLeavesTheFolder)
{
    // Backslashes become '/', '.' parts and repeated separators vanish, and names that merely
    // contain '..' are kept; any '..' part, even a final one as in 'ok/..', a leading separator, a
    // drive letter or an empty name is refused.
    struct Case
    {
        const char* name;
        bool safe;
        const char* relative;
    } cases[] = {
        {"a.txt", true, "a.txt"}, {"Sub\\a.csv", true, "Sub/a.csv"},
        {"./x//y/", true, "x/y"}, {"a..b/..c", true, "a..b/..c"},
        {"../x", false, ""},      {"ok/../../y", false, ""},
        {"ok/..", false, ""},     {"..\\z", false, ""},
        {"/abs", false, ""},      {"\\abs", false, ""},
        {"C:/w", false, ""},      {"c:w", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases)
    {
        CString relative;
        // Comparing with FALSE turns the BOOL into bool; the relative text is checked only for
        // safe rows, as refused rows carry no expected text.
        EXPECT_EQ(CZipArchive::SafeRelativePath(c.name, &relative) != FALSE, c.safe) << c.name;
        if (c.safe)
        {
            EXPECT_EQ(relative, c.relative) << c.name;
        }
    }
}

TEST(ZipArchive, FolderRoundTripKeepsEmptyFilesAndSkipsSubfolders)
{
    TempDir dir;
    fs::path source = dir / "quelle";
    fs::create_directories(source / "unter");
    WriteFile(source / "a.txt", "alpha");
    WriteFile(source / "leer.txt", "");
    WriteFile(source / "unter" / "b.txt", "beta");

    CZip zip;
    ASSERT_TRUE(zip.Create((dir / "out.zip").c_str(), ""));
    // AddFolder takes the two files directly in the folder, the empty one included, and leaves
    // 'unter' out; FALSE keeps the source files on disk.
    EXPECT_TRUE(zip.AddFolder(source.c_str(), FALSE));
    ASSERT_TRUE(zip.GetArchive().Close());

    CUnzip unzip;
    fs::path target = dir / "ziel";
    // Two entries, because the subfolder's file was not added.
    ASSERT_EQ(unzip.Open((dir / "out.zip").c_str(), target.c_str()), 2);
    // The expected names are built the same way AddFolder stores them, from the source's path
    // without its root.
    std::string stored = source.relative_path().generic_string();
    std::vector<std::string> names = Names(unzip);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{stored + "/a.txt", stored + "/leer.txt"}));

    ASSERT_TRUE(unzip.ExtractAll());
    EXPECT_EQ(ReadFile(target / stored / "a.txt"), "alpha");
    ASSERT_TRUE(fs::is_regular_file(target / stored / "leer.txt"));
    // The empty file is extracted as a real zero-byte file.
    EXPECT_EQ(fs::file_size(target / stored / "leer.txt"), 0u);
    EXPECT_FALSE(fs::exists(target / stored / "unter"));
}

TEST(ZipArchive, HostileEntryNamesExtractNothingOutsideTheTarget)
{
    TempDir dir;
    fs::path target = dir / "ziel";
    fs::create_directories(target);
    fs::path absolute = dir / "absolut.txt";
    // Every absolute name, every name that climbs out with '..' in either separator style, and a
    // bare '../' must be skipped, while the safe files and the 'ordner/' folder entry are still
    // extracted.
    WriteRawZip(dir / "boese.zip", {{"../x", "1"},
                                    {absolute.string(), "2"},
                                    {"ok/../../y", "3"},
                                    {"..\\z", "4"},
                                    {"../", ""},
                                    {"gut.txt", "5"},
                                    {"ordner/", ""},
                                    {"Sub\\c.csv", "6"}});

    CUnzip unzip;
    // All eight entries are listed, unsafe ones included; ExtractAll returns FALSE because some
    // entries were refused, even though the safe ones are still written.
    ASSERT_EQ(unzip.Open((dir / "boese.zip").c_str(), target.c_str()), 8);
    EXPECT_FALSE(unzip.ExtractAll());
    // ExtractFile refuses an unsafe entry name, and also an unsafe new name for a safe entry,
    // whether relative or absolute.
    EXPECT_FALSE(unzip.ExtractFile("../x", ""));
    EXPECT_FALSE(unzip.ExtractFile("gut.txt", "../umbenannt"));
    EXPECT_FALSE(unzip.ExtractFile("gut.txt", absolute.c_str()));

    // The folder listing shows nothing was written beside the target, and 'Sub\\c.csv' landed in a
    // real subfolder.
    EXPECT_EQ(qvtest::FolderTree(dir.Path()),
              (std::vector<std::string>{"boese.zip", "ziel/", "ziel/Sub/", "ziel/Sub/c.csv", "ziel/gut.txt",
                                        "ziel/ordner/"}));
    EXPECT_EQ(ReadFile(target / "Sub" / "c.csv"), "6");
}

TEST(ZipArchive, ExtractFileMatchesIgnoringCaseAndTakesANewName)
{
    TempDir dir;
    WriteRawZip(dir / "a.zip", {{"docs/README.TXT", "lies mich"}, {"Äpfel.txt", "Obst"}});
    CUnzip unzip;
    ASSERT_EQ(unzip.Open((dir / "a.zip").c_str(), (dir / "ziel").c_str()), 2);

    // Entry names match without regard to case, 'Ä' included; an empty new name keeps the stored
    // path and case, and a new name with a folder part is written below the target.
    EXPECT_TRUE(unzip.ExtractFile("DOCS/readme.txt", ""));
    EXPECT_EQ(ReadFile(dir / "ziel" / "docs" / "README.TXT"), "lies mich");
    EXPECT_TRUE(unzip.ExtractFile("äpfel.TXT", "neu/obst.txt"));
    EXPECT_EQ(ReadFile(dir / "ziel" / "neu" / "obst.txt"), "Obst");
    EXPECT_FALSE(unzip.ExtractFile("fehlt.txt", ""));
}

TEST(ZipArchive, OpenOfAMissingOrBrokenArchiveGivesNoEntries)
{
    TempDir dir;
    WriteFile(dir / "kaputt.zip", "kein Archiv");
    CUnzip unzip;
    // A missing file and a file that is not an archive both give 0 entries and an empty name list,
    // and ExtractAll then fails.
    EXPECT_EQ(unzip.Open((dir / "fehlt.zip").c_str(), dir.Path().c_str()), 0);
    EXPECT_TRUE(unzip.GetFileNames().IsEmpty());
    EXPECT_EQ(unzip.Open((dir / "kaputt.zip").c_str(), dir.Path().c_str()), 0);
    EXPECT_FALSE(unzip.ExtractAll());
}

TEST(ZipArchive, CreateReplacesAFileButNeverAFolder)
{
    TempDir dir;
    fs::create_directories(dir / "ordner.zip");
    WriteFile(dir / "ordner.zip" / "wichtig.txt", "bleibt");
    WriteFile(dir / "alt.zip", "altes Archiv");
    WriteFile(dir / "a.txt", "alpha");

    CZip intoFolder;
    // Create refuses a path that is a folder and leaves its contents alone, but replaces an
    // existing file, so the old text is gone and the archive holds only what is added.
    EXPECT_FALSE(intoFolder.Create((dir / "ordner.zip").c_str(), ""));
    EXPECT_EQ(ReadFile(dir / "ordner.zip" / "wichtig.txt"), "bleibt");

    CZip overFile;
    ASSERT_TRUE(overFile.Create((dir / "alt.zip").c_str(), ""));
    EXPECT_TRUE(overFile.AddFile((dir / "a.txt").c_str()));
    // A missing source makes AddFile fail, and the archive still ends up with its single entry.
    EXPECT_FALSE(overFile.AddFile((dir / "fehlt.txt").c_str()));
    ASSERT_TRUE(overFile.GetArchive().Close());
    CUnzip unzip;
    EXPECT_EQ(unzip.Open((dir / "alt.zip").c_str(), ""), 1);

    // An archive without files is still written, as a valid empty archive.
    CZip empty;
    ASSERT_TRUE(empty.Create((dir / "leer.zip").c_str(), ""));
    ASSERT_TRUE(empty.GetArchive().Close());
    CZipArchive check;
    ASSERT_TRUE(check.Open((dir / "leer.zip").c_str(), CZipArchive::zipOpenReadOnly));
    EXPECT_EQ(check.GetCount(), 0);
}

TEST(ZipArchive, FilesAreDeletedOnlyOnceTheArchiveIsWritten)
{
    TempDir dir;
    fs::create_directories(dir / "quelle");
    WriteFile(dir / "quelle" / "a.txt", "alpha");
    {
        // A CZip destroyed without Close through GetArchive writes no archive and keeps files that
        // were added for deletion.
        CZip discarded;
        ASSERT_TRUE(discarded.Create((dir / "weg.zip").c_str(), ""));
        EXPECT_TRUE(discarded.AddFolder((dir / "quelle").c_str(), TRUE));
        EXPECT_TRUE(fs::exists(dir / "quelle" / "a.txt"));
    }
    EXPECT_TRUE(fs::exists(dir / "quelle" / "a.txt"));
    EXPECT_FALSE(fs::exists(dir / "weg.zip"));

    CZip zip;
    ASSERT_TRUE(zip.Create((dir / "out.zip").c_str(), ""));
    EXPECT_TRUE(zip.AddFolder((dir / "quelle").c_str(), TRUE));
    ASSERT_TRUE(zip.GetArchive().Close());
    // Only after a successful Close are the added files deleted, as the TRUE argument asked.
    EXPECT_FALSE(fs::exists(dir / "quelle" / "a.txt"));
    CUnzip unzip;
    ASSERT_EQ(unzip.Open((dir / "out.zip").c_str(), (dir / "ziel").c_str()), 1);
    ASSERT_TRUE(unzip.ExtractAll());
    EXPECT_EQ(ReadFile(dir / "ziel" / (dir / "quelle" / "a.txt").relative_path()), "alpha");
}

TEST(ZipArchive, PasswordEncryptsWithAes256)
{
    TempDir dir;
    const std::string secret = "geheimer Inhalt, geheimer Inhalt";
    WriteFile(dir / "geheim.txt", secret);
    CZip zip;
    // A non-empty password encrypts the added file, so its plain text must not appear anywhere in
    // the archive bytes.
    ASSERT_TRUE(zip.Create((dir / "g.zip").c_str(), "Kennwort"));
    ASSERT_TRUE(zip.AddFile((dir / "geheim.txt").c_str()));
    ASSERT_TRUE(zip.GetArchive().Close());
    EXPECT_EQ(ReadFile(dir / "g.zip").find("geheimer"), std::string::npos);

    int error = 0;
    // libzip is opened directly to read the entry's encryption method, and zip_discard closes the
    // archive without writing it.
    zip_t* raw = zip_open((dir / "g.zip").c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(raw, nullptr);
    zip_stat_t info;
    ASSERT_EQ(zip_stat_index(raw, 0, 0, &info), 0);
    EXPECT_EQ(info.encryption_method, ZIP_EM_AES_256);
    zip_discard(raw);

    fs::path stored = (dir / "geheim.txt").relative_path();
    CUnzip withoutPassword;
    ASSERT_EQ(withoutPassword.Open((dir / "g.zip").c_str(), (dir / "ohne").c_str()), 1);
    // Without the password extraction fails, and the entry's folder under the target exists but
    // stays empty, so no partial file is left.
    EXPECT_FALSE(withoutPassword.ExtractAll());
    EXPECT_TRUE(fs::is_empty(dir / "ohne" / stored.parent_path()));

    CUnzip withPassword;
    // The password is set on the archive before Open.
    withPassword.GetArchive().SetPassword("Kennwort");
    ASSERT_EQ(withPassword.Open((dir / "g.zip").c_str(), (dir / "mit").c_str()), 1);
    EXPECT_TRUE(withPassword.ExtractAll());
    EXPECT_EQ(ReadFile(dir / "mit" / stored), secret);
}
