/*
 * Tests a registry kept as one text file per hive, in the registry export format, under a
 * configuration folder. Each test points a store at a fresh temporary folder and often opens a
 * second store on the same folder, so data must pass through the file rather than memory. The
 * cases cover exact round trips of each value type, case-insensitive names, enumeration and
 * deletion, separate hive files, picking up other writers' changes, concurrent writers, lenient
 * parsing of hand-edited files, keeping the old file when a write fails, refusing to replace
 * unreadable files, copying damaged ones aside, and batches that defer writes to their end.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <future>
#include <limits>
#include <thread>

#include "platform/RegistryStore.h"
#include "support/FileReplacementCounter.h"
#include "support/TestSupport.h"

namespace
{
// Most tests use the current user's hive, kept in user.reg.
constexpr RegistryHive kUser = RegistryHive::CurrentUser;

class RegistryStoreTest : public ::testing::Test
{
protected:
    // Two levels below the temporary folder, so a test can block its creation by putting a file at
    // config.
    std::filesystem::path Folder() const { return m_dir / "config" / "quorvel"; }
    std::filesystem::path UserFile() const { return Folder() / "user.reg"; }

    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Folder()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Declared before m_store, so it is constructed first and Folder() already has a path when
    // m_store is initialised.
    qvtest::TempDir m_dir;
    CRegistryStore m_store{Folder()};
};

using Names = std::vector<std::string>;
}  // namespace

TEST_F(RegistryStoreTest, AllValueTypesRoundTripThroughTheFile)
{
    // A key path with a space, a dot, an umlaut and brackets, which must survive inside a
    // bracketed section heading.
    const std::string path = "Software\\Quorvel 1.9\\Wörter [x]";
    struct Case
    {
        std::string name;
        RegistryValue value;
    };
    // Names and data with quotes, backslashes and line breaks; "@" as a real name beside the
    // unnamed value that the file writes as @; extreme doubles; and raw data whose bytes must come
    // back exactly, such as string data with no terminating zero or with an inner zero.
    const Case cases[] = {
        {"", RegistryValue::String("Vorgabe")},
        {"quote\"d", RegistryValue::String("C:\\Pfad\\\"x\"\n2. Zeile\r\nÄÖÜß")},
        {"back\\slash\\", RegistryValue::String("\\")},
        {"line\nbreak\r\n", RegistryValue::String("")},
        {"Umlaut äöü = [x]", RegistryValue::String("; kein Kommentar")},
        {"@", RegistryValue::Dword(0)},
        {"max", RegistryValue::Dword(0xFFFFFFFF)},
        {"bytes", RegistryValue::Binary(std::string("\x00\x01\xFF\n", 4))},
        {"no bytes", RegistryValue::Binary("")},
        {"tenth", RegistryValue::Double(0.1)},
        {"third", RegistryValue::Double(1.0 / 3.0)},
        {"negative zero", RegistryValue::Double(-0.0)},
        {"smallest", RegistryValue::Double(std::numeric_limits<double>::denorm_min())},
        {"infinite", RegistryValue::Double(-std::numeric_limits<double>::infinity())},
        {"multi", RegistryValue{REG_MULTI_SZ, std::string("a\0b\0\0", 5)}},
        {"unterminated", RegistryValue{REG_SZ, "abc"}},
        {"embedded zero", RegistryValue{REG_SZ, std::string("a\0b\0", 4)}},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(m_store.SetValue(kUser, path, c.name, c.value)) << c.name;

    // A fresh store has only the file to read from.
    CRegistryStore other(Folder());
    Names expectedNames;
    for (const Case& c : cases)
    {
        EXPECT_EQ(other.GetValue(kUser, path, c.name), c.value) << c.name;
        expectedNames.push_back(c.name);
    }
    // ValueNames lists names in the order they were first set.
    EXPECT_EQ(other.ValueNames(kUser, path), expectedNames);
    EXPECT_EQ(other.GetString(kUser, path, "quote\"d"), "C:\\Pfad\\\"x\"\n2. Zeile\r\nÄÖÜß");
    EXPECT_EQ(other.GetDword(kUser, path, "max"), 0xFFFFFFFFu);
    EXPECT_EQ(other.GetDouble(kUser, path, "tenth"), 0.1);
    // -0.0 compares equal to 0.0, so only the sign bit shows it survived.
    EXPECT_TRUE(std::signbit(*other.GetDouble(kUser, path, "negative zero")));
    EXPECT_EQ(other.GetBinary(kUser, path, "bytes"), std::string("\x00\x01\xFF\n", 4));

    // The file stays in the export format other tools and people can read.
    std::string text = qvtest::ReadFile(UserFile());
    // The unnamed value is written as @, backslashes are doubled, line breaks become \n and \r, a
    // dword is eight lowercase hex digits, binary data is comma-separated bytes, a double is the
    // hex of its bits and a multi-string is hex(7) bytes.
    for (const char* line :
         {"[HKEY_CURRENT_USER\\Software\\Quorvel 1.9\\Wörter [x]]\n", "@=\"Vorgabe\"\n",
          "\"back\\\\slash\\\\\"=\"\\\\\"\n", "\"line\\nbreak\\r\\n\"=\"\"\n", "\"max\"=dword:ffffffff\n",
          "\"bytes\"=hex:00,01,ff,0a\n", "\"tenth\"=double:3fb999999999999a\n", "\"multi\"=hex(7):61,00,62,00,00\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(RegistryStoreTest, TypedReadsIgnoreOtherTypes)
{
    m_store.SetString(kUser, "K", "text", "42");
    m_store.SetDword(kUser, "K", "number", 42);
    // A REG_DWORD value whose data is only two bytes long.
    m_store.SetValue(kUser, "K", "short", RegistryValue{REG_DWORD, "\x01\x02"});
    // Typed getters return nullopt rather than converting when the type differs, the data is too
    // short, or the value or key is missing.
    EXPECT_EQ(m_store.GetDword(kUser, "K", "text"), std::nullopt);
    EXPECT_EQ(m_store.GetString(kUser, "K", "number"), std::nullopt);
    EXPECT_EQ(m_store.GetDouble(kUser, "K", "number"), std::nullopt);
    EXPECT_EQ(m_store.GetBinary(kUser, "K", "text"), std::nullopt);
    EXPECT_EQ(m_store.GetDword(kUser, "K", "short"), std::nullopt);
    EXPECT_EQ(m_store.GetDword(kUser, "K", "missing"), std::nullopt);
    EXPECT_EQ(m_store.GetDword(kUser, "Missing", "number"), std::nullopt);
}

TEST_F(RegistryStoreTest, NamesCompareCaseInsensitivelyAndKeepTheirCase)
{
    ASSERT_TRUE(m_store.SetDword(kUser, "Software\\Äpfel", "Wert", 1));
    EXPECT_TRUE(m_store.KeyExists(kUser, "SOFTWARE\\äPFEL"));
    // Leading, trailing and doubled backslashes are ignored, so this names the same key.
    EXPECT_TRUE(m_store.KeyExists(kUser, "\\software\\\\Äpfel\\"));  // empty parts do not count
    // Writing through another spelling changes the existing value and keeps the first spelling of
    // the key and value names.
    ASSERT_TRUE(m_store.SetDword(kUser, "software\\ÄPFEL", "WERT", 2));
    EXPECT_EQ(m_store.GetDword(kUser, "Software\\Äpfel", "wert"), 2u);
    EXPECT_EQ(m_store.ValueNames(kUser, "Software\\Äpfel"), Names{"Wert"});
    EXPECT_EQ(m_store.SubKeyNames(kUser, "Software"), Names{"Äpfel"});
    EXPECT_EQ(m_store.SubKeyNames(kUser, ""), Names{"Software"});
}

TEST_F(RegistryStoreTest, EnumeratesDirectChildrenOnly)
{
    // "a\\x\\other" lands under the existing "A\\X" since names ignore case, and "A\\X\\Deep" also
    // brings its parents into being.
    for (const char* key : {"b", "A\\y", "A\\X\\Deep", "A B", "a\\x\\other"})
        ASSERT_TRUE(m_store.CreateKey(kUser, key)) << key;
    // Subkeys come back sorted and only one level deep: "Deep" is not listed under the root.
    EXPECT_EQ(m_store.SubKeyNames(kUser, ""), (Names{"A", "A B", "b"}));
    EXPECT_EQ(m_store.SubKeyNames(kUser, "a"), (Names{"X", "y"}));
    EXPECT_EQ(m_store.SubKeyNames(kUser, "A\\X"), (Names{"Deep", "other"}));
    EXPECT_TRUE(m_store.SubKeyNames(kUser, "A\\X\\Deep").empty());
    EXPECT_TRUE(m_store.SubKeyNames(kUser, "Missing").empty());

    for (const char* name : {"zweiter", "erster", "dritter"})
        m_store.SetString(kUser, "A B", name, name);
    // Values keep insertion order, unlike subkeys.
    EXPECT_EQ(m_store.ValueNames(kUser, "A B"), (Names{"zweiter", "erster", "dritter"}));
    EXPECT_TRUE(m_store.ValueNames(kUser, "Missing").empty());

    // Empty keys are stored too.
    CRegistryStore other(Folder());
    // A key with no values is still written to the file.
    EXPECT_TRUE(other.KeyExists(kUser, "A\\X\\Deep"));
    // A prefix of a key name does not match it.
    EXPECT_FALSE(other.KeyExists(kUser, "A\\X\\Dee"));
}

TEST_F(RegistryStoreTest, DeletesValuesAndWholeKeys)
{
    m_store.SetDword(kUser, "A", "v", 1);
    m_store.SetDword(kUser, "A", "w", 2);
    m_store.SetDword(kUser, "A\\X\\Deep", "v", 3);
    m_store.SetDword(kUser, "A B", "v", 4);

    // Matches ignoring case and returns true only when a value was removed, so the repeat returns
    // false.
    EXPECT_TRUE(m_store.DeleteValue(kUser, "a", "V"));
    EXPECT_FALSE(m_store.DeleteValue(kUser, "A", "v"));
    EXPECT_FALSE(m_store.DeleteValue(kUser, "Missing", "v"));
    EXPECT_EQ(m_store.ValueNames(kUser, "A"), Names{"w"});

    // Removes the key with its subkeys and values; "A B" is another key and stays.
    EXPECT_TRUE(m_store.DeleteKey(kUser, "a"));
    EXPECT_FALSE(m_store.DeleteKey(kUser, "A"));
    EXPECT_FALSE(m_store.DeleteKey(kUser, ""));  // the hive's root stays

    CRegistryStore other(Folder());
    EXPECT_FALSE(other.KeyExists(kUser, "A"));
    EXPECT_FALSE(other.KeyExists(kUser, "A\\X\\Deep"));
    EXPECT_EQ(other.GetDword(kUser, "A B", "v"), 4u);
    EXPECT_TRUE(other.KeyExists(kUser, ""));
}

TEST_F(RegistryStoreTest, HivesAreSeparateFiles)
{
    // Users, LocalMachine and ClassesRoot each get their own file, with sections headed by the
    // hive's full name.
    ASSERT_TRUE(m_store.SetString(RegistryHive::Users, ".DEFAULT\\Software\\X", "n", "default user"));
    ASSERT_TRUE(m_store.SetString(RegistryHive::LocalMachine, "SOFTWARE\\X", "n", "machine"));
    ASSERT_TRUE(m_store.SetString(RegistryHive::ClassesRoot, ".quorv", "", "Quorvel.Projekt"));
    ASSERT_TRUE(m_store.SetString(kUser, "", "root value", "user"));

    // The Users hive's .DEFAULT key is not visible through the current user's hive.
    EXPECT_FALSE(m_store.KeyExists(kUser, ".DEFAULT"));
    EXPECT_EQ(m_store.SubKeyNames(RegistryHive::Users, ""), Names{".DEFAULT"});
    EXPECT_NE(qvtest::ReadFile(Folder() / "users.reg").find("[HKEY_USERS\\.DEFAULT\\Software\\X]\n"),
              std::string::npos);
    EXPECT_NE(qvtest::ReadFile(Folder() / "classes.reg").find("[HKEY_CLASSES_ROOT\\.quorv]\n@="), std::string::npos);
    // Values on a hive's root sit under a heading with no key path.
    EXPECT_NE(qvtest::ReadFile(UserFile()).find("[HKEY_CURRENT_USER]\n\"root value\"=\"user\""), std::string::npos);
    EXPECT_EQ(CRegistryStore(Folder()).GetString(RegistryHive::LocalMachine, "software\\x", "N"), "machine");
}

TEST_F(RegistryStoreTest, SeesChangesOfOtherWriters)
{
    CRegistryStore other(Folder());
    // Files of the same size with the same modification time, as on a file system with coarse time
    // stamps: the reader must not trust size and time alone.
    const timespec sameTime[2] = {{1700000000, 0}, {1700000000, 0}};
    // Each write stores dword:0000000N, the same length each time, and the time stamp is reset
    // after it, so size and time never tell two versions apart.
    for (DWORD i = 0; i < 20; ++i)
    {
        ASSERT_TRUE(other.SetDword(kUser, "K", "n", i));
        ASSERT_EQ(utimensat(AT_FDCWD, UserFile().c_str(), sameTime, 0), 0);
        EXPECT_EQ(m_store.GetDword(kUser, "K", "n"), i);
    }
    // A hand edit in place.
    std::string text = qvtest::ReadFile(UserFile());
    // The last write stored 19, which is 0x13; "dword:00000013" is 14 characters, and the
    // replacement turns the value into a string.
    text.replace(text.find("dword:00000013"), 14, "\"von Hand\"");
    qvtest::WriteFile(UserFile(), text);
    EXPECT_EQ(m_store.GetString(kUser, "K", "n"), "von Hand");
    std::filesystem::remove(UserFile());
    // A removed file reads as an empty hive.
    EXPECT_FALSE(m_store.KeyExists(kUser, "K"));
}

TEST_F(RegistryStoreTest, ConcurrentWritersLoseNothing)
{
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [this, t]
            {
                // Each thread writes through its own store and through the shared m_store, so
                // separate stores on one file and one store used from several threads at once are
                // both exercised.
                CRegistryStore store(Folder());
                for (int i = 0; i < 8; ++i)
                    store.SetDword(kUser, "K\\" + std::to_string(t), "v" + std::to_string(i), i);
                for (int i = 0; i < 8; ++i)
                    m_store.SetDword(kUser, "Shared", "t" + std::to_string(t) + "-" + std::to_string(i), i);
            });
    for (std::thread& thread : threads)
        thread.join();
    CRegistryStore reader(Folder());
    // 4 keys of 8 values, and 4 × 8 = 32 shared values: any write that overwrote another writer's
    // change would lower these counts.
    EXPECT_EQ(reader.SubKeyNames(kUser, "K").size(), 4u);
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(reader.ValueNames(kUser, "K\\" + std::to_string(t)).size(), 8u) << t;
    EXPECT_EQ(reader.ValueNames(kUser, "Shared").size(), 32u);
}

TEST_F(RegistryStoreTest, ReadsHandWrittenAndDamagedFiles)
{
    std::filesystem::create_directories(Folder());
    qvtest::WriteFile(UserFile(),
                      "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n"
                      "\"outside\"=\"no key yet\"\r\n"
                      "garbage\r\n"
                      "[HKEY_LOCAL_MACHINE\\Other]\r\n"
                      "\"foreign\"=dword:1\r\n"
                      "[HKEY_CURRENT_USER\\Good]\r\n"
                      "\"ok\"=dword:2A\r\n"
                      "\"bad\"=dword:xyz\r\n"
                      "\"toolong\"=dword:123456789\r\n"
                      "\"open=\"x\r\n"
                      "\"trailing\"=\"x\" y\r\n"
                      "\"list\"=hex:01,02,\\\r\n"
                      "  03\r\n"
                      "\"badhex\"=hex:1,zz\r\n"
                      "\"big\"=hex(b):01,00,00,00,00,00,00,00\r\n"
                      "  \"spaced\" = \"yes\"  \r\n"
                      "; \"comment\"=\"no\"\r\n"
                      "noequals\r\n"
                      "[HKEY_CURRENT_USER\\Broken\r\n"
                      "\"after\"=\"x\"\r\n"
                      "[HKEY_CURRENT_USERS\\Near]\r\n"
                      "[HKEY_CURRENT_USER\\good]\r\n"
                      "\"ok\"=dword:2b\r\n"
                      "@=\"d\"");
    // Accepted: dword hex digits in either case, a hex list continued by a trailing backslash,
    // hex(b) as REG_QWORD, blanks around the name and '=', and a last line with no line break.
    // Skipped: values before any section, sections of other or misspelled hives, malformed values,
    // comment and stray lines, and everything under a heading without its closing bracket until
    // the next good heading.
    EXPECT_EQ(m_store.ValueNames(kUser, "Good"), (Names{"ok", "list", "big", "spaced", ""}));
    // The later section [HKEY_CURRENT_USER\good] merges into Good: 2B replaces 2A, while ok keeps
    // its first place among the names.
    EXPECT_EQ(m_store.GetDword(kUser, "Good", "ok"), 0x2Bu);
    EXPECT_EQ(m_store.GetBinary(kUser, "Good", "list"), "\x01\x02\x03");
    EXPECT_EQ(m_store.GetValue(kUser, "Good", "big")->type, REG_QWORD);
    EXPECT_EQ(m_store.GetString(kUser, "Good", ""), "d");
    EXPECT_EQ(m_store.SubKeyNames(kUser, ""), Names{"Good"});

    // The next write leaves a clean file that reads back the same.
    ASSERT_TRUE(m_store.SetString(kUser, "Good", "new", "1"));
    CRegistryStore other(Folder());
    EXPECT_EQ(other.ValueNames(kUser, "Good"), (Names{"ok", "list", "big", "spaced", "", "new"}));
    // The rewrite holds only what was parsed.
    EXPECT_EQ(qvtest::ReadFile(UserFile()).find("garbage"), std::string::npos);
}

TEST_F(RegistryStoreTest, InterruptedWriteKeepsTheOldFile)
{
    ASSERT_TRUE(m_store.SetString(kUser, "K", "a", "old"));
    const std::string before = qvtest::ReadFile(UserFile());

    // A full disk in the middle of the write: the file size limit cuts the temporary file short. The write
    // of a batch fails the same way, at its end.
    for (bool batched : {false, true})
    {
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Ignoring SIGXFSZ makes a write past the limit return an error instead of ending the
        // process.
        auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // 1024 bytes fits the old file but not the 8000-character value, so the temporary file is
        // cut short.
        small.rlim_cur = 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        bool written = false;
        if (batched)
        {
            CRegistryBatch batch(m_store);
            // Inside a batch the change only reaches memory, so the setter succeeds and the
            // failure shows at Commit.
            EXPECT_TRUE(m_store.SetString(kUser, "K", "a", std::string(8000, 'x')));
            written = batch.Commit();
        }
        else
            written = m_store.SetString(kUser, "K", "a", std::string(8000, 'x'));
        // Restored before the checks so they and later tests run without the limit.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(written) << batched;
        EXPECT_EQ(qvtest::ReadFile(UserFile()), before) << batched;
        // The store's own view also returns to the old value, not only the file.
        EXPECT_EQ(m_store.GetString(kUser, "K", "a"), "old") << batched;
        EXPECT_EQ(CRegistryStore(Folder()).GetString(kUser, "K", "a"), "old") << batched;
    }
    // Besides registry.lock and user.reg nothing is left in the folder.
    EXPECT_EQ(FolderEntries(), (Names{"registry.lock", "user.reg"}));  // no temporary file left behind
}

TEST_F(RegistryStoreTest, WritesFailCleanlyWhereNoFileCanBeWritten)
{
    // The folder is a file.
    qvtest::WriteFile(m_dir / "config", "not a folder");
    // No folder can be made beneath a file, so writes fail and reads find nothing.
    EXPECT_FALSE(m_store.SetDword(kUser, "K", "v", 1));
    EXPECT_FALSE(m_store.CreateKey(kUser, "K"));
    EXPECT_FALSE(m_store.KeyExists(kUser, "K"));
    EXPECT_TRUE(m_store.SubKeyNames(kUser, "").empty());
    std::filesystem::remove(m_dir / "config");

    // The hive's file cannot be read: writing would throw away what it holds.
    std::filesystem::create_directories(UserFile());
    // A directory at user.reg cannot be read, so the write is refused and the directory left
    // alone, while another hive's file can still be written.
    EXPECT_FALSE(m_store.SetDword(kUser, "K", "v", 1));
    EXPECT_TRUE(std::filesystem::is_directory(UserFile()));
    EXPECT_TRUE(m_store.SetDword(RegistryHive::LocalMachine, "K", "v", 1));

    // No folder at all (no home folder): nothing is read from or written to the working folder.
    CRegistryStore nowhere{std::filesystem::path()};
    EXPECT_FALSE(nowhere.SetDword(kUser, "K", "v", 1));
    EXPECT_FALSE(nowhere.KeyExists(kUser, "K"));
    EXPECT_FALSE(std::filesystem::exists("user.reg"));

    // Key names with line breaks cannot be written as a section.
    EXPECT_FALSE(m_store.CreateKey(RegistryHive::LocalMachine, "Bad\nName"));
    EXPECT_FALSE(m_store.SetDword(RegistryHive::LocalMachine, "Bad\rName", "v", 1));
}

TEST_F(RegistryStoreTest, APipeInPlaceOfAHiveFileReadsAsUnreadableWithoutWaiting)
{
    std::filesystem::create_directories(Folder());
    // Opening a FIFO for reading blocks until a writer opens it, so a store that opened it plainly
    // would hang.
    ASSERT_EQ(mkfifo(UserFile().c_str(), 0600), 0);
    struct Results
    {
        std::optional<DWORD> value;
        Names subKeys;
        bool written = true;
    };
    // The calls run on their own thread, so a store that waits for a writer on the pipe fails this test
    // rather than hanging the suite: the test then plays the writer, which lets every waiting open return.
    auto calls = std::async(std::launch::async,
                            [this]
                            {
                                Results r;
                                r.value = m_store.GetDword(kUser, "K", "v");
                                r.subKeys = CRegistryStore(Folder()).SubKeyNames(kUser, "");
                                r.written = m_store.SetDword(kUser, "K", "v", 1);
                                return r;
                            });
    // 20 seconds is far more than three store calls need; if they are stuck, the loop keeps
    // opening the FIFO for writing without blocking until they return, so the test fails instead
    // of hanging.
    if (calls.wait_for(std::chrono::seconds(20)) != std::future_status::ready)
    {
        ADD_FAILURE() << "the store waits for a writer on the pipe";
        while (calls.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready)
        {
            int writer = open(UserFile().c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (writer >= 0)
                close(writer);
        }
    }
    Results r = calls.get();
    EXPECT_EQ(r.value, std::nullopt);
    EXPECT_TRUE(r.subKeys.empty());
    // Writing would replace whatever the user put there.
    EXPECT_FALSE(r.written);
    struct stat st = {};
    ASSERT_EQ(lstat(UserFile().c_str(), &st), 0);
    // lstat does not follow links, so this shows the FIFO itself is still there and no regular
    // file took its place.
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(RegistryStoreTest, ADamagedFileIsKeptBesideTheFileWrittenInItsPlace)
{
    Names notices;
    // Collects each notice the store issues.
    m_store.SetNoticeSink([&notices](const std::string& text) { notices.push_back(text); });
    std::filesystem::create_directories(Folder());
    // Not a settings file at all, a value that cannot be read, a key of another hive: lines a rewrite would lose.
    const std::string damaged[] = {
        std::string("\x7F"
                    "ELF\x02\x01\x01\0\0\0\n\x01\0",
                    13),
        "Quorvel Registry 1\n[HKEY_CURRENT_USER\\K]\n\"a\"=dword:zz\n\"b\"=dword:2\n",
        "[HKEY_CURRENT_USER\\K]\n\"a\"=dword:1\n[HKEY_LOCAL_MACHINE\\K]\n",
    };
    for (const std::string& content : damaged)
    {
        qvtest::WriteFile(UserFile(), content);
        // Each write must succeed after putting the damaged content aside.
        ASSERT_TRUE(m_store.SetDword(kUser, "K", "neu", 1));
    }
    // Well-formed files, in this program's form, as an export of the registry or without a header, are simply
    // rewritten.
    const char* const wellFormed[] = {
        "Quorvel Registry 1\n; Kommentar\n\n[HKEY_CURRENT_USER\\K]\n@=\"d\"\n\"a\"=hex:01,\\\n  02\n",
        "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n\"a\"=dword:1\r\n",
        "[HKEY_CURRENT_USER]\n\"a\"=\"b\"",
    };
    // These files make no copy and no notice.
    for (const char* content : wellFormed)
    {
        qvtest::WriteFile(UserFile(), content);
        ASSERT_TRUE(m_store.SetDword(kUser, "K", "neu", 2));
    }
    ASSERT_TRUE(m_store.SetDword(kUser, "K", "neu", 3));

    // Each damaged file is kept under a name of its own; none overwrites an earlier one. The notices name the
    // file and its copy.
    Names kept;
    // Copies are named user.reg. plus a suffix; each must appear in exactly one notice, quoted
    // with its full path.
    for (const std::string& name : FolderEntries())
    {
        if (!name.starts_with("user.reg."))
            continue;
        kept.push_back(qvtest::ReadFile(Folder() / name));
        const std::string copy = "\"" + (Folder() / name).string() + "\"";
        EXPECT_EQ(std::ranges::count_if(notices, [&](const std::string& n) { return n.find(copy) != n.npos; }), 1)
            << copy;
    }
    std::sort(kept.begin(), kept.end());
    Names expected(std::begin(damaged), std::end(damaged));
    std::sort(expected.begin(), expected.end());
    // The copies hold the damaged contents byte for byte, one per damaged file.
    EXPECT_EQ(kept, expected);
    // One notice per damaged file, none for the well-formed ones.
    ASSERT_EQ(notices.size(), std::size(damaged));
    for (const std::string& notice : notices)
        EXPECT_TRUE(notice.starts_with("Die Einstellungsdatei \"" + UserFile().string() + "\" ")) << notice;
    EXPECT_EQ(CRegistryStore(Folder()).GetDword(kUser, "K", "neu"), 3u);
}

TEST_F(RegistryStoreTest, ABatchWritesEachChangedHiveOnceWhenItEnds)
{
    std::filesystem::create_directories(Folder());
    // Counts replacements of each hive file in the folder.
    qvtest::FileReplacementCounter userWrites(Folder(), "user.reg");
    qvtest::FileReplacementCounter machineWrites(Folder(), "machine.reg");
    std::thread otherWriter;
    {
        CRegistryBatch batch(m_store);
        for (DWORD i = 0; i < 50; ++i)
            ASSERT_TRUE(m_store.SetDword(kUser, "K", "v" + std::to_string(i), i));
        ASSERT_TRUE(m_store.DeleteValue(kUser, "K", "v0"));
        ASSERT_TRUE(m_store.SetString(RegistryHive::LocalMachine, "K", "n", "x"));
        {
            // A nested batch's Commit succeeds but writes nothing; the outer batch decides when
            // files are written.
            CRegistryBatch inner(m_store);
            ASSERT_TRUE(m_store.SetDword(kUser, "K", "inner", 1));
            EXPECT_TRUE(inner.Commit());
        }
        // Another writer waits for the batch and then adds its change to the batch's.
        otherWriter = std::thread([this] { CRegistryStore(Folder()).SetDword(kUser, "K", "other", 2); });
        // Inside the batch its changes read back, but none has reached a file yet.
        EXPECT_EQ(m_store.GetDword(kUser, "K", "v49"), 49u);
        EXPECT_FALSE(m_store.GetDword(kUser, "K", "v0").has_value());
        // No write has happened yet, so user.reg does not exist.
        EXPECT_EQ(userWrites.Count(), 0);
        EXPECT_FALSE(std::filesystem::exists(UserFile()));
        EXPECT_TRUE(batch.Commit());
    }
    otherWriter.join();
    // The outer batch writes user.reg once however many changes it holds, and the other writer
    // adds one more.
    EXPECT_EQ(userWrites.Count(), 2);  // the batch's write and the other writer's
    EXPECT_EQ(machineWrites.Count(), 1);
    CRegistryStore reader(Folder());
    // v0..v49 are 50 values; minus v0, plus inner and other, gives 51.
    EXPECT_EQ(reader.ValueNames(kUser, "K").size(), 51u);
    EXPECT_EQ(reader.GetDword(kUser, "K", "other"), 2u);
    EXPECT_EQ(reader.GetString(RegistryHive::LocalMachine, "K", "n"), "x");
}

TEST(RegistryStore, DefaultFolderFollowsXdgConfigHome)
{
    qvtest::ScopedEnv home("HOME", "/home/tester");
    struct Case
    {
        const char* xdg;
        const char* expected;
    };
    // Only an absolute XDG_CONFIG_HOME is used; a relative, empty or unset one falls back to
    // $HOME/.config.
    const Case cases[] = {
        {"/tmp/xdg", "/tmp/xdg/quorvel"},
        {"relative/path", "/home/tester/.config/quorvel"},
        {"", "/home/tester/.config/quorvel"},
        {nullptr, "/home/tester/.config/quorvel"},
    };
    for (const Case& c : cases)
    {
        // A nullptr value leaves the variable unset for this case.
        qvtest::ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(CRegistryStore::DefaultFolder(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}
