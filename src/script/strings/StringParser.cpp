/*
 * Builds string expression trees by recursive descent over a CScanner. Each rule works through a
 * ParseAttempt on the scanner, returning attempt.Fail when a part is missing and attempt.Make for
 * the node it builds. ParseChoice tries a rule's alternatives in the order listed and is given a
 * hook as a fallback. A string expression is a row of factors joined by "&". A factor is a quoted
 * literal of one of three kinds or a keyword function, and the function's arguments are parsed
 * back through ParseStringExpression or ParseNumberExpression, so the grammar recurses through
 * arguments.
 */
#include "script/strings/StringParser.h"

#include <tuple>

#include "foundation/text/Scanner.h"
#include "script/core/ParseAttempt.h"
#include "script/core/ParseHooks.h"
#include "script/numbers/NumberParser.h"
#include "script/numbers/ZahlAusdruck.h"
#include "script/strings/CamelCase.h"
#include "script/strings/Identifer.h"
#include "script/strings/Left.h"
#include "script/strings/ListOfStrings.h"
#include "script/strings/MakeLower.h"
#include "script/strings/MakeReverse.h"
#include "script/strings/MakeUpper.h"
#include "script/strings/Mid.h"
#include "script/strings/NumberStr.h"
#include "script/strings/Right.h"
#include "script/strings/SpanExcluding.h"
#include "script/strings/SpanIncluding.h"
#include "script/strings/StringAusdruck.h"
#include "script/strings/Stringfaktor.h"
#include "script/strings/Trim.h"
#include "script/strings/Zeichenkette.h"
#include "script/strings/leere_Zeichenkette.h"
#include "script/strings/normale_zeichenkette.h"
#include "script/strings/normale_zeichenkette_nicht_zu_uebersetzen.h"
#include "script/strings/string_expression.h"
#include "script/strings/string_expression2.h"
#include "script/strings/string_expression3.h"
#include "script/strings/zeichenkette2.h"
#include "script/strings/zeichenkette3.h"
#include "script/strings/zeichenkette_literal.h"

