/*
 * Tests CColumnFormatBool: which cell texts count as yes, how the format option picks the pair of
 * output words, how the Value property and the XML reader turn text into the flag, and which state
 * ResetToDefaults keeps.
 */
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include "tables/ColumnFormatBool.h"

TEST(ColumnFormatBoolTest, OnlyTheExactYesWordsAreTrue)
{
    // Yes words match exactly and case-sensitively, so "yes", "JA", "x" and padded " 1" are all
    // no, and so is an empty cell.
    for (const char* yes : {"1", "X", "Y", "Yes", "Ja", "J"})
        EXPECT_TRUE(CColumnFormatBool::IsTrueValue(yes)) << yes;
    for (const char* no : {"", "yes", "YES", "ja", "JA", "x", "y", "true", "TRUE", " 1", "1 ", "0", "Nein"})
        EXPECT_FALSE(CColumnFormatBool::IsTrueValue(no)) << '"' << no << '"';
}

TEST(ColumnFormatBoolTest, OptionChoosesTheOutputPair)
{
    struct Case
    {
        int option;
        const char* yes;
        const char* no;
    } cases[] = {{0, "1", "0"}, {1, "X", ""}, {2, "true", "false"}, {3, "TRUE", "FALSE"}, {4, "", ""}, {-1, "", ""}};
    CColumnFormatBool format;
    for (const Case& c : cases)
    {
        format.SetFormatOption(c.option);
        EXPECT_EQ(format.FormatValue("Ja"), c.yes) << c.option;
        EXPECT_EQ(format.FormatValue("x"), c.no) << c.option;
        // Out starts as "stale" so the check shows FormatValueInto replaces the text instead of
        // appending to it.
        CString out = "stale";
        format.FormatValueInto("J", out);
        EXPECT_EQ(out, c.yes) << c.option;
    }
}

TEST(ColumnFormatBoolTest, PropertyFollowsTheYesWordsWhileXmlReadsTheFirstCharacter)
{
    CColumnFormatBool format;
    // SetProperty applies the exact yes words, so lowercase "yes" stores false and reads back "0".
    ASSERT_TRUE(format.SetProperty("Value", "yes"));
    EXPECT_EQ(format.GetProperty("Value"), "0");
    ASSERT_TRUE(format.SetProperty("Value", "Yes"));
    EXPECT_EQ(format.GetProperty("Value"), "1");

    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* element = doc.NewElement("ColumnFormatBool");
    doc.InsertEndChild(element);
    // "y" is not a yes word, yet ReadXml turns it into true, so the XML reader does not use the
    // same check as SetProperty.
    element->SetAttribute("Value", "y");
    CColumnFormatBool read;
    ASSERT_TRUE(read.ReadXml(element));
    EXPECT_EQ(read.GetProperty("Value"), "1");
}

TEST(ColumnFormatBoolTest, ResetClearsOnlyTheValue)
{
    CColumnFormatBool format;
    format.SetProperty("Value", "1");
    format.SetName("Aktiv");
    format.SetFormatOption(2);
    format.ResetToDefaults();
    EXPECT_FALSE(format.GetValue());
    EXPECT_EQ(format.GetName(), "Aktiv");
    EXPECT_EQ(format.GetFormatOption(), 2);

    // Each bracketed key becomes its property text; the store version of this format reads 1.
    CString text = "[Value]/[Name]/[FormatOption]/[StoreVersion_ColumnFormatBool]";
    format.ReplacePlaceholders(text);
    EXPECT_EQ(text, "0/Aktiv/2/1");
}
