/*
 * Parses the string part of the script language: string expressions made of factors joined by "&",
 * string functions with parenthesised arguments, quoted literals, plain texts and comma-separated
 * string lists. Each rule opens a ParseAttempt, which skips leading whitespace and stamps new
 * elements with the start position. On failure, the attempt records the error and rewinds the
 * scanner. String factors are chosen through ParseChoice in list order, with the string-factor
 * hook last. Number arguments come from ParseNumberExpression, so the string and number rules can
 * recurse into each other.
 */
#include "script/StringParser.h"

#include "foundation/Scanner.h"
#include "script/CamelCase.h"
#include "script/Identifer.h"
#include "script/Left.h"
#include "script/ListOfStrings.h"
#include "script/MakeLower.h"
#include "script/MakeReverse.h"
#include "script/MakeUpper.h"
#include "script/Mid.h"
#include "script/NumberParser.h"
#include "script/NumberStr.h"
#include "script/ParseAttempt.h"
#include "script/ParseHooks.h"
#include "script/Right.h"
#include "script/SpanExcluding.h"
#include "script/SpanIncluding.h"
#include "script/StringAusdruck.h"
#include "script/Stringfaktor.h"
#include "script/Trim.h"
#include "script/ZahlAusdruck.h"
#include "script/Zeichenkette.h"
#include "script/leere_Zeichenkette.h"
#include "script/normale_zeichenkette.h"
#include "script/normale_zeichenkette_nicht_zu_uebersetzen.h"
#include "script/string_expression.h"
#include "script/string_expression2.h"
#include "script/string_expression3.h"
#include "script/zeichenkette.h"
#include "script/zeichenkette2.h"
#include "script/zeichenkette3.h"

