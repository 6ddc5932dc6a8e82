/*
 * Tests CColumnFormatRegularExpression: replacing each match of a pattern, optionally dropping the
 * text between matches, and how an invalid pattern shows in the preview but stops the conversion.
 */
#include <gtest/gtest.h>

#include "tables/ColumnFormatRegularExpression.h"

TEST(ColumnFormatRegularExpressionTest, ReplacesEveryMatch)
{
    // NoCopy keeps only the replacements, so a cell with no match becomes empty; an empty pattern
    // matches before each character and at the end; ":slash:" and ":minus:" in the pattern stand
    // for "/" and "-"; CR LF becomes LF even without a match; \w treats ü as a non-word byte; "$$"
    // gives a literal dollar.
    struct Case
    {
        const char* pattern;
        const char* replacement;
        BOOL noCopy;
        const char* cell;
        const char* expected;
    } cases[] = {
        {"(\\d+)", "<$1>", FALSE, "a12b3", "a<12>b<3>"},
        {"(\\d+)", "<$1>", TRUE, "a12b3", "<12><3>"},
        {"(\\d+)", "<$1>", TRUE, "abc", ""},
        {"", "-", FALSE, "ab", "-a-b-"},
        {"", "-", TRUE, "ab", "---"},
        {"", "", FALSE, "ab", "ab"},
        {":slash:", "-", FALSE, "1/2/3", "1-2-3"},
        {"a:minus:z", "!", FALSE, "a-z abz", "! abz"},
        {"q", "", FALSE, "x\r\ny", "x\ny"},
        {"\\w+", "<$&>", FALSE, "Müller", "<M>ü<ller>"},
        {"\\d", "$$1", FALSE, "a1b2", "a$1b$1"},
    };
    CColumnFormatRegularExpression format;
    for (const Case& c : cases)
    {
        format.SetRegularExpression(c.pattern);
        format.SetNewExpression(c.replacement);
        format.SetNoCopy(c.noCopy);
        EXPECT_EQ(format.FormatValue(c.cell), c.expected) << c.pattern << " on " << c.cell;
        // FormatValueInto runs after PrepareFormatting and must give the same text as FormatValue.
        format.PrepareFormatting();
        CString out;
        format.FormatValueInto(c.cell, out);
        EXPECT_EQ(out, c.expected) << c.pattern << " on " << c.cell;
    }
}

TEST(ColumnFormatRegularExpressionTest, InvalidPatternFailsTheConversionButShowsInThePreview)
{
    CColumnFormatRegularExpression format;
    format.SetRegularExpression("(");
    // FormatValue returns the error text for the preview, while PrepareFormatting throws
    // CColumnFormatError quoting the pattern without the word regex_error, and FormatValueInto
    // throws as well.
    EXPECT_EQ(format.FormatValue("abc").Left(20), "regex_error caught: ");

    try
    {
        format.PrepareFormatting();
        FAIL() << "an invalid pattern must stop the conversion";
    }
    catch (const CColumnFormatError& error)
    {
        EXPECT_NE(error.GetMessage().Find("\"(\""), -1) << error.GetMessage().str();
        EXPECT_EQ(error.GetMessage().Find("regex_error"), -1);
    }
    CString out;
    EXPECT_THROW(format.FormatValueInto("abc", out), CColumnFormatError);
}

TEST(ColumnFormatRegularExpressionTest, NoCopyPropertyReadsYesWordsInAnyCase)
{
    CColumnFormatRegularExpression format;
    // Unlike the bool format, NoCopy accepts its yes words in any case, but "X" is not one of
    // them; the tree label is the pattern.
    for (const char* yes : {"ja", "J", "yes", "Y", "1"})
    {
        format.SetNoCopy(FALSE);
        ASSERT_TRUE(format.SetProperty("NoCopy", yes));
        EXPECT_EQ(format.GetProperty("NoCopy"), "1") << yes;
    }
    ASSERT_TRUE(format.SetProperty("NoCopy", "X"));
    EXPECT_EQ(format.GetProperty("NoCopy"), "0");
    format.SetRegularExpression("a+");
    EXPECT_EQ(format.GetTreeLabel(), "a+");
}
