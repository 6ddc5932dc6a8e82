/*
 * Tests the cutting, padding and text-building helpers, which count characters and not bytes. One
 * test puts a multi-byte character at each position of a short text and cuts at each length. It
 * checks that every result is valid UTF-8 and that the fixed-width functions give exactly n
 * characters. Further tests cover repeats, prefixes, upper-casing the first character, trimming by
 * a set of characters, InvertChars undoing itself, and a few array helpers.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/text/StringCut.h"
#include "platform/ObArray.h"

namespace
{
TEST(StringCutTest, CutsAndWidthsCountCharacters)
{
    EXPECT_EQ(CutStr("Müller", 2), "Mü");
    EXPECT_EQ(CutStr("ab", 5), "ab");
    // A negative length gives an empty text.
    EXPECT_EQ(CutStr("ab", -1), "");
    // The suffix is added only when the text is actually cut; "Größe" fits in 5 characters and
    // stays unchanged.
    EXPECT_EQ(CutWithSuffix("Größe", 3, "..."), "Grö...");
    EXPECT_EQ(CutWithSuffix("Größe", 5, "..."), "Größe");
    EXPECT_EQ(FixWidthStr("äb", 4), "äb  ");
    EXPECT_EQ(FixWidthStr("äöü", 2), "äö");
    EXPECT_EQ(FixWidthRightStr("äb", 4), "  äb");
    EXPECT_EQ(FixWidthRightStr("äöü", 2), "äö");
    EXPECT_EQ(FixWidthStr("x", 0), "");

    CString text = "Äpfel";
    // CutLeft returns the first n characters and removes them from its argument. Asking for more
    // than is left takes all of it and empties the text.
    EXPECT_EQ(CutLeft(text, 2), "Äp");
    EXPECT_EQ(text, "fel");
    EXPECT_EQ(CutLeft(text, 10), "fel");
    EXPECT_EQ(text, "");
}

// Every cut and width function, fed umlauts and a four-byte character at every position and cut at every
// length, must give whole characters only.
TEST(StringCutTest, NoFunctionCutsACharacterInTwo)
{
    // The pieces are characters of two, three, four and one byte.
    const char* pieces[] = {"ä", "€", "😀", "a"};
    for (const char* piece : pieces)
    {
        for (int at = 0; at <= 5; ++at)
        {
            CString text = "abcde";
            text.Insert(CharToByteIndex(text, at), piece);
            // n runs from -1, a negative length, to 8, past the six-character text.
            for (int n = -1; n <= 8; ++n)
            {
                // CutLeft changes its argument, so it works on a copy, and that copy's remainder
                // is checked as well.
                CString left = text;
                CString results[] = {
                    CutStr(text, n),
                    CutWithSuffix(text, n, "…"),
                    FixWidthStr(text, n),
                    FixWidthRightStr(text, n),
                    CutLeft(left, n),
                    left,
                    UpperFirstChar(text),
                    TrimRightChars(text, "e"),
                    TrimRightChars(text, piece),
                };
                for (const CString& r : results)
                    EXPECT_TRUE(IsValidUtf8(r.view())) << "text " << text.c_str() << " n " << n << ": " << r.c_str();
                // The exact width is checked only for lengths from zero upward.
                if (n >= 0)
                {
                    EXPECT_EQ(CharCount(FixWidthStr(text, n)), n);
                    EXPECT_EQ(CharCount(FixWidthRightStr(text, n)), n);
                }
            }
        }
    }
}

TEST(StringCutTest, BuildingTexts)
{
    EXPECT_EQ(RepeatStr("ab", 3), "ababab");
    EXPECT_EQ(RepeatStr("ab", 0), "");
    EXPECT_EQ(RepeatStr("ab", -2), "");
    // PrefixedStr joins with the separator only when both parts are set: an empty name gives an
    // empty result, and an empty prefix gives the name alone.
    EXPECT_EQ(PrefixedStr("Ordner", "Name", "\\"), "Ordner\\Name");
    EXPECT_EQ(PrefixedStr("Ordner", "", "\\"), "");
    EXPECT_EQ(PrefixedStr("", "Name", "\\"), "Name");
    EXPECT_EQ(PrefixIfNotEmpty("x", "> "), "> x");
    EXPECT_EQ(PrefixIfNotEmpty("", "> "), "");
    EXPECT_EQ(WithTrailingBlank("x"), "x ");
    EXPECT_EQ(WithTrailingBlank(""), "");
    // ToEmptyStr returns an empty text whatever it is given.
    EXPECT_EQ(ToEmptyStr("x"), "");
}

TEST(StringCutTest, UpperFirstCharAndTrimRightChars)
{
    // The whole first character is upper-cased, so the two-byte "ä" becomes "Ä".
    EXPECT_EQ(UpperFirstChar("äpfel"), "Äpfel");
    EXPECT_EQ(UpperFirstChar("über ö"), "Über ö");
    EXPECT_EQ(UpperFirstChar(""), "");
    EXPECT_EQ(TrimRightChars("abc;; ", " ;"), "abc");
    EXPECT_EQ(TrimRightChars(";;;", ";"), "");
    // "ä" in the set removes "ä" only, never a byte of another character.
    EXPECT_EQ(TrimRightChars("aöä", "ä"), "aö");
    EXPECT_EQ(TrimRightChars("aö", "ä"), "aö");
}

TEST(StringCutTest, InvertCharsTwiceGivesTheTextBack)
{
    // Even a text with bytes that are not valid UTF-8 must come back after two calls with TRUE.
    for (const char* text : {"", "a", "Kennwort", "Grüße", "x\xff\x80"})
    {
        CString once = InvertChars(text, TRUE);
        EXPECT_EQ(InvertChars(once, TRUE), text);
        // Only texts longer than one byte are required to change on the first call.
        if (std::strlen(text) > 1)
        {
            EXPECT_NE(once, text);
        }
    }
    // With FALSE the text comes back unchanged; with TRUE the first byte of "ab" changes and "b"
    // stays.
    EXPECT_EQ(InvertChars("abc", FALSE), "abc");
    EXPECT_EQ(InvertChars("ab", TRUE), CString("\x9e"
                                               "b"));
}

TEST(StringCutTest, SmallHelpers)
{
    char buffer[16] = "ab";
    // AppendCStr writes into the caller's array, which needs room for the joined text and its
    // terminator.
    AppendCStr(buffer, "cd");
    EXPECT_STREQ(buffer, "abcd");

    CStringArray* none = nullptr;
    CStringArray some;
    some.Add("x");
    // A null array counts as empty.
    EXPECT_EQ(CountOrZero(none), 0);
    EXPECT_EQ(CountOrZero(&some), 1);

    CObArray* array = nullptr;
    // EnsureObArray allocates when the pointer is null and returns the same array on later calls;
    // the caller deletes it.
    CObArray& made = EnsureObArray(array);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(&made, array);
    EXPECT_EQ(&EnsureObArray(array), array);
    delete array;
}
}  // namespace