namespace
{
// The opening character, then everything up to the closing one, which is consumed. Blanks inside count.
template <class Literal, char Quote>
std::unique_ptr<Literal> ParseQuoted(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    // The quote is matched as a one-character keyword; without it the literal fails as missing.
    if (!scanner.MatchKeyword(CString(Quote)))
        return attempt.Fail(ParseAttempt::kMissing);
    CString text;
    scanner.ReadUntil(text, static_cast<char32_t>(Quote));
    return attempt.Make<Literal>(text);
}

// A literal of one kind as the string factor of that kind.
template <class Factor, class Literal, char Quote>
std::unique_ptr<CStringfaktor_Class> ParseLiteralFactor(CScanner& scanner)
{
    // ParseWrapped reads the literal with ParseQuoted and wraps it in the factor type, so a "..."
    // literal becomes a Czeichenkette around a Cstring_expression.
    return ParseWrapped<Factor, CStringfaktor_Class, Literal, &ParseQuoted<Literal, Quote>>(scanner);
}

using Text = std::unique_ptr<CStringAusdruck>;
using Number = std::unique_ptr<CZahlAusdruck>;

// A string expression never fails, even when it is empty; a number expression may.
bool ReadArgument(CScanner& scanner, Text& argument)
{
    // An empty string expression still counts as an argument, so MAKEUPPER() parses with an empty
    // text.
    argument = ParseStringExpression(scanner);
    return true;
}

bool ReadArgument(CScanner& scanner, Number& argument)
{
    argument = ParseNumberExpression(scanner);
    // A null number expression makes the whole call fail as missing.
    return argument != nullptr;
}

// The keyword, "(", the arguments separated by "," and ")"; false at the first part that is missing.
template <class... Arguments>
bool ReadCall(CScanner& scanner, const char* keyword, Arguments&... arguments)
{
    // The keyword and the opening parenthesis must both match before any argument is read.
    if (!scanner.MatchKeyword(keyword) || !scanner.MatchKeyword("("))
        return false;
    bool first = true;
    auto next = [&scanner, &first](auto& argument)
    {
        // Only the first argument has no leading ","; every later one needs it, so MID("ab" 1, 2)
        // fails at the missing comma.
        if (!first && !scanner.MatchKeyword(","))
            return false;
        first = false;
        return ReadArgument(scanner, argument);
    };
    // The fold runs left to right and stops at the first false, so no arguments after a failed one
    // are parsed, and ")" is checked only after all arguments were read.
    return (next(arguments) && ...) && scanner.MatchKeyword(")");
}

// A string function whose body takes the arguments in the order they are written.
template <class Body, class... Arguments>
std::unique_ptr<CStringfaktor_Class> ParseFunction(CScanner& scanner, const char* keyword)
{
    ParseAttempt attempt(scanner);
    // The tuple starts with null pointers, and ReadCall fills them in place through references.
    std::tuple<Arguments...> arguments;
    if (!std::apply([&](auto&... each) { return ReadCall(scanner, keyword, each...); }, arguments))
        return attempt.Fail(ParseAttempt::kMissing);
    // The arguments go to the body's constructor in the order they are written, so each Arguments
    // list must follow its constructor's parameter order.
    return std::apply([&](auto&... each) { return attempt.Make<Body>(std::move(each)...); }, arguments);
}

std::unique_ptr<CStringfaktor_Class> ParseNumberStr(CScanner& scanner)
{
    // Both arguments are numbers: the value first, then the decimal count.
    return ParseFunction<CNumberStr, Number, Number>(scanner, "NUMBERSTR");
}

std::unique_ptr<CStringfaktor_Class> ParseMakeUpper(CScanner& scanner)
{
    return ParseFunction<CMakeUpper, Text>(scanner, "MAKEUPPER");
}

std::unique_ptr<CStringfaktor_Class> ParseMakeLower(CScanner& scanner)
{
    return ParseFunction<CMakeLower, Text>(scanner, "MAKELOWER");
}

std::unique_ptr<CStringfaktor_Class> ParseMakeReverse(CScanner& scanner)
{
    return ParseFunction<CMakeReverse, Text>(scanner, "MAKEREVERSE");
}

std::unique_ptr<CStringfaktor_Class> ParseMid(CScanner& scanner)
{
    // The written order is MID(s, first, count), which is also the order of CMid's constructor
    // parameters.
    return ParseFunction<CMid, Text, Number, Number>(scanner, "MID");
}

std::unique_ptr<CStringfaktor_Class> ParseRight(CScanner& scanner)
{
    return ParseFunction<CRight, Text, Number>(scanner, "RIGHT");
}

std::unique_ptr<CStringfaktor_Class> ParseLeft(CScanner& scanner)
{
    return ParseFunction<CLeft, Text, Number>(scanner, "LEFT");
}

std::unique_ptr<CStringfaktor_Class> ParseTrim(CScanner& scanner)
{
    return ParseFunction<CTrim, Text>(scanner, "TRIM");
}

std::unique_ptr<CStringfaktor_Class> ParseCamelCase(CScanner& scanner)
{
    return ParseFunction<CCamelCase, Text>(scanner, "CAMELCASE");
}

std::unique_ptr<CStringfaktor_Class> ParseIdentifer(CScanner& scanner)
{
    return ParseFunction<CIdentifer, Text>(scanner, "IDENTIFER");
}

std::unique_ptr<CStringfaktor_Class> ParseSpanIncluding(CScanner& scanner)
{
    return ParseFunction<CSpanIncluding, Text, Text>(scanner, "SPANINCLUDING");
}

std::unique_ptr<CStringfaktor_Class> ParseSpanExcluding(CScanner& scanner)
{
    return ParseFunction<CSpanExcluding, Text, Text>(scanner, "SPANEXCLUDING");
}

std::unique_ptr<CStringfaktor> ParseStringFactor(CScanner& scanner)
{
    // The order matters: the three literal kinds, double quote, single quote and vertical bar, are
    // tried before the keyword functions. StringFactorHook is handed over for the case where no
    // alternative matches.
    return ParseChoice<CStringfaktor, CStringfaktor_Class>(
        scanner,
        {&ParseLiteralFactor<Czeichenkette, Cstring_expression, '"'>,
         &ParseLiteralFactor<Czeichenkette2, Cstring_expression2, '\''>,
         &ParseLiteralFactor<Czeichenkette3, Cstring_expression3, '|'>, &ParseNumberStr, &ParseMakeUpper,
         &ParseMakeLower, &ParseMakeReverse, &ParseMid, &ParseRight, &ParseLeft, &ParseTrim, &ParseCamelCase,
         &ParseIdentifer, &ParseSpanIncluding, &ParseSpanExcluding},
        StringFactorHook);
}

std::unique_ptr<CZeichenkette_Class> ParseNormaleZeichenkette(CScanner& scanner)
{
    // A double-quoted literal read as a plain-text node, not as an expression factor.
    return ParseQuoted<Cnormale_zeichenkette, '"'>(scanner);
}

std::unique_ptr<CZeichenkette_Class> ParseNichtZuUebersetzen(CScanner& scanner)
{
    return ParseQuoted<Cnormale_zeichenkette_nicht_zu_uebersetzen, '|'>(scanner);
}

std::unique_ptr<CZeichenkette_Class> ParseLeereZeichenkette(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    // It reads nothing beyond opening the attempt, so it must stay last in ParsePlainText's list;
    // placed earlier, it would shadow the quoted alternatives.
    return attempt.Make<Cleere_Zeichenkette>();
}
}  // namespace

std::unique_ptr<CStringAusdruck> ParseStringExpression(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    // The node is made before any factor is read, so when the first factor fails the result is an
    // empty expression, not a failure.
    auto expression = attempt.Make<CStringAusdruck>();
    if (std::unique_ptr<CStringfaktor> first = ParseStringFactor(scanner))
        expression->AddFactor(std::move(first));
    // A "&" without a factor after it is consumed and ignored; the expression ends at the first failure.
    while (scanner.MatchKeyword("&"))
    {
        std::unique_ptr<CStringfaktor> factor = ParseStringFactor(scanner);
        if (!factor)
            break;
        expression->AddFactor(std::move(factor));
    }
    return expression;
}

std::unique_ptr<Cstring_expression> ParseQuotedText(CScanner& scanner)
{
    // Fails as missing when no opening double quotation mark is found.
    return ParseQuoted<Cstring_expression, '"'>(scanner);
}

std::unique_ptr<CZeichenkette> ParsePlainText(CScanner& scanner)
{
    // The empty alternative always matches, so the hook is never reached.
    return ParseChoice<CZeichenkette, CZeichenkette_Class>(
        scanner, {&ParseNormaleZeichenkette, &ParseNichtZuUebersetzen, &ParseLeereZeichenkette}, PlainTextHook);
}

std::unique_ptr<CListOfStrings> ParseStringList(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    auto list = attempt.Make<CListOfStrings>();
    // The first entry is always added, even when it is empty, so a list never has zero entries;
    // "a", "b" gives two, and a trailing "," adds an empty third.
    list->Add(ParseStringExpression(scanner));
    while (scanner.MatchKeyword(","))
        list->Add(ParseStringExpression(scanner));
    return list;
}
