/*
 * Checks how COptions loads and saves its settings in the COptions section of the user profile:
 * defaults on an empty store, Y and N texts for the two switches, and a decimal separator that
 * stays a comma. The fixture deletes the program's whole registry key before and after each test,
 * so every test starts from an empty store.
 */
#include <gtest/gtest.h>

#include "foundation/system/SystemFolders.h"
#include "platform/RegistryStore.h"
#include "shell/Options.h"
#include "shell/ProfileSettings.h"

namespace
{
class OptionsTest : public ::testing::Test
{
protected:
    void SetUp() override { CRegistryStore::Default().DeleteKey(RegistryHive::CurrentUser, "Software\\Quorvel 1.9"); }
    void TearDown() override { SetUp(); }
};

TEST_F(OptionsTest, AFreshRegistryLoadsTheDefaultsAndSavesThemAsNumbersAndYesNoTexts)
{
    COptions options;
    // Set before Load to show that Load replaces it with the stored or default value instead of
    // keeping it.
    options.SetAutomatischStarten(TRUE);
    options.Load();
    EXPECT_EQ(options.GetSchriftgrose(), 12);
    EXPECT_EQ(options.GetVerzeichnisProjekte(), GetProgramFolder());
    EXPECT_FALSE(options.GetAutomatischStarten());
    EXPECT_FALSE(options.GetWebviewerVerwenden());

    options.SetAutomatischStarten(TRUE);
    options.Save();
    EXPECT_EQ(GetProfileInt("COptions", "Schriftgrose_Berichtvorschau", 0), 12);
    EXPECT_EQ(GetProfileString("COptions", "AutomatischStarten", ""), "Y");
    EXPECT_EQ(GetProfileString("COptions", "Microsoft_Webviewer_verwenden", ""), "N");
    EXPECT_EQ(GetProfileString("COptions", "Verzeichnis_Projekte", ""), GetProgramFolder());
}

TEST_F(OptionsTest, OnlyTheExactTextNMeansOff)
{
    // Only the exact upper-case N turns a switch off; lower case, empty, Y and other words all
    // load as TRUE.
    const std::pair<const char*, BOOL> cases[] = {{"N", FALSE}, {"n", TRUE}, {"", TRUE}, {"Y", TRUE}, {"Nein", TRUE}};
    for (const auto& [stored, expected] : cases)
    {
        WriteProfileString("COptions", "AutomatischStarten", stored);
        WriteProfileString("COptions", "Microsoft_Webviewer_verwenden", stored);
        COptions options;
        options.Load();
        EXPECT_EQ(options.GetAutomatischStarten(), expected) << '"' << stored << '"';
        EXPECT_EQ(options.GetWebviewerVerwenden(), expected) << '"' << stored << '"';
    }
}

TEST_F(OptionsTest, TheDecimalSeparatorIsAlwaysAComma)
{
    // A stored period is ignored; Load still reports a comma.
    WriteProfileString("COptions", "Dezimaltrennzeichen", ".");
    COptions options;
    options.Load();
    EXPECT_EQ(options.GetDecimalSeparator(), ",");
}
}  // namespace
