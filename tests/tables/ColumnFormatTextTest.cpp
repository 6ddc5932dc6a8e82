/*
 * Tests CColumnFormatText: case conversion, replacement text, cutting to a width counted in
 * characters, and which settings survive a reset.
 */
#include <gtest/gtest.h>

#include "platform/String.h"
#include "tables/ColumnFormatText.h"

namespace
{
CString Repeat(const char* piece, int times)
{
    CString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}
}  // namespace

TEST(ColumnFormatTextTest, OptionsTurnTheCell)
{
    struct Case
    {
        int option;
        const char* cell;
        const char* expected;
    } cases[] = {
        {0, "Müller straße 5", "Müller straße 5"},
        {1, "Müller straße 5", "MÜLLER STRAßE 5"},
        {1, "éñ çà ÿ", "ÉÑ ÇÀ Ÿ"},
        {2, "ÄRGER Über ÖL", "ärger über öl"},
        {2, "ÉÑ ÇÀ", "éñ çà"},
        {4, "egal", "Ersatz"},
        {4, "", "Ersatz"},
        {5, "egal", ""},
        {-1, "egal", ""},
    };
    CColumnFormatText format;
    format.SetErsatztext("Ersatz");
    for (const Case& c : cases)
    {
        format.SetFormatOption(c.option);
        EXPECT_EQ(format.FormatValue(c.cell), c.expected) << c.option << " " << c.cell;
    }
}

TEST(ColumnFormatTextTest, WidthCountsCharactersAndNeverSplitsOne)
{
    CColumnFormatText format;
    format.SetFormatOption(3);
    ASSERT_EQ(format.GetWidth(), 40);
    // Thirteen "äöü" and one "ß" make 40 characters but 80 bytes, so a byte count would cut the
    // text at the default width.
    const CString forty = Repeat("äöü", 13) + "ß";
    ASSERT_EQ(CharCount(forty), 40);
    EXPECT_EQ(format.FormatValue(forty), forty);
    EXPECT_EQ(format.FormatValue(forty + "é"), forty);
    EXPECT_EQ(format.FormatValue("kurz"), "kurz");

    format.SetWidth(1);
    // "€" is three bytes, yet width 1 keeps it whole; widths of 0 or less give empty.
    EXPECT_EQ(format.FormatValue("€uro"), "€");
    for (int width : {0, -3})
    {
        format.SetWidth(width);
        EXPECT_EQ(format.FormatValue("abc"), "") << width;
    }
}

// Under option 4 an empty replacement text empties every cell.
TEST(ColumnFormatTextTest, EmptyReplacementEmptiesEveryCell)
{
    CColumnFormatText format;
    format.SetFormatOption(4);
    EXPECT_EQ(format.FormatValue("abc"), "");
    EXPECT_EQ(format.FormatValue(""), "");
}

TEST(ColumnFormatTextTest, ValueIsKeptButNeverUsedAndResetClearsIt)
{
    CColumnFormatText format;
    ASSERT_TRUE(format.SetProperty("Value", "gespeichert"));
    EXPECT_EQ(format.FormatValue("Zelle"), "Zelle");
    format.SetFormatOption(3);
    format.SetWidth(2);
    // Reset clears only the stored Value, and the width and option stay as set.
    format.ResetToDefaults();
    EXPECT_EQ(format.GetProperty("Value"), "");
    EXPECT_EQ(format.GetWidth(), 2);
    EXPECT_EQ(format.GetFormatOption(), 3);
}
