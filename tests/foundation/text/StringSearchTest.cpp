/*
 * Exercises the separator and delimiter helpers. GetField, CountFields and FieldEnd work over
 * separated lists, and GetField lets a double-quoted run hide the separator. SplitOnce and
 * SplitAtDelimiters leave their outputs untouched when they fail, and FindOutsideBrackets skips
 * bracketed runs. ReadCsvRecord reads records from an archive and joins physical lines while a
 * quote is open.
 */
#include <gtest/gtest.h>

#include "foundation/text/StringSearch.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"

namespace
{
TEST(StringSearchTest, Fields)
{
    struct
    {
        const char* text;
        int index;
        const char* expected;
    } cases[] = {
        {"a;b;c", 0, "a"},
        {"a;b;c", 1, "b"},
        {"a;b;c", 2, "c"},
        {"a;b;c", 3, ""},
        {"a;\"b;c\";d", 1, "\"b;c\""},
        {"a;\"b;c\";d", 2, "d"},
        {"a;b", 5, ""},
        {"", 0, ""},
        {";x", 0, ""},
        {";x", 1, "x"},
        {"ä;ö", 1, "ö"},
        {"a;b", -1, ""},
        // A quote that is never closed hides every later separator.
        {"a;\"b;c", 1, ""},
    };
    // Field indexes start at 0. A negative index or one past the last field gives an empty text,
    // and a quoted field comes back with its quotes.
    for (const auto& c : cases)
        EXPECT_EQ(GetField(c.text, c.index, ';'), c.expected) << c.text << " #" << c.index;

    // GetField sees three fields in this text, yet the count is 4, so the separator inside the
    // quotes is counted here. An empty text counts as one field.
    EXPECT_EQ(CountFields("a;\"b;c\";d", ';'), 4);
    EXPECT_EQ(CountFields("", ';'), 1);
    // For field 0 of "a;b" the result is 1, the position of the separator that closes it. A field
    // index beyond the text gives 0.
    EXPECT_EQ(FieldEnd("a;b", ';', 0), 1);
    EXPECT_EQ(FieldEnd("a", ';', 1), 0);
    EXPECT_EQ(FieldEnd(";a;b", ';', 1), 3) << "position 0 never counts";
}

TEST(StringSearchTest, Splitting)
{
    // The outputs start as "L" and "R" so the failed split can be seen to leave them unchanged.
    CString left = "L", right = "R";
    EXPECT_FALSE(SplitOnce("abc", left, right, ";"));
    EXPECT_EQ(left, "L");
    // The delimiter "→" spans several bytes, and both halves come out whole.
    EXPECT_TRUE(SplitOnce("Straße→Weg", left, right, "→"));
    EXPECT_EQ(left, "Straße");
    EXPECT_EQ(right, "Weg");

    // The "-" values show that each failed call leaves all three outputs alone.
    CString before = "-", between = "-", after = "-";
    // The end delimiter is found only before the start delimiter, so the split fails.
    EXPECT_FALSE(SplitAtDelimiters("a]b[c", "[", "]", before, between, after)) << "end before start";
    EXPECT_FALSE(SplitAtDelimiters("a[b", "[", "]", before, between, after));
    EXPECT_EQ(before, "-");
    EXPECT_TRUE(SplitAtDelimiters("x [Name] y", "[", "]", before, between, after));
    EXPECT_EQ(before, "x ");
    EXPECT_EQ(between, "Name");
    EXPECT_EQ(after, " y");
    // With equal delimiters the end matches the same "#" as the start. So between is empty and
    // after keeps everything past that one "#".
    EXPECT_TRUE(SplitAtDelimiters("a#b#c", "#", "#", before, between, after));
    EXPECT_EQ(before, "a");
    EXPECT_EQ(between, "");
    EXPECT_EQ(after, "b#c");

    // The text is cut at the first "=" only. Without a "=" the result is empty.
    EXPECT_EQ(TextAfter("key=value=x", "="), "value=x");
    EXPECT_EQ(TextAfter("key", "="), "");
}

TEST(StringSearchTest, FindOutsideBrackets)
{
    struct
    {
        const char* text;
        const char* needle;
        int start;
        int expected;
    } cases[] = {
        {"aaab", "aab", 0, 1}, {"ab(x)c", "abc", 0, -1}, {"f(a,b),c", ",", 0, 6},
        {"x", "x", 5, -1},     {"(a)b", "(a", 0, -1},    {"a)b", ")", 0, 1},
        {"abc", "", 1, 1},     {"ab", "b", -3, 1},       {"((x)", "x", 0, -1},
    };
    // "aaab" finds "aab" at 1 after a partial match at 0. A comma inside "(a,b)" is skipped,
    // giving 6. An unmatched ")" is an ordinary character, and a needle that begins with "(" is
    // not found. An empty needle answers the start position. A negative start acts as 0. In "((x)"
    // the "x" stays inside the bracket that is still open, so the result is -1.
    for (const auto& c : cases)
        EXPECT_EQ(FindOutsideBrackets(c.text, c.needle, "()", c.start), c.expected) << c.text;
}

TEST(StringSearchTest, ReadCsvRecordJoinsLinesWhileAQuoteIsOpen)
{
    // The first record is split by a CRLF inside quotes. Next comes an empty line, then a record
    // whose quote opens and never closes.
    CMemFile file(std::string_view("a;\"b\r\nc\";d\r\n\r\nlast;\"open\nrest"));
    CArchive ar(&file, CArchive::load);
    CString record;
    ASSERT_TRUE(ReadCsvRecord(ar, record));
    // The CRLF inside the quoted field comes back as a single "\n" in the joined record.
    EXPECT_EQ(record, "a;\"b\nc\";d");
    ASSERT_TRUE(ReadCsvRecord(ar, record));
    EXPECT_EQ(record, "") << "an empty line is a record";
    // A quote left open at the end of the file gives no record: everything after the quote is no field.
    EXPECT_FALSE(ReadCsvRecord(ar, record));
    // The failed read leaves the record empty, and later reads keep answering false.
    EXPECT_EQ(record, "");
    EXPECT_FALSE(ReadCsvRecord(ar, record));
}
}  // namespace
