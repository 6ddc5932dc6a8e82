/*
 * Checks the numeric expression parser by way of the script scanner. ParseNumber wraps
 * ParseNumberExpression in ParseAndEvaluateWith, which gives an ok flag, the value and the
 * position after the expression. Other tests call the parsers on a CScriptscanner directly to read
 * its error record. The cases cover operator precedence, the kImpossibleResult and NaN results,
 * the range of RND, how much input is left for the caller, rewinding and error reporting on
 * failure, literal, identifier and integer rules, and the saturating conversion of doubles to int.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>

#include "script/ParseResult.h"
#include "script/numbers/NumberParser.h"
#include "script/numbers/ScriptNumbers.h"
#include "script/numbers/ZahlAusdruck.h"
#include "script/numbers/id.h"
#include "script/numbers/num.h"
#include "script/numbers/num_double.h"
#include "script/scanners/Scriptscanner.h"

namespace
{
// Builds a fresh scanner from the text, parses one number expression and evaluates it as a double.
ParseResult<double> ParseNumber(const char* text)
{
    return ParseAndEvaluateWith<double>(text, [](CScriptscanner& scanner) { return ParseNumberExpression(scanner); });
}
}  // namespace

// Traced with the shared level for "*", "/" and "^": "2*3^2" is (2*3)^2 = 36 and "2^3^2" is
// (2^3)^2 = 64. Division by zero and a negative base under "^" still parse as ok, but the value is
// kImpossibleResult. Spaces may stand between a sign, its digits and the decimal point, and the
// script scanner skips both comment styles.
TEST(NumberExpressionTest, PrecedenceAndSentinels)
{
    struct Case
    {
        const char* text;
        double value;
    } cases[] = {
        {"1+2*3", 7},
        {"(1+2)*3", 9},
        // "*", "/" and "^" share one level, left to right.
        {"2^3*2", 16},
        {"2*3^2", 36},
        {"2^3^2", 64},
        {"10-2-3", 5},
        {"12/3/2", 2},
        {"10/0", kImpossibleResult},
        {"10/(1-1)", kImpossibleResult},
        // No unary minus: the sign belongs to the literal, so the base is negative.
        {"-2^2", kImpossibleResult},
        {"2^-1", 0.5},
        {"sqr(3)", 9},
        {"SQRT(16)", 4},
        {"SQRT(4)", 2},
        {"SQR(4)", 16},
        {"ABS(-3)", 3},
        {"ABS( - 3 )", 3},
        {"1 . 5", 1.5},
        {"+7", 7},
        {"- 5", -5},
        {"12.50", 12.5},
        {" /* note */ 3 // rest\n + 1", 4},
    };
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so results such as 0.5 and 1.5 need
    // no exact binary match.
    for (const Case& c : cases)
    {
        auto parsed = ParseNumber(c.text);
        EXPECT_TRUE(parsed.ok) << c.text;
        EXPECT_DOUBLE_EQ(parsed.value, c.value) << c.text;
    }
    // The square root of a negative number is not mapped to kImpossibleResult; it is NaN, and NaN
    // never compares equal, so it is checked with isnan.
    EXPECT_TRUE(std::isnan(ParseNumber("SQRT(0-4)").value));
}

// Each draw of RND(x) must parse, be a whole number and lie in 1 to x + 1, so RND(0) can only give
// 1. For 1e304 and above, adding 1 does not change the double, so the bound is x itself.
TEST(NumberExpressionTest, RandomNumbersStayBetweenOneAndXPlusOne)
{
    // The generator is never seeded, so many draws stand for the range of the C library's generator.
    const struct Case
    {
        const char* text;
        double highest;
    } cases[] = {{"RND(0)", 1},
                 {"RND(1)", 2},
                 {"RND(6)", 7},
                 {"RND(1000)", 1001},
                 // Draws times x beyond the largest double: the value still lies in the range.
                 {"RND(10^304)", 1e304 + 1},
                 {"RND(10^306)", 1e306 + 1},
                 {"RND(10^308)", 1e308 + 1}};
    for (const Case& c : cases)
    {
        for (int draw = 0; draw < 500; ++draw)
        {
            const auto parsed = ParseNumber(c.text);
            ASSERT_TRUE(parsed.ok) << c.text;
            ASSERT_GE(parsed.value, 1) << c.text;
            ASSERT_LE(parsed.value, c.highest) << c.text;
            // Comparing the value with its truncation shows the draw has no fractional part.
            ASSERT_EQ(parsed.value, std::trunc(parsed.value)) << c.text;
        }
    }
}

// The parse stops where the expression cannot go on and gives back what it could not use. In every
// case the position after is 1, just past the first digit. For example, in "2 * (3" the unclosed
// group fails, so the "*" is left unread as well and the value is 2.
TEST(NumberExpressionTest, WhatIsLeftForTheCaller)
{
    struct Case
    {
        const char* text;
        double value;
        int positionAfter;
    } cases[] = {
        {"5 5", 5, 1},
        {"1 +", 1, 1},
        {"1 + x", 1, 1},
        {"2 * (3", 2, 1},
    };
    for (const Case& c : cases)
    {
        auto parsed = ParseNumber(c.text);
        EXPECT_TRUE(parsed.ok) << c.text;
        EXPECT_DOUBLE_EQ(parsed.value, c.value) << c.text;
        EXPECT_EQ(parsed.positionAfter, c.positionAfter) << c.text;
    }
}

