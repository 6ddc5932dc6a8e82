/*
 * Tests the formatter for numbered placeholders, where each of %1 to %9 is replaced once by its
 * value, so a value that itself holds a placeholder stays as written. An optional printf pass acts
 * on the pattern and never on the inserted values. FormatIntStr fills only the first integer
 * conversion.
 */
#include <gtest/gtest.h>

#include "foundation/text/Placeholders.h"

namespace
{
TEST(Placeholders, ValuesReplacePlaceholdersOnce)
{
    EXPECT_EQ(FormatStr("Das ist %1 und %2", "A", "B", "", "", "", "", ""), "Das ist A und B");
    EXPECT_EQ(FormatStr("%1-%2-%3T-%4:%5+00", "2024", "01", "02", "10", "30"), "2024-01-02T-10:30+00");
    EXPECT_EQ(FormatStr("#%1", "7"), "#7");
    // With no value given for them, %8 and %9 stay as written.
    EXPECT_EQ(FormatStr("%8 %9 %1", "a"), "%8 %9 a");
    // Only one digit names a placeholder, so "%10" is %1 followed by a literal 0.
    EXPECT_EQ(FormatStr1("%10", "x"), "x0");
    // The inserted "%2" is not expanded again, because each placeholder is replaced in one pass.
    EXPECT_EQ(FormatStr2("%1 -> %2", "%2", "b"), "%2 -> b");
    EXPECT_EQ(FormatStr3("%3%2%1", "a", "b", "c"), "cba");
    EXPECT_EQ(FormatStr4("%4%1", "a", "", "", "d"), "da");
    EXPECT_EQ(FormatStr5("%5 %5", "", "", "", "", "e"), "e e");
    EXPECT_EQ(FormatStr1("%2 bleibt", "a"), "%2 bleibt");
}

TEST(Placeholders, PrintfPassAppliesOnlyToThePattern)
{
    struct Case
    {
        const char* pattern;
        const char* value;
        BOOL printfPass;
        const char* expected;
    };
    const Case cases[] = {
        {"%1%%", "50", TRUE, "50%"},
        {"%1%%", "50", FALSE, "50%%"},
        {"Wert: %1", "100% %s %d %1 %n", TRUE, "Wert: 100% %s %d %1 %n"},
        {"[%s]", "ab", TRUE, "[ab]"},
        {"[%5s]", "ab", TRUE, "[   ab]"},
        {"[%-5s]", "ab", TRUE, "[ab   ]"},
        {"[%3s]", "ä", TRUE, "[  ä]"},
        {"[%.1s]", "äb", TRUE, "[ä]"},
        {"%s %s", "a", TRUE, "a %s"},
        {"%d %*s", "a", TRUE, "%d %*s"},
        {"100%", "x", TRUE, "100%"},
        {"%s", "x", FALSE, "%s"},
    };
    // With the pass on, the first %s takes the value, and its width and precision count
    // characters, so "[%3s]" pads "ä" with two blanks. A second %s, a %d or %*s stays as written,
    // and %% becomes one percent sign.
    for (const Case& c : cases)
        EXPECT_EQ(FormatStr1(c.pattern, c.value, c.printfPass), c.expected) << c.pattern;

    EXPECT_EQ(FormatStr2("Der Test %1 ergab einen Fehler\n%2", "Test_X", "%s fehlt zu 100%", TRUE),
              "Der Test Test_X ergab einen Fehler\n%s fehlt zu 100%");
    EXPECT_EQ(FormatStr2("%s/%s", "a", "b", TRUE), "a/b");
}

// The number fills the first integer conversion only: a %s before it and any later conversion are
// left as written.
TEST(Placeholders, IntegerPattern)
{
    const std::pair<const char*, const char*> cases[] = {
        {"%05d", "00042"},  {"Nr. %d", "Nr. 42"}, {"%x", "2a"},     {"%d%%", "42%"},
        {"%s %d", "%s 42"}, {"%d %d", "42 %d"},   {"ohne", "ohne"}, {"%ld", "42"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(FormatIntStr(pattern, 42), expected) << pattern;
    // -1 in hexadecimal gives eight F digits, so the number is formatted as a 32-bit int.
    EXPECT_EQ(FormatIntStr("%X", -1), "FFFFFFFF");
    EXPECT_EQ(FormatIntStr("%+d", -3), "-3");
}
}  // namespace
