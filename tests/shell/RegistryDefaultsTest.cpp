/*
 * Checks the registry defaults written at start-up: a first run writes each entry of
 * RegistryDefaultList and a second run writes none, both in a single replacement of the settings
 * file. Present values stay, while the sentinels -99 and "-99" count as missing. A damaged
 * settings file is moved aside with a log entry naming both paths, and printer settings come back
 * at the next start. The fixture deletes the program's registry key before and after each test.
 */
#include <gtest/gtest.h>

#include "foundation/system/AppProfile.h"
#include "platform/RegistryStore.h"
#include "shell/LogEvent.h"
#include "shell/LogManager.h"
#include "shell/MainApp.h"
#include "shell/ProfileSettings.h"
#include "shell/RegistryDefaults.h"
#include "support/FileReplacementCounter.h"
#include "support/TestSupport.h"

namespace
{
class RegistryDefaultsTest : public ::testing::Test
{
protected:
    void SetUp() override { CRegistryStore::Default().DeleteKey(RegistryHive::CurrentUser, "Software\\Quorvel 1.9"); }
    void TearDown() override { SetUp(); }
};

// Reads with the fallback -99 or "-99", so an absent value never matches a default unless that
// default is the sentinel itself.
bool HoldsDefault(const RegistryDefault& value)
{
    switch (value.kind)
    {
        case RegistryDefault::Kind::number:
            return GetProfileInt(value.section, value.name, -99) == value.number;
        case RegistryDefault::Kind::text:
            return GetProfileString(value.section, value.name, "-99") == value.text;
        case RegistryDefault::Kind::bytes:
            return GetProfileBinary(value.section, value.name) == value.bytes;
    }
    // Reached only for a kind outside the three listed.
    return false;
}

TEST_F(RegistryDefaultsTest, AFirstStartWritesEveryValueAndASecondStartNone)
{
    // The count check below assumes the list has the same length whatever folder it is given.
    const auto list = RegistryDefaultList("/opt/quorvel");
    const int written = WriteRegistryDefaults();
    EXPECT_EQ(written, static_cast<int>(list.size()));
    for (const auto& value : RegistryDefaultList("/opt/quorvel"))
    {
        if (value.name == "Hilfedatei" || value.name == "Verzeichnis_Grafiken" || value.name == "Programmverzeichnis")
            continue;  // these follow the real program folder
        EXPECT_TRUE(HoldsDefault(value)) << value.section.GetString() << " " << value.name.GetString();
    }
    // A second call finds every value present and writes nothing.
    EXPECT_EQ(WriteRegistryDefaults(), 0);

    // The stored layout starts with the log pane hidden and the quick-access bar holding New, Open, Save.
    EXPECT_EQ(GetProfileInt("Settings\\BCGPBaseControlBar-2", "IsVisible", -1), 0);
    EXPECT_EQ(GetProfileInt("Settings\\BCGPBaseControlBar-59398", "IsVisible", -1), 1);
    EXPECT_EQ(GetProfileBinary("Settings\\BCGRibbonBar-59398", "QuickAccessToolbarCommands"),
              std::string("\x03\x00"
                          "\x00\xE1\x00\x00"
                          "\x01\xE1\x00\x00"
                          "\x03\xE1\x00\x00",
                          14));
    EXPECT_EQ(GetProfileString("COptions", "Verzeichnis_Projekte", ""), "q:\\\\PROJEKTE\\\\Quorvel\\\\");
}

TEST_F(RegistryDefaultsTest, TheMissingDefaultsGoInWithOneWriteOfTheFile)
{
    CRegistryStore& store = CRegistryStore::Default();
    // One value is written first so the settings file exists and the counter has a file to watch.
    ASSERT_TRUE(store.SetDword(RegistryHive::CurrentUser, "Software\\Quorvel 1.9", "Start", 1));
    qvtest::FileReplacementCounter replacements(store.Folder(), "user.reg");
    ASSERT_TRUE(replacements.Watching());
    EXPECT_GT(WriteRegistryDefaults(), 0);
    // All missing defaults go in with one replacement of user.reg rather than one per value; the
    // second call writes none and leaves the count at 1.
    EXPECT_EQ(replacements.Count(), 1);
    EXPECT_EQ(WriteRegistryDefaults(), 0);
    EXPECT_EQ(replacements.Count(), 1);
}

TEST_F(RegistryDefaultsTest, ADamagedSettingsFileIsKeptAsideAndTheLogSaysWhere)
{
    const std::filesystem::path file = CRegistryStore::Default().HiveFile(RegistryHive::CurrentUser);
    // Text that is not in the settings format makes InitRegistry treat the file as damaged.
    qvtest::WriteFile(file, "kein Einstellungsformat\n");
    const int logged = theLog.GetCount();
    theApp.InitRegistry();

    std::filesystem::path kept;
    // Found by prefix because the test does not rely on the rest of the kept copy's name.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with("user.reg.unreadable-"))
            kept = entry.path();
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(qvtest::ReadFile(kept), "kein Einstellungsformat\n");
    // Removed so that a later test cannot pick up this copy.
    std::filesystem::remove(kept);
    // The Wahrung default is back, so defaults were written again after the damaged file was
    // moved.
    EXPECT_EQ(GetProfileString("COptions", "Wahrung", ""), "Euro");
    // Exactly one new log entry, and its text names both the damaged file and the kept copy.
    ASSERT_EQ(theLog.GetCount(), logged + 1);
    const CString text = theLog.GetAt(logged)->GetDescription();
    EXPECT_NE(text.Find(CString(file.string())), -1) << text.GetString();
    EXPECT_NE(text.Find(CString(kept.string())), -1) << text.GetString();
}

TEST_F(RegistryDefaultsTest, PresentValuesStayAndSentinelValuesCountAsMissing)
{
    // The real values, including the -1 for Port, must stay; only the sentinels are replaced, here
    // by 300 and Euro.
    WriteProfileInt("Settings", "ApplicationLook", 3);
    WriteProfileString("COptions", "AutomatischStarten", "Y");
    WriteProfileInt("MainFrame", "ProjektTreeSizeX", -99);
    WriteProfileString("COptions", "Wahrung", "-99");
    WriteProfileInt("COptions", "Port", -1);
    WriteRegistryDefaults();
    EXPECT_EQ(GetProfileInt("Settings", "ApplicationLook", 0), 3);
    EXPECT_EQ(GetProfileString("COptions", "AutomatischStarten", ""), "Y");
    EXPECT_EQ(GetProfileInt("COptions", "Port", 0), -1);
    EXPECT_EQ(GetProfileInt("MainFrame", "ProjektTreeSizeX", 0), 300);
    EXPECT_EQ(GetProfileString("COptions", "Wahrung", ""), "Euro");
}

TEST_F(RegistryDefaultsTest, ValuesLieBelowTheApplicationKeyOfTheProgramFile)
{
    WriteRegistryDefaults();
    const CString path = AppProfileKeyPath("COptions");
    // 21 characters is the application key with its trailing backslash, so the section lies
    // directly below that key.
    EXPECT_EQ(path.Left(21), "Software\\Quorvel 1.9\\");
    EXPECT_EQ(CRegistryStore::Default().GetString(RegistryHive::CurrentUser, path.str(), "Dezimaltrennzeichen"),
              std::optional<std::string>(","));
}
}  // namespace

TEST_F(RegistryDefaultsTest, PrinterSettingsComeBackAtTheNextStart)
{
    // Nothing stored yet: the current settings stand.
    PrinterSettings loaded = theApp.LoadPrinterSettings({2, 3});
    EXPECT_EQ(loaded.orientation, 2);
    EXPECT_EQ(loaded.copies, 3);

    WriteRegistryDefaults();
    loaded = theApp.LoadPrinterSettings({2, 3});
    EXPECT_EQ(loaded.orientation, 1);
    EXPECT_EQ(loaded.copies, 1);

    theApp.SavePrinterSettings({2, 4});
    loaded = theApp.LoadPrinterSettings({1, 1});
    EXPECT_EQ(loaded.orientation, 2);
    EXPECT_EQ(loaded.copies, 4);
}