namespace
{
// The opening character, then everything up to the closing one, which is consumed. Blanks inside count.
template <class Literal>
std::unique_ptr<Literal> ParseQuoted(CScanner& scanner, char quote)
{
    ParseAttempt attempt(scanner);
    // A one-character keyword matches the opening quote, so a wrong quote character fails here and
    // rewinds before anything is read.
    if (!scanner.MatchKeyword(CString(quote)))
        return attempt.Fail(ParseAttempt::kMissing);
    CString text;
    scanner.ReadUntil(text, static_cast<char32_t>(quote));
    // The literal's position is the attempt start, before any leading whitespace; for input `
    // "ab"` it is the position of the first blank.
    return attempt.Make<Literal>(text);
}

// A literal of one kind wrapped as the string factor of that kind.
template <class Factor, class Literal, char Quote>
std::unique_ptr<CStringfaktor_Class> ParseLiteralFactor(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    // The inner attempt starts after the whitespace this one already skipped, so the literal's
    // position can lie past the factor's.
    std::unique_ptr<Literal> literal = ParseQuoted<Literal>(scanner, Quote);
    if (!literal)
        return attempt.Fail(ParseAttempt::kMissing);
    return attempt.Make<Factor>(std::move(literal));
}

// The keyword and "(" that every string function begins with.
bool MatchFunctionStart(CScanner& scanner, const char* keyword)
{
    // && stops after a failed keyword. If the keyword matched but "(" did not, the caller's Fail
    // rewinds past the keyword as well.
    return scanner.MatchKeyword(keyword) && scanner.MatchKeyword("(");
}

// Shape keyword(text) with one string argument, such as MAKEUPPER(x).
template <class Body>
std::unique_ptr<CStringfaktor_Class> ParseTextFunction(CScanner& scanner, const char* keyword)
{
    ParseAttempt attempt(scanner);
    if (!MatchFunctionStart(scanner, keyword))
        return attempt.Fail(ParseAttempt::kMissing);
    // The argument is not checked for null, because ParseStringExpression always returns an
    // expression, even one with no factors; MAKEUPPER() therefore parses with an empty argument.
    std::unique_ptr<CStringAusdruck> text = ParseStringExpression(scanner);
    if (!scanner.MatchKeyword(")"))
        return attempt.Fail(ParseAttempt::kMissing);
    return attempt.Make<Body>(std::move(text));
}

// Shape keyword(text, set) with two string arguments, such as SPANINCLUDING(a, b).
template <class Body>
std::unique_ptr<CStringfaktor_Class> ParseTextAndSet(CScanner& scanner, const char* keyword)
{
    ParseAttempt attempt(scanner);
    if (!MatchFunctionStart(scanner, keyword))
        return attempt.Fail(ParseAttempt::kMissing);
    std::unique_ptr<CStringAusdruck> text = ParseStringExpression(scanner);
    if (!scanner.MatchKeyword(","))
        return attempt.Fail(ParseAttempt::kMissing);
    std::unique_ptr<CStringAusdruck> set = ParseStringExpression(scanner);
    if (!scanner.MatchKeyword(")"))
        return attempt.Fail(ParseAttempt::kMissing);
    return attempt.Make<Body>(std::move(text), std::move(set));
}

// Shape keyword(text, count), such as LEFT(a, 3): a string, then a number.
template <class Body>
std::unique_ptr<CStringfaktor_Class> ParseTextAndCount(CScanner& scanner, const char* keyword)
{
    ParseAttempt attempt(scanner);
    if (!MatchFunctionStart(scanner, keyword))
        return attempt.Fail(ParseAttempt::kMissing);
    std::unique_ptr<CStringAusdruck> text = ParseStringExpression(scanner);
    if (!scanner.MatchKeyword(","))
        return attempt.Fail(ParseAttempt::kMissing);
    // Unlike string expressions, a number expression can come back null, so it is checked before
    // the closing parenthesis.
    std::unique_ptr<CZahlAusdruck> count = ParseNumberExpression(scanner);
    if (!count || !scanner.MatchKeyword(")"))
        return attempt.Fail(ParseAttempt::kMissing);
    return attempt.Make<Body>(std::move(text), std::move(count));
}

// NUMBERSTR(value, decimals) takes two number expressions, and each must parse.
std::unique_ptr<CStringfaktor_Class> ParseNumberStr(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    if (!MatchFunctionStart(scanner, "NUMBERSTR"))
        return attempt.Fail(ParseAttempt::kMissing);
    std::unique_ptr<CZahlAusdruck> value = ParseNumberExpression(scanner);
    if (!value || !scanner.MatchKeyword(","))
        return attempt.Fail(ParseAttempt::kMissing);
    std::unique_ptr<CZahlAusdruck> decimals = ParseNumberExpression(scanner);
    if (!decimals || !scanner.MatchKeyword(")"))
        return attempt.Fail(ParseAttempt::kMissing);
    return attempt.Make<CNumberStr>(std::move(value), std::move(decimals));
}

// MID(text, first, count) takes a string and two numbers; any missing part or separator fails the
// whole call and rewinds to before MID.
std::unique_ptr<CStringfaktor_Class> ParseMid(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    if (!MatchFunctionStart(scanner, "MID"))
        return attempt.Fail(ParseAttempt::kMissing);
    std::unique_ptr<CStringAusdruck> text = ParseStringExpression(scanner);
    if (!scanner.MatchKeyword(","))
        return attempt.Fail(ParseAttempt::kMissing);
    std::unique_ptr<CZahlAusdruck> first = ParseNumberExpression(scanner);
    if (!first || !scanner.MatchKeyword(","))
        return attempt.Fail(ParseAttempt::kMissing);
    std::unique_ptr<CZahlAusdruck> count = ParseNumberExpression(scanner);
    if (!count || !scanner.MatchKeyword(")"))
        return attempt.Fail(ParseAttempt::kMissing);
    return attempt.Make<CMid>(std::move(text), std::move(first), std::move(count));
}

// Each wrapper below binds one keyword to its element type and argument shape, giving the plain
// function pointer that ParseChoice's list needs.
std::unique_ptr<CStringfaktor_Class> ParseMakeUpper(CScanner& scanner)
{
    return ParseTextFunction<CMakeUpper>(scanner, "MAKEUPPER");
}

std::unique_ptr<CStringfaktor_Class> ParseMakeLower(CScanner& scanner)
{
    return ParseTextFunction<CMakeLower>(scanner, "MAKELOWER");
}

std::unique_ptr<CStringfaktor_Class> ParseMakeReverse(CScanner& scanner)
{
    return ParseTextFunction<CMakeReverse>(scanner, "MAKEREVERSE");
}

std::unique_ptr<CStringfaktor_Class> ParseRight(CScanner& scanner)
{
    return ParseTextAndCount<CRight>(scanner, "RIGHT");
}

std::unique_ptr<CStringfaktor_Class> ParseLeft(CScanner& scanner)
{
    return ParseTextAndCount<CLeft>(scanner, "LEFT");
}

std::unique_ptr<CStringfaktor_Class> ParseTrim(CScanner& scanner)
{
    return ParseTextFunction<CTrim>(scanner, "TRIM");
}

std::unique_ptr<CStringfaktor_Class> ParseCamelCase(CScanner& scanner)
{
    return ParseTextFunction<CCamelCase>(scanner, "CAMELCASE");
}

std::unique_ptr<CStringfaktor_Class> ParseIdentifer(CScanner& scanner)
{
    return ParseTextFunction<CIdentifer>(scanner, "IDENTIFER");
}

std::unique_ptr<CStringfaktor_Class> ParseSpanIncluding(CScanner& scanner)
{
    return ParseTextAndSet<CSpanIncluding>(scanner, "SPANINCLUDING");
}

std::unique_ptr<CStringfaktor_Class> ParseSpanExcluding(CScanner& scanner)
{
    return ParseTextAndSet<CSpanExcluding>(scanner, "SPANEXCLUDING");
}

// Literals are tried first, told apart by their quote character. For 'ab', the '"' alternative
// fails and rewinds, and the '\'' alternative then matches. The functions follow, each recognised
// by its keyword, and the hook comes only after all of them fail.
std::unique_ptr<CStringfaktor> ParseStringFactor(CScanner& scanner)
{
    return ParseChoice<CStringfaktor, CStringfaktor_Class>(
        scanner,
        {&ParseLiteralFactor<Czeichenkette, Cstring_expression, '"'>,
         &ParseLiteralFactor<Czeichenkette2, Cstring_expression2, '\''>,
         &ParseLiteralFactor<Czeichenkette3, Cstring_expression3, '|'>, &ParseNumberStr, &ParseMakeUpper,
         &ParseMakeLower, &ParseMakeReverse, &ParseMid, &ParseRight, &ParseLeft, &ParseTrim, &ParseCamelCase,
         &ParseIdentifer, &ParseSpanIncluding, &ParseSpanExcluding},
        StringFactorHook);
}

// A plain text in double quotes.
std::unique_ptr<CZeichenkette_Class> ParseNormaleZeichenkette(CScanner& scanner)
{
    return ParseQuoted<Cnormale_zeichenkette>(scanner, '"');
}

// A plain text in bars, kept as its own element type.
std::unique_ptr<CZeichenkette_Class> ParseNichtZuUebersetzen(CScanner& scanner)
{
    return ParseQuoted<Cnormale_zeichenkette_nicht_zu_uebersetzen>(scanner, '|');
}

// Always succeeds and consumes only leading whitespace, which stays consumed because this attempt
// never fails.
std::unique_ptr<CZeichenkette_Class> ParseLeereZeichenkette(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    return attempt.Make<Cleere_Zeichenkette>();
}
}  // namespace

