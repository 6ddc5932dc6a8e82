/*
 * Tests the regex helpers. Stored word tokens such as :slash: are decoded into escapes first,
 * carriage returns are removed from the text, and then patterns are matched, searched, replaced or
 * dumped. A bad pattern is reported through an optional CRegExError, or as a result text starting
 * with "regex_error caught: ". The last test runs replacements on four threads with a shared
 * pattern and expects identical results.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "foundation/text/RegEx.h"

namespace
{
// Copies RegExFind's results into a vector so that whole lists can be compared at once.
std::vector<std::string> Find(const char* text, const char* pattern)
{
    CStringArray found;
    RegExFind(text, pattern, &found);
    std::vector<std::string> out;
    for (const CString& f : found)
        out.push_back(f.str());
    return out;
}

TEST(RegExTest, DecodesStoredPatternWords)
{
    // The trailing \r is dropped, and each word becomes an escaped character, so the pattern
    // matches a literal slash, backslash and minus.
    EXPECT_EQ(DecodeRegexPattern("a:slash:b:backslash:c:minus:d\r"), "a\\/b\\\\c\\-d");
    EXPECT_EQ(RegExReplace("a/b", "a:slash:b", "X", FALSE), "X");
    EXPECT_EQ(RegExReplace("C:\\Temp", ":backslash:", "/", FALSE), "C:/Temp");
    EXPECT_EQ(RegExReplace("1-2", "[:minus:]", "+", FALSE), "1+2");
}

TEST(RegExTest, Replace)
{
    // With only set to TRUE, just the formatted matches are kept and the text between and around
    // them is dropped, so a pattern with no match gives an empty result.
    struct
    {
        const char* text;
        const char* pattern;
        const char* format;
        BOOL only;
        const char* expected;
    } cases[] = {
        {"2024-01-31", "(\\d+)-(\\d+)-(\\d+)", "$3.$2.$1", FALSE, "31.01.2024"},
        {"abc", "x", "y", FALSE, "abc"},
        {"abc", "x", "y", TRUE, ""},
        {"a1b22", "\\d+", "[$&]", FALSE, "a[1]b[22]"},
        {"a1b22", "\\d+", "[$&]", TRUE, "[1][22]"},
        {"price 5", "\\d", "$$$&", FALSE, "price $5"},
        // "$`" is the text since the previous match, "$'" the rest after the match.
        {"a1b2c", "\\d", "<$`|$'>", FALSE, "a<a|b2c>b<b|c>c"},
        // Two digits are read when they follow; a group the pattern lacks gives nothing.
        {"abcdefghijk", "(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)", "$11$10$1", FALSE, "kja"},
        {"ab", "(a)", "$2$0", FALSE, "ab"},
        {"ab", "(a)|(b)", "[$1$2]", FALSE, "[a][b]"},
        {"x", "x", "$", FALSE, "$"},
        {"x", "x", "$y", FALSE, "$y"},
        // Empty matches advance instead of standing still.
        {"abc", "x*", "-", FALSE, "-a-b-c-"},
        {"abc", "", "-", TRUE, "----"},
        {"aaa", "a*?", "<$&>", FALSE, "<><a><><a><><a><>"},
        // "\r" is removed first, so multi-line anchors see "\n" line ends.
        {"a \r\nb \r\n", "(?m) $", "", FALSE, "a\nb\n"},
        {"line\r\n", "$", "!", FALSE, "line\n!"},
        // "." is one character, umlauts included.
        {"Müller", "M.ller", "X", FALSE, "X"},
        {"äöü", ".", "[$&]", FALSE, "[ä][ö][ü]"},
        // ECMAScript escapes.
        {"A", "\\u0041", "b", FALSE, "b"},
        {"A", "\\x41", "b", FALSE, "b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RegExReplace(c.text, c.pattern, c.format, c.only), c.expected) << c.pattern << " on " << c.text;
    // RegExRebuild also keeps only the formatted matches, so the letters between the digits are
    // gone.
    EXPECT_EQ(RegExRebuild("a1b2", "(\\d)", "$1,"), "1,2,");
}

// RegExMatch needs the pattern to cover the whole text. "a|ab" still matches "ab", and "a\\nb"
// matches "a\r\nb" once the CR is removed. "x$" fails on "x\n" because the line feed is left over.
TEST(RegExTest, MatchIsWholeText)
{
    struct
    {
        const char* text;
        const char* pattern;
        BOOL expected;
    } cases[] = {
        {"123", "(\\+|-)?[\\d]+", TRUE},
        {"-12", "(\\+|-)?[\\d]+", TRUE},
        {"12a", "\\d+", FALSE},
        {"a12", "\\d+", FALSE},
        {"ab", "a|ab", TRUE},
        {"", "", TRUE},
        {"a\r\nb", "a\\nb", TRUE},
        {"x\n", "x$", FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RegExMatch(c.text, c.pattern), c.expected) << c.pattern << " on " << c.text;
}

// After each match the search restarts on the remaining text as if it were new, so "^a" matches at
// every step. Empty matches are not collected: "\\d*" yields only the digit runs, and "x*" yields
// nothing.
TEST(RegExTest, FindSearchesEachRemainderAsANewText)
{
    EXPECT_EQ(Find("aaa", "^a"), (std::vector<std::string>{"a", "a", "a"}));
    EXPECT_EQ(Find("ab12cd345", "\\d*"), (std::vector<std::string>{"12", "345"}));
    EXPECT_EQ(Find("abc", "x*"), std::vector<std::string>{});

    CStringArray found;
    found.Add("before");
    // The result tells whether the array holds any entries, including those added before the call,
    // so it is true although "x" is never found.
    EXPECT_TRUE(RegExFind("none", "x", &found)) << "entries already in the array count";
    EXPECT_EQ(found.GetSize(), 1);
}

// Each match is listed with its groups, every line ending in CR LF, and the listing of groups
// stops at the first empty one, so the empty "(x?)" hides group 2. A "%s" in the matched text is
// copied literally.
TEST(RegExTest, DumpStopsAtTheFirstEmptyGroup)
{
    EXPECT_EQ(RegExDump("k=v; x=y", "(\\w)=(\\w)"),
              "Match 1: \"k=v\"\r\nGroup 1: \"k\"\r\nGroup 2: \"v\"\r\n"
              "Match 2: \"x=y\"\r\nGroup 1: \"x\"\r\nGroup 2: \"y\"\r\n");
    EXPECT_EQ(RegExDump("ab", "(a)(x?)"), "Match 1: \"a\"\r\nGroup 1: \"a\"\r\n");
    EXPECT_EQ(RegExDump("abc", "x*"), "");
    EXPECT_EQ(RegExDump("", "a"), "");
    EXPECT_EQ(RegExDump("a", ""), "");
    EXPECT_EQ(RegExDump("100%s", "\\d+%s"), "Match 1: \"100%s\"\r\n");
}

// Calls that return BOOL report a bad pattern as FALSE and fill the error's pattern, message and
// offset. Calls that return text give a string starting with "regex_error caught: ". The recorded
// pattern is the decoded one.
TEST(RegExTest, InvalidPatternsAreReportedAsErrors)
{
    CRegExError error;
    EXPECT_FALSE(RegExMatch("x", "(", &error));
    EXPECT_EQ(error.pattern, "(");
    EXPECT_FALSE(error.message.IsEmpty());
    EXPECT_GE(error.offset, 0);

    CRegExError replaceError;
    CString replaced = RegExReplace("x", "a:slash:(", "y", FALSE, &replaceError);
    EXPECT_EQ(replaced.Left(20), "regex_error caught: ");
    EXPECT_EQ(replaceError.pattern, "a\\/(");

    CStringArray found;
    EXPECT_FALSE(RegExFind("x", "[", &found));
    EXPECT_EQ(RegExDump("x", "(").Left(20), "regex_error caught: ");
    EXPECT_EQ(RegExRebuild("x", "*", "y").Left(20), "regex_error caught: ");

    // A valid pattern leaves the error untouched.
    CRegExError none;
    EXPECT_TRUE(RegExMatch("x", "x", &none));
    EXPECT_TRUE(none.message.IsEmpty());
}

// A byte that is not valid UTF-8 does not stop the match; the result holds the three bytes the
// test expects in its place.
TEST(RegExTest, BrokenTextIsMatchedNotRejected)
{
    EXPECT_EQ(RegExReplace("a\xff"
                           "b",
                           "b", "c", FALSE),
              "a\xEF\xBF\xBD"
              "c");
}

// Four threads each run 200 replacements with the same pattern on their own texts. Every result
// that differs from the swapped pair is counted, and the count must stay zero.
TEST(RegExTest, SharedPatternsGiveTheSameResultsOnEveryThread)
{
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
    {
        threads.emplace_back(
            [&wrong, t]
            {
                for (int i = 0; i < 200; ++i)
                {
                    CString text;
                    text.Format("%d-%d", t, i);
                    CString expected;
                    expected.Format("%d/%d", i, t);
                    if (RegExReplace(text, "(\\d+)-(\\d+)", "$2/$1", FALSE) != expected)
                        ++wrong;
                }
            });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
}
}  // namespace
