/*
 * Tests string expressions parsed by ParseStringExpression and evaluated without a context. The
 * cases cover literals in three quote styles joined by "&", and string functions whose numeric
 * arguments go through the number parser. They also cover bracket placeholders, filled from a
 * clock that CStringAusdruck lets the test replace, and the smaller parsers for plain text, string
 * lists and quoted text. FixedClockGuard swaps in a fixed clock for one test and restores the
 * previous one when it is destroyed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/numbers/UserLocaleGuard.h"
#include "platform/OleDateTime.h"
#include "script/scanners/Scriptscanner.h"
#include "script/strings/ListOfStrings.h"
#include "script/strings/StringAusdruck.h"
#include "script/strings/StringParser.h"
#include "script/strings/Zeichenkette.h"
#include "script/strings/string_expression.h"

namespace
{
// The result is dereferenced without a check; this relies on ParseStringExpression returning an
// object even when nothing parses, as FailingFactors shows.
CString EvaluateText(const char* text, int* positionAfter = nullptr)
{
    CScriptscanner scanner(text);
    std::unique_ptr<CStringAusdruck> expression = ParseStringExpression(scanner);
    if (positionAfter)
        *positionAfter = scanner.GetPosition();
    CString result;
    return expression->Evaluate(result, nullptr);
}

COleDateTime FixedClock()
{
    return COleDateTime(2026, 3, 7, 9, 5, 4);
}

// Puts the real clock back however the test ends.
class FixedClockGuard
{
public:
    // SetClock returns the clock it replaced, which is kept so the destructor can put it back.
    // Copying is deleted so that restore runs only once.
    FixedClockGuard() : m_previous(CStringAusdruck::SetClock(&FixedClock)) {}
    ~FixedClockGuard() { CStringAusdruck::SetClock(m_previous); }
    FixedClockGuard(const FixedClockGuard&) = delete;
    FixedClockGuard& operator=(const FixedClockGuard&) = delete;

private:
    CStringAusdruck::Clock m_previous;
};
}  // namespace

// Double quotes, single quotes and bars all delimit text. An unclosed quote runs to the end of the
// input, and backslashes are kept as they are. A trailing "&" with nothing after it adds nothing.
TEST(StringExpressionTest, LiteralsAndJoining)
{
    struct Case
    {
        const char* text;
        const char* result;
    } cases[] = {
        {"\"Hallo\" & ' ' & |Welt|", "Hallo Welt"},
        {"\" x \"", " x "},
        {"\"open to the end", "open to the end"},
        {"\"a\\nb\"", "a\\nb"},  // no escapes
        {"\"x\" &", "x"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvaluateText(c.text), c.result) << c.text;

    int positionAfter = 0;
    EXPECT_EQ(EvaluateText("'a' & 5", &positionAfter), "a");
    EXPECT_EQ(positionAfter, 5);  // the "&" is consumed, the 5 is left
}

TEST(StringExpressionTest, Functions)
{
    // The German locale makes NUMBERSTR and the text of numbers use a decimal comma.
    UserLocaleGuard locale("de_DE.UTF-8");
    // MID counts from 0, so ("abcdef",1,2) gives "bc". A negative start counts as 0, and a
    // negative or zero count gives an empty text. Fractional counts are truncated (1.9 gives 1).
    // Infinite counts saturate, so an infinite start is past the end. NUMBERSTR bounds decimals to
    // 0 through 15 and writes -0.001 at two places without a sign.
    struct Case
    {
        const char* text;
        const char* result;
    } cases[] = {
        {"MID(\"abcdef\",1,2)", "bc"},
        {"MID(\"abc\",5,1)", ""},
        {"MID(\"abc\",-1,2)", "ab"},
        {"MID(\"abc\",1,-2)", ""},
        {"LEFT(\"abc\",10)", "abc"},
        {"RIGHT(\"abc\",-1)", ""},
        {"RIGHT(\"abc\",2)", "bc"},
        {"LEFT(\"abc\",1.9)", "a"},
        {"LEFT(,2)", ""},
        // Positions and counts are characters.
        {"MID(\"Grüße\",2,2)", "üß"},
        {"LEFT(\"äöü\",2)", "äö"},
        {"RIGHT(\"äöü\",1)", "ü"},
        // Counts beyond the int range saturate; not-a-number counts as 0.
        {"LEFT(\"abc\",1/0)", "abc"},
        {"MID(\"abc\",1/0,1)", ""},
        {"MID(\"abc\",1,99999999999*99999999999)", "bc"},
        {"LEFT(\"abc\",SQRT(0-1))", ""},
        {"MID(\"abc\",SQRT(0-1),2)", "ab"},
        {"MAKEUPPER(\"straße\")", "STRASE"},
        {"MAKEUPPER(\"äöü\")", "ÄÖÜ"},
        {"MAKELOWER(\"ÄRGER\")", "ärger"},
        {"MAKEREVERSE(\"abä\")", "äba"},
        {"CAMELCASE(\"hello world\")", "helloWorld"},
        {"CAMELCASE(\"Hallo Welt\")", "HalloWelt"},
        {"CAMELCASE(\"größe in cm\")", "groesseInCm"},
        {"TRIM(\"\t x y \t\")", "x y"},
        {"SPANINCLUDING(\"123abc\",\"0123456789\")", "123"},
        {"SPANEXCLUDING(\"abc;def\",\";\")", "abc"},
        {"SPANINCLUDING(\"ääb\",\"ä\")", "ää"},
        {"SPANEXCLUDING(\"abcä\",\"ü\")", "abcä"},
        {"IDENTIFER(\"a b\")", "a_b"},
        {"NUMBERSTR(2.5, 2)", "2,50"},
        {"NUMBERSTR(-0.001, 2)", "0,00"},
        {"NUMBERSTR(1.25, 0-3)", "1"},
        {"NUMBERSTR(1, 40)", "1,000000000000000"},
        {"NUMBERSTR(1, 1/0)", "1,000000000000000"},
        {"MAKEUPPER(MID(\"xabc\", 1, 3)) & \"!\"", "ABC!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvaluateText(c.text), c.result) << c.text;
}

// A factor that fails to parse is not kept: the expression has no factors, the scanner is back at
// 0 and the error code is 15.
TEST(StringExpressionTest, FailingFactors)
{
    CScriptscanner scanner("LEFT( abc");
    std::unique_ptr<CStringAusdruck> expression = ParseStringExpression(scanner);
    EXPECT_EQ(expression->GetFactorCount(), 0);
    EXPECT_EQ(scanner.GetPosition(), 0);
    EXPECT_EQ(scanner.GetErrorCode(), 15);
}

// Placeholders are replaced at evaluation, after joining, so "[DA" & "Y]" still forms one. Only
// upper-case names are replaced, which is why "[date]" stays, while MAKEUPPER makes "[year]" one.
TEST(StringExpressionTest, PlaceholdersReadTheInjectedClock)
{
    FixedClockGuard clock;
    struct Case
    {
        const char* text;
        const char* result;
    } cases[] = {
        {"\"Stand: [DAY].[MONTH].[YEAR] [HOUR]:[MINUTE]\"", "Stand: 07.03.2026 09:05"},
        {"\"[TIME]\"", "09:05:04"},
        {"\"[date]\"", "[date]"},
        {"\"[DA\" & \"Y]\"", "07"},
        {"MAKEUPPER(\"[year]\")", "2026"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvaluateText(c.text), c.result) << c.text;
}

// At the end of the input, ParsePlainText still returns an object that evaluates to an empty text.
// ParseStringList keeps the spaces inside each item and stops at "]". ParseQuotedText stops just
// after the closing quote, at 1 + 5 = 6, leaving "z".
TEST(StringExpressionTest, PlainTextAndLists)
{
    CString text;
    CScriptscanner plain("  |nicht| rest");
    std::unique_ptr<CZeichenkette> literal = ParsePlainText(plain);
    EXPECT_EQ(literal->Evaluate(text, nullptr), "nicht");
    std::unique_ptr<CZeichenkette> empty = ParsePlainText(plain);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Evaluate(text, nullptr), "");

    CScriptscanner list("'a', ' B ' , 'c']");
    std::unique_ptr<CListOfStrings> strings = ParseStringList(list);
    ASSERT_EQ(strings->GetCount(), 3);
    EXPECT_EQ(strings->GetAt(1).Evaluate(text, nullptr), " B ");

    CScriptscanner quoted(" \"x y\"z");
    std::unique_ptr<Cstring_expression> quotedText = ParseQuotedText(quoted);
    EXPECT_EQ(quotedText->GetText(), "x y");
    EXPECT_EQ(quoted.GetPosition(), 6);
}
