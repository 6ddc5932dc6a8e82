/*
 * Tests CColumnFormatReplace's plain text substitution and the labels that show it.
 */
#include <gtest/gtest.h>

#include "tables/ColumnFormatReplace.h"

TEST(ColumnFormatReplaceTest, ReplacesLeftToRightWithoutASecondPass)
{
    // Matches are found left to right without overlap and replaced text is never scanned again:
    // "aaaa" with aa to a gives "aa". Case counts, an empty search text changes nothing, and an
    // empty replacement deletes.
    struct Case
    {
        const char* text;
        const char* replaceWith;
        const char* cell;
        const char* expected;
    } cases[] = {
        {";", ",", "a;b;;c", "a,b,,c"},      {"aa", "a", "aaaa", "aa"},
        {"a", "aa", "banana", "baanaanaa"},  {"x", "y", "X", "X"},
        {"", "neu", "bleibt", "bleibt"},     {"b", "", "abba", "aa"},
        {"ö", "oe", "Höhe öl", "Hoehe oel"}, {"a", "b", "", ""},
    };
    CColumnFormatReplace format;
    for (const Case& c : cases)
    {
        format.SetText(c.text);
        format.SetReplaceWith(c.replaceWith);
        EXPECT_EQ(format.FormatValue(c.cell), c.expected) << c.text << " -> " << c.replaceWith << " on " << c.cell;
    }
}

TEST(ColumnFormatReplaceTest, TreeLabelShowsPercentSignsAsTheyStand)
{
    CColumnFormatReplace format;
    // Both labels show "text -> replacement" with % and %1 or %2 kept as typed, never substituted.
    format.SetText("%");
    format.SetReplaceWith("%%");
    EXPECT_EQ(format.GetTreeLabel(), "% -> %%");
    format.SetText("%2");
    format.SetReplaceWith("%1");
    EXPECT_EQ(format.GetTreeLabel(), "%2 -> %1");
    EXPECT_EQ(format.GetListLabel(), "%2 -> %1");
}
