/*
 * Checks the line helpers. They turn line ends into CRLF or LF, take the first line, give a
 * 1-based line number for a position and clamp positions out of range, trim blanks before line
 * ends, and indent every line by a number of spaces. Each table test loops over its cases and
 * prints the input text when one fails.
 */
#include <gtest/gtest.h>

#include "foundation/text/StringLines.h"

namespace
{
TEST(StringLinesTest, LineEnds)
{
    // "\n" becomes "\r\n" and an existing "\r\n" stays. The lone "\r" at the very end is dropped
    // instead of converted.
    EXPECT_EQ(ToCrLf("a\nb\r\nc\r"), "a\r\nb\r\nc");
    EXPECT_EQ(RemoveCR("a\r\nb\r"), "a\nb");
    EXPECT_EQ(FirstLine("eins\r\nzwei"), "eins");
    EXPECT_EQ(FirstLine("eins"), "eins");
    EXPECT_EQ(LineNumberAt("a\nb\nc", 0), 1);
    EXPECT_EQ(LineNumberAt("a\nb\nc", 2), 2);
    // A position past the end gives the last line, and a negative one gives the first.
    EXPECT_EQ(LineNumberAt("a\nb\nc", 99), 3);
    EXPECT_EQ(LineNumberAt("a\nb", -5), 1);
}

TEST(StringLinesTest, TrimLineEnds)
{
    struct
    {
        const char* text;
        const char* expected;
    } cases[] = {
        {"a    \nb  \n", "a\nb\n"}, {"a\r\n  b  \r\n", "a\r\n  b\r\n"},
        {"a\t\n", "a\t\n"},         {"a \t \n", "a \t\n"},
        {"end  ", "end  "},         {"  \n  \r", "\n\r"},
    };
    // Only spaces before a line end are removed, and a tab stops the trim, as "a \t \n" becomes "a
    // \t\n". A lone "\r" counts as a line end here. Blanks at the end of text with no line end
    // after them stay.
    for (const auto& c : cases)
        EXPECT_EQ(TrimLineEnds(c.text), c.expected) << c.text;
}

TEST(StringLinesTest, ShiftLines)
{
    struct
    {
        const char* text;
        int n;
        const char* expected;
    } cases[] = {
        {"a", 0, "a"},
        {"a\nb", 1, " a\n b"},
        {"a\nb\n", 2, "  a\n  b\n"},
        {"a\r\nb\r\n", 2, "  a\r\n  b\r\n"},
        // With "\r" in the text only "\r\n" counts as a line end.
        {"a\rb\nc\r\n", 1, " a\rb\nc\r\n"},
        // A text ending with as many blanks as the indentation loses them.
        {"a  ", 2, "  a"},
        {"", 2, ""},
    };
    // No indentation is added after a final line end, so "a\nb\n" with 2 gives "  a\n  b\n". A
    // count of 0 or an empty text leaves the text as it is.
    for (const auto& c : cases)
        EXPECT_EQ(ShiftLines(c.text, c.n), c.expected) << c.text;
}
}  // namespace