// Never returns null; the result may hold no factors.
std::unique_ptr<CStringAusdruck> ParseStringExpression(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    auto expression = attempt.Make<CStringAusdruck>();
    // A missing first factor does not stop the loop. For input `& "b"`, the expression gets the
    // single factor "b".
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

// Only double-quoted text, with no other literal kinds and no hook.
std::unique_ptr<Cstring_expression> ParseQuotedText(CScanner& scanner)
{
    return ParseQuoted<Cstring_expression>(scanner, '"');
}

// The two quoted alternatives must precede the empty one, which would otherwise win on any input
// and leave the quotes unread.
std::unique_ptr<CZeichenkette> ParsePlainText(CScanner& scanner)
{
    // The empty alternative always matches, so the hook is never reached.
    return ParseChoice<CZeichenkette, CZeichenkette_Class>(
        scanner, {&ParseNormaleZeichenkette, &ParseNichtZuUebersetzen, &ParseLeereZeichenkette}, PlainTextHook);
}

// Holds at least one entry, and none is null. For `"a", "b"` it holds two entries; a trailing
// comma adds an entry with no factors.
std::unique_ptr<CListOfStrings> ParseStringList(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    auto list = attempt.Make<CListOfStrings>();
    list->Add(ParseStringExpression(scanner));
    while (scanner.MatchKeyword(","))
        list->Add(ParseStringExpression(scanner));
    return list;
}
