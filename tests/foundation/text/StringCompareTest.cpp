/*
 * Checks the comparison helpers. CompareStr returns -1, 0 or 1 in byte order, which puts "ABC"
 * before "abc" and "z" before "ä". The no-case variants fold ASCII letters only, and
 * CompareIgnoringCR treats CR LF like LF. The prefix and containment tests show which argument is
 * the prefix or the searched text.
 */
#include <gtest/gtest.h>

#include "foundation/text/StringCompare.h"

namespace
{
TEST(StringCompareTest, ComparatorsGiveTheSign)
{
    struct
    {
        const char* a;
        const char* b;
        int str;
        int noCase;
    } cases[] = {
        {"abc", "abc", 0, 0},
        {"abc", "abd", -1, -1},
        {"b", "a", 1, 1},
        {"ab", "abc", -1, -1},
        {"ABC", "abc", -1, 0},
        {"a_", "A_", 1, 0},
        {"_", "a", -1, -1},
        {"z", "ä", -1, -1},
        // Only ASCII letters are folded, whatever the environment's locale.
        {"Ä", "ä", -1, -1},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CompareStr(c.a, c.b), c.str) << c.a << " / " << c.b;
        // Only the sign of CompareStrNoCase is checked, and CompareCStrNoCase must give the very
        // same value.
        EXPECT_EQ(CompareStrNoCase(c.a, c.b) < 0 ? -1 : (CompareStrNoCase(c.a, c.b) > 0 ? 1 : 0), c.noCase)
            << c.a << " / " << c.b;
        EXPECT_EQ(CompareCStrNoCase(c.a, c.b), CompareStrNoCase(c.a, c.b));
    }
    EXPECT_EQ(CompareIgnoringCR("a\r\nb", "a\nb"), 0);
    EXPECT_EQ(CompareIgnoringCR("a\r\nb", "a\nc"), -1);
}

TEST(StringCompareTest, PrefixTests)
{
    // With TRUE the prefix is compared ignoring case, umlauts included, so "MÜ" matches "Mü"; with
    // FALSE it does not.
    EXPECT_TRUE(BeginsWith("Müller", "MÜ", TRUE));
    EXPECT_FALSE(BeginsWith("Müller", "MÜ", FALSE));
    EXPECT_FALSE(BeginsWith("ab", "abc", TRUE));
    EXPECT_TRUE(BeginsWithExact("abc", ""));
    EXPECT_FALSE(BeginsWithExact("ab", "abc"));
    EXPECT_FALSE(BeginsWithExact("Abc", "ab"));

    // Prefix first.
    EXPECT_TRUE(BeginsWithNoCase("", "x"));
    // BeginsWithNoCase takes the prefix as its first argument, so "äB" begins "Äbc", while "ab" is
    // no prefix of "xab".
    EXPECT_TRUE(BeginsWithNoCase("äB", "Äbc"));
    EXPECT_FALSE(BeginsWithNoCase("abc", "ab"));
    EXPECT_FALSE(BeginsWithNoCase("ab", "xab"));
}

TEST(StringCompareTest, ContainsIgnoringCase)
{
    // Case folding here covers umlauts, so "rö" is found in "GRÖSSE".
    EXPECT_TRUE(ContainsNoCase("Größe in CM", "in cm"));
    EXPECT_TRUE(ContainsNoCase("GRÖSSE", "rö"));
    EXPECT_FALSE(ContainsNoCase("abc", "abd"));

    // True when either text contains the other, ignoring case. An empty second text is found in
    // "abc", but an empty first text gives false against "abc".
    EXPECT_TRUE(EitherContainsNoCase("ABC", "xabcx"));
    EXPECT_TRUE(EitherContainsNoCase("xabcx", "ABC"));
    EXPECT_TRUE(EitherContainsNoCase("abc", ""));
    EXPECT_FALSE(EitherContainsNoCase("", "abc"));
    EXPECT_FALSE(EitherContainsNoCase("ab", "cd"));
}
}  // namespace
