/*
 * Checks ParseCondition by parsing a text, evaluating the built element with no context and
 * reading where the scanner stopped. The tables cover comparisons of numbers and texts, IN lists,
 * NOT, a single AND or OR, and not-a-number values. A failed parse returns null, puts the scanner
 * back at 0 and leaves an error position.
 */
#include <gtest/gtest.h>

#include <memory>

#include "script/ParseResult.h"
#include "script/conditions/ConditionParser.h"
#include "script/conditions/Vergleich.h"
#include "script/scanners/Scriptscanner.h"

namespace
{
ParseResult<bool> ParseAndEvaluate(const char* text)
{
    return ParseAndEvaluateWith<bool>(text, [](CScriptscanner& scanner) { return ParseCondition(scanner); });
}
}  // namespace

// Text comparisons ignore case, and $= and IN also ignore surrounding spaces; a missing left
// operand compares as empty text; a not-a-number value is not equal even to itself and not less
// than 1.
TEST(ConditionTest, Examples)
{
    struct Case
    {
        const char* text;
        bool value;
    } cases[] = {
        {"1 = 1.0", true},
        {"2 > 1 AND 1 > 2", false},
        {"NOT(1 = 2)", true},
        {"not ( 1 = 1 )", false},
        {"TRUE OR 1/0 = 5", true},
        {"FALSE AND 1 = 1", false},
        {"FALSE OR 2 >= 2", true},
        {"1 <> 2", true},
        {"1 < 2", true},
        {"2 <= 1", false},
        {"'abc' $= ' ABC '", true},
        {"'abc' = 'abd'", false},
        {"'a' <> 'A'", false},
        {"'a' $<> 'b'", true},
        {"'b' IN ['a', ' B ', 'c']", true},
        {"'x' IN ['a']", false},
        {"'' IN []", true},
        {"'x' IN []", false},
        {"= 'x'", false},
        {"= ''", true},
        {"(1 = 1) OR (1 = 2)", true},
        {"SQRT(0-1) = SQRT(0-1)", false},
        {"SQRT(0-1) <> 1", true},
        {"SQRT(0-1) < 1", false},
    };
    for (const Case& c : cases)
    {
        auto parsed = ParseAndEvaluate(c.text);
        EXPECT_TRUE(parsed.ok) << c.text;
        EXPECT_EQ(parsed.value, c.value) << c.text;
    }
}

// Only one AND or OR is read: 19 is the length of "(1 = 1) AND (2 = 2)", and TRUE is taken out of
// TRUEX, leaving X unread at 4.
TEST(ConditionTest, AtMostOneConnectionAndNoWordBoundary)
{
    struct Case
    {
        const char* text;
        bool value;
        int positionAfter;
    } cases[] = {
        // A third factor is left for the caller.
        {"(1 = 1) AND (2 = 2) AND (3 = 4)", true, 19},
        {"TRUE OR FALSE OR FALSE", true, 13},
        {"TRUEX", true, 4},
        {"falsely", false, 5},
    };
    for (const Case& c : cases)
    {
        auto parsed = ParseAndEvaluate(c.text);
        EXPECT_TRUE(parsed.ok) << c.text;
        EXPECT_EQ(parsed.value, c.value) << c.text;
        EXPECT_EQ(parsed.positionAfter, c.positionAfter) << c.text;
    }
}

TEST(ConditionTest, Failures)
{
    for (const char* text : {"", "(1 = 1", "NOT 1 = 1", "1 + 1", "'a' IN ['b'"})
    {
        CScriptscanner scanner(text);
        EXPECT_EQ(ParseCondition(scanner), nullptr) << text;
        EXPECT_EQ(scanner.GetPosition(), 0) << text;
        EXPECT_NE(scanner.GetErrorPosition(), -1) << text;
    }
}