// A failed parse returns nullptr, rewinds the scanner to 0 and leaves the furthest error with its
// code, position, line, column and the message "Syntaxerror".
TEST(NumberExpressionTest, FailuresKeepThePositionAndReportTheFurthestError)
{
    struct Case
    {
        const char* text;
        int code;
        int errorPosition;
        int line;
        int column;
    } cases[] = {
        {"(1+2", 15, 4, 1, 4},
        // A sign needs digits after it.
        {"-(1)", kDigitsExpected, 3, 1, 3},
        {"-SQR(2)", kDigitsExpected, 4, 1, 4},
        {"x", kDigitsExpected, 1, 1, 1},
        {"\n  (1 +\n 2", 15, 10, 2, 3},
        // Positions and columns count characters: "ä" is one.
        {"(\"ä\" + 1", kDigitsExpected, 3, 1, 3},
    };
    for (const Case& c : cases)
    {
        // Each case gets a new scanner, because the error record keeps only the furthest failure
        // and would hide later cases.
        CScriptscanner scanner(c.text);
        EXPECT_EQ(ParseNumberExpression(scanner), nullptr) << c.text;
        EXPECT_EQ(scanner.GetPosition(), 0) << c.text;
        EXPECT_EQ(scanner.GetErrorCode(), c.code) << c.text;
        EXPECT_EQ(scanner.GetErrorPosition(), c.errorPosition) << c.text;
        EXPECT_EQ(scanner.GetErrorLine(), c.line) << c.text;
        EXPECT_EQ(scanner.GetErrorColumn(), c.column) << c.text;
        EXPECT_EQ(scanner.GetErrorMessage(), "Syntaxerror");
    }
}

// ParseNumberLiteral on its own: a decimal point needs digits on both sides, with
// kDecimalsExpected after the point and kDigitsExpected before it. Leading zeros are accepted, and
// a sign may be followed by spaces.
TEST(NumberExpressionTest, Literals)
{
    struct Case
    {
        const char* text;
        bool ok;
        double value;
        int code;
    } cases[] = {
        {"1.", false, 0, kDecimalsExpected},
        {".5", false, 0, kDigitsExpected},
        {"-0.5", true, -0.5, 0},
        {"+3", true, 3, 0},
        {"007", true, 7, 0},
        {"- 1 . 25", true, -1.25, 0},
    };
    for (const Case& c : cases)
    {
        CScriptscanner scanner(c.text);
        std::unique_ptr<Cnum_double> number = ParseNumberLiteral(scanner);
        ASSERT_EQ(number != nullptr, c.ok) << c.text;
        if (number)
            EXPECT_DOUBLE_EQ(number->GetValue(), c.value) << c.text;
        else
            EXPECT_EQ(scanner.GetErrorCode(), c.code) << c.text;
    }
}

// The identifier may hold German letters, digits and "_". Its source position is 0, the start
// before the two skipped spaces. "2x" starts with a digit, so it is no identifier. The error lies
// at the token start (2 spaces + 7 characters + 1 space = 10), while the scanner stays just after
// "Größe_1", at 9.
TEST(NumberExpressionTest, IdentifierAndIntegerRules)
{
    CScriptscanner names("  Größe_1 2x");
    std::unique_ptr<Cid> id = ParseIdentifier(names);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->GetText(), "Größe_1");
    EXPECT_EQ(id->GetSourcePosition(), 0);
    EXPECT_EQ(ParseIdentifier(names), nullptr);
    EXPECT_EQ(names.GetErrorCode(), kIdentifierExpected);
    EXPECT_EQ(names.GetErrorPosition(), 10);  // at the token's start, in characters
    EXPECT_EQ(names.GetPosition(), 9);

    CScriptscanner numbers("42abc x");
    // ParseInteger takes "42" and stops at the letters. The next call then meets "abc" and fails
    // with kIntegerExpected.
    std::unique_ptr<Cnum> number = ParseInteger(numbers);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetValue(), 42);
    EXPECT_EQ(ParseInteger(numbers), nullptr);
    EXPECT_EQ(numbers.GetErrorCode(), kIntegerExpected);
}

// WholeNumber truncates toward zero and saturates at INT_MAX or INT_MIN for values and infinities
// out of range. NaN becomes 0. ClampDecimals bounds the count of decimals to 0 through 15.
TEST(NumberExpressionTest, WholeNumbersSaturate)
{
    struct Case
    {
        double value;
        int whole;
    } cases[] = {
        {1.9, 1},
        {-1.9, -1},
        {1e12, INT_MAX},
        {-1e12, INT_MIN},
        {std::numeric_limits<double>::infinity(), INT_MAX},
        {-std::numeric_limits<double>::infinity(), INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WholeNumber(c.value), c.whole) << c.value;
    EXPECT_EQ(ClampDecimals(-3), 0);
    EXPECT_EQ(ClampDecimals(99), 15);
    EXPECT_EQ(ClampDecimals(2), 2);
}
