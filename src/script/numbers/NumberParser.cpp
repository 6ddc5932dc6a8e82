/*
 * Reads number expressions by descent. An expression is terms joined by "+" and "-", and a term is
 * factors joined by "*", "/" and "^". A factor is a literal, a parenthesised expression, or SQRT,
 * SQR, ABS or RND with an argument in parentheses. Each level reads one operand and then collects
 * operation objects in a loop, so the tree keeps every level as a flat list that evaluation folds
 * from the left. Parentheses and function arguments re-enter ParseNumberExpression, which is what
 * lets the rules nest.
 */
#include "script/numbers/NumberParser.h"

#include <cstdlib>

#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/Scanner.h"
#include "script/core/ParseAttempt.h"
#include "script/core/ParseHooks.h"
#include "script/numbers/Absolutwert_.h"
#include "script/numbers/Differenz.h"
#include "script/numbers/Hoch.h"
#include "script/numbers/Klammerausdruck.h"
#include "script/numbers/MehrFaktor.h"
#include "script/numbers/MehrSummand.h"
#include "script/numbers/Produkt.h"
#include "script/numbers/Quadrat.h"
#include "script/numbers/Quadratwurzel.h"
#include "script/numbers/Quotient.h"
#include "script/numbers/Summe.h"
#include "script/numbers/ZahlAusdruck.h"
#include "script/numbers/ZahlFaktor.h"
#include "script/numbers/ZahlFaktor2.h"
#include "script/numbers/Zahlenangabe.h"
#include "script/numbers/Zufallszahl.h"
#include "script/numbers/id.h"
#include "script/numbers/num.h"
#include "script/numbers/num_double.h"

namespace
{
// The cast keeps a byte above 127 from reaching IsDigit as a negative value; an empty token never
// counts as a digit.
bool StartsWithDigit(const CScanner& scanner, const CString& token)
{
    return !token.IsEmpty() && scanner.IsDigit(static_cast<unsigned char>(token[0]));
}

// Declared ahead because the operator parsers below need ParseFactor and ParseTerm before their
// bodies, and both re-enter ParseNumberExpression through parentheses.
std::unique_ptr<CZahlFaktor> ParseFactor(CScanner& scanner);

std::unique_ptr<CZahlFaktor2> ParseTerm(CScanner& scanner);

// The right operand of "+" and "-" is a whole term, so 2+3*4 reads as 2+(3*4) = 14.
std::unique_ptr<CMehrSummand_Class> ParseSumme(CScanner& scanner)
{
    return ParseKeywordThen<CSumme, CMehrSummand_Class, CZahlFaktor2, &ParseTerm>(scanner, "+");
}

std::unique_ptr<CMehrSummand_Class> ParseDifferenz(CScanner& scanner)
{
    return ParseKeywordThen<CDifferenz, CMehrSummand_Class, CZahlFaktor2, &ParseTerm>(scanner, "-");
}

// The right operand of "*", "/" and "^" is a single factor, so the three chain from the left:
// 2*3^2 reads as (2*3)^2 = 36, not 18.
std::unique_ptr<CMehrFaktor_Class> ParseProdukt(CScanner& scanner)
{
    return ParseKeywordThen<CProdukt, CMehrFaktor_Class, CZahlFaktor, &ParseFactor>(scanner, "*");
}

std::unique_ptr<CMehrFaktor_Class> ParseQuotient(CScanner& scanner)
{
    return ParseKeywordThen<CQuotient, CMehrFaktor_Class, CZahlFaktor, &ParseFactor>(scanner, "/");
}

std::unique_ptr<CMehrFaktor_Class> ParseHoch(CScanner& scanner)
{
    return ParseKeywordThen<CHoch, CMehrFaktor_Class, CZahlFaktor, &ParseFactor>(scanner, "^");
}

// A number literal wrapped so it can stand as a factor; because it takes a sign, "5--3" reads as
// 5-(-3) = 8.
std::unique_ptr<CZahlFaktor_Class> ParseZahlenangabe(CScanner& scanner)
{
    return ParseWrapped<CZahlenangabe, CZahlFaktor_Class, Cnum_double, &ParseNumberLiteral>(scanner);
}

// The argument is a full expression, so (1+(2*3)) re-enters ParseNumberExpression once for each
// level of parentheses.
std::unique_ptr<CZahlFaktor_Class> ParseKlammerausdruck(CScanner& scanner)
{
    return ParseParenthesised<CKlammerausdruck, CZahlFaktor_Class, CZahlAusdruck, &ParseNumberExpression>(scanner, "");
}

std::unique_ptr<CZahlFaktor_Class> ParseQuadratwurzel(CScanner& scanner)
{
    return ParseParenthesised<CQuadratwurzel, CZahlFaktor_Class, CZahlAusdruck, &ParseNumberExpression>(scanner,
                                                                                                        "SQRT");
}

std::unique_ptr<CZahlFaktor_Class> ParseQuadrat(CScanner& scanner)
{
    return ParseParenthesised<CQuadrat, CZahlFaktor_Class, CZahlAusdruck, &ParseNumberExpression>(scanner, "SQR");
}

std::unique_ptr<CZahlFaktor_Class> ParseAbsolutwert(CScanner& scanner)
{
    return ParseParenthesised<CAbsolutwert_, CZahlFaktor_Class, CZahlAusdruck, &ParseNumberExpression>(scanner, "ABS");
}

std::unique_ptr<CZahlFaktor_Class> ParseZufallszahl(CScanner& scanner)
{
    return ParseParenthesised<CZufallszahl, CZahlFaktor_Class, CZahlAusdruck, &ParseNumberExpression>(scanner, "RND");
}

// The alternatives are tried in the listed order, a literal before any parenthesis or function
// name; the one found becomes the body that CZahlFaktor forwards Evaluate to.
std::unique_ptr<CZahlFaktor> ParseFactor(CScanner& scanner)
{
    return ParseChoice<CZahlFaktor, CZahlFaktor_Class>(scanner,
                                                       {&ParseZahlenangabe, &ParseKlammerausdruck, &ParseQuadratwurzel,
                                                        &ParseQuadrat, &ParseAbsolutwert, &ParseZufallszahl},
                                                       NumberFactorHook);
}

std::unique_ptr<CMehrFaktor> ParseMultiplicativeOperation(CScanner& scanner)
{
    return ParseChoice<CMehrFaktor, CMehrFaktor_Class>(scanner, {&ParseProdukt, &ParseQuotient, &ParseHoch},
                                                       MultiplicativeOperatorHook);
}

// After a term, a "-" is first offered to ParseDifferenz, so "5 -3" gives 5-3 = 2 and not two
// numbers side by side.
std::unique_ptr<CMehrSummand> ParseAdditiveOperation(CScanner& scanner)
{
    return ParseChoice<CMehrSummand, CMehrSummand_Class>(scanner, {&ParseSumme, &ParseDifferenz}, AdditiveOperatorHook);
}

// Reads one factor, then as many multiplicative operations as follow; without a leading factor the
// term fails with kMissing.
std::unique_ptr<CZahlFaktor2> ParseTerm(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    std::unique_ptr<CZahlFaktor> first = ParseFactor(scanner);
    if (!first)
        return attempt.Fail(ParseAttempt::kMissing);
    auto term = attempt.Make<CZahlFaktor2>();
    term->SetFirst(std::move(first));
    // The list ends where no operator with a valid operand follows; the rest stays for the caller.
    while (std::unique_ptr<CMehrFaktor> operation = ParseMultiplicativeOperation(scanner))
        term->AddOperation(std::move(operation));
    return term;
}
}  // namespace

std::unique_ptr<CZahlAusdruck> ParseNumberExpression(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    std::unique_ptr<CZahlFaktor2> first = ParseTerm(scanner);
    if (!first)
        return attempt.Fail(ParseAttempt::kMissing);
    auto expression = attempt.Make<CZahlAusdruck>();
    expression->SetFirst(std::move(first));
    // For 10-2-3 the operations -2 and -3 are stored in order, and evaluation gives (10-2)-3 = 5.
    while (std::unique_ptr<CMehrSummand> operation = ParseAdditiveOperation(scanner))
        expression->AddOperation(std::move(operation));
    return expression;
}

// The sign, the whole part and the decimal part are read as separate tokens, then joined as the
// text "whole.decimals" and converted in one step, which keeps leading zeros in the decimals, so
// "3.05" converts as written.
std::unique_ptr<Cnum_double> ParseNumberLiteral(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    // Only one sign is taken; a "+" is consumed but changes nothing.
    double sign = 1;
    if (scanner.MatchKeyword("-"))
        sign = -1;
    else
        scanner.MatchKeyword("+");
    // A token runs on over letters and digits, so "12abc" and "1.5e3" reach the conversion whole.
    const CString whole = scanner.NextToken();
    // A literal must start with a digit after its sign, so ".5" and "abc" fail with
    // kDigitsExpected.
    if (!StartsWithDigit(scanner, whole))
        return attempt.Fail(kDigitsExpected);
    if (!scanner.MatchKeyword("."))
        return attempt.Make<Cnum_double>(sign * StrToDouble(whole));
    const CString decimals = scanner.NextToken();
    // A point with no digits after it, as in "1.", fails with kDecimalsExpected instead of reading
    // 1.
    if (!StartsWithDigit(scanner, decimals))
        return attempt.Fail(kDecimalsExpected);
    // Example: "- 1 . 25" gives whole "1" and decimals "25", the text "1.25" and the value -1.25.
    return attempt.Make<Cnum_double>(sign * StrToDouble(whole + "." + decimals));
}

std::unique_ptr<Cid> ParseIdentifier(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    const CString token = scanner.NextToken();
    std::size_t next = 0;
    // The first code point is decoded from UTF-8, so a non-ASCII letter can start an identifier
    // when IsLetter accepts it; an empty token yields 0.
    const char32_t first = token.IsEmpty() ? 0 : DecodeUtf8At(token.view(), next);
    // Refuses a token that starts with a digit or a symbol, such as "9x"; the rest of the token is
    // not checked.
    if (first == 0 || !(scanner.IsLetter(first) || first == '_'))
    {
        // The error stands at the token's start.
        scanner.SetPosition(attempt.Start());
        return attempt.Fail(kIdentifierExpected);
    }
    return attempt.Make<Cid>(token);
}

// Takes no sign, so "-3" fails with kIntegerExpected.
std::unique_ptr<Cnum> ParseInteger(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    const CString token = scanner.NextToken();
    if (!StartsWithDigit(scanner, token))
        return attempt.Fail(kIntegerExpected);
    // For "3.5" the token is only "3", because the point ends it, so the result is 3 and ".5"
    // stays unread; for "12abc" atoi stops at the letters and gives 12.
    return attempt.Make<Cnum>(std::atoi(token));
}
