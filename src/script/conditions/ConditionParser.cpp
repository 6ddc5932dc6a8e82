/*
 * Parses conditions into a CVergleich: one factor, optionally followed by a single OR or AND
 * connection that holds one more factor. Factors are chosen through ParseChoice in list order:
 * number comparisons, parentheses, TRUE, FALSE, NOT, text comparisons and IN lists, then the
 * factor hook. A failed alternative rewinds the scanner, so the next alternative re-reads the same
 * input from the factor's start. Parentheses and NOT recurse through ParseCondition, so nested
 * conditions are parsed by the same entry point.
 */
#include "script/conditions/ConditionParser.h"

#include "foundation/text/Scanner.h"
#include "script/conditions/MehrVergleichSummand.h"
#include "script/conditions/StringInListe.h"
#include "script/conditions/Vergleich.h"
#include "script/conditions/VergleichAnd.h"
#include "script/conditions/VergleichFaktor.h"
#include "script/conditions/VergleichOder.h"
#include "script/conditions/Vergleich_Gleichheit.h"
#include "script/conditions/Vergleich_Groesser.h"
#include "script/conditions/Vergleich_Groesser_oder_Gleich.h"
#include "script/conditions/Vergleich_Klammer.h"
#include "script/conditions/Vergleich_Kleiner.h"
#include "script/conditions/Vergleich_Kleiner_oder_Gleich.h"
#include "script/conditions/Vergleich_Not.h"
#include "script/conditions/Vergleich_Textgleichheit.h"
#include "script/conditions/Vergleich_Textgleichheit2.h"
#include "script/conditions/Vergleich_Textungleichheit.h"
#include "script/conditions/Vergleich_Textungleichheit2.h"
#include "script/conditions/Vergleich_Ungleichheit.h"
#include "script/conditions/Vergleich_false.h"
#include "script/conditions/Vergleich_true.h"
#include "script/core/ParseAttempt.h"
#include "script/core/ParseHooks.h"
#include "script/numbers/NumberParser.h"
#include "script/numbers/ZahlAusdruck.h"
#include "script/strings/ListOfStrings.h"
#include "script/strings/StringAusdruck.h"
#include "script/strings/StringParser.h"

namespace
{
std::unique_ptr<CVergleichFaktor> ParseConditionFactor(CScanner& scanner);

// Two operands of one kind around an operator.
template <class Body, class Operand, std::unique_ptr<Operand> (*Rule)(CScanner&), const char* Operator>
std::unique_ptr<CVergleichFaktor_Class> ParseComparison(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    // Left operand first, then the operator. For `1 < 2` tried as "=", the left 1 parses, "=" is
    // missing, and the attempt rewinds so the next alternative starts again at 1.
    std::unique_ptr<Operand> left = Rule(scanner);
    if (!left || !scanner.MatchKeyword(Operator))
        return attempt.Fail(ParseAttempt::kMissing);
    std::unique_ptr<Operand> right = Rule(scanner);
    if (!right)
        return attempt.Fail(ParseAttempt::kMissing);
    return attempt.Make<Body>(std::move(left), std::move(right));
}

// The number form, with operands from ParseNumberExpression.
template <class Body, const char* Operator>
std::unique_ptr<CVergleichFaktor_Class> ParseNumberComparison(CScanner& scanner)
{
    return ParseComparison<Body, CZahlAusdruck, &ParseNumberExpression, Operator>(scanner);
}

// The text form, with operands from ParseStringExpression.
template <class Body, const char* Operator>
std::unique_ptr<CVergleichFaktor_Class> ParseTextComparison(CScanner& scanner)
{
    return ParseComparison<Body, CStringAusdruck, &ParseStringExpression, Operator>(scanner);
}

// The operators are named arrays because a string literal cannot be a template argument.
constexpr char kEqual[] = "=";
constexpr char kUnequal[] = "<>";
constexpr char kGreater[] = ">";
constexpr char kGreaterOrEqual[] = ">=";
constexpr char kLess[] = "<";
constexpr char kLessOrEqual[] = "<=";
constexpr char kTextEqual[] = "$=";
constexpr char kTextUnequal[] = "$<>";

std::unique_ptr<CVergleichFaktor_Class> ParseKlammer(CScanner& scanner)
{
    // An empty keyword leaves plain parentheses around a nested condition.
    return ParseParenthesised<CVergleich_Klammer, CVergleichFaktor_Class, CVergleich, &ParseCondition>(scanner, "");
}

std::unique_ptr<CVergleichFaktor_Class> ParseNot(CScanner& scanner)
{
    // NOT followed by a parenthesised nested condition.
    return ParseParenthesised<CVergleich_Not, CVergleichFaktor_Class, CVergleich, &ParseCondition>(scanner, "NOT");
}

std::unique_ptr<CVergleichFaktor_Class> ParseTrue(CScanner& scanner)
{
    return ParseKeyword<CVergleich_true, CVergleichFaktor_Class>(scanner, "TRUE");
}

std::unique_ptr<CVergleichFaktor_Class> ParseFalse(CScanner& scanner)
{
    return ParseKeyword<CVergleich_false, CVergleichFaktor_Class>(scanner, "FALSE");
}

std::unique_ptr<CVergleichFaktor_Class> ParseInList(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    // The string expression never comes back null, so the IN keyword and the bracket decide
    // whether this alternative matches.
    std::unique_ptr<CStringAusdruck> text = ParseStringExpression(scanner);
    if (!scanner.MatchKeyword("IN") || !scanner.MatchKeyword("["))
        return attempt.Fail(ParseAttempt::kMissing);
    std::unique_ptr<CListOfStrings> list = ParseStringList(scanner);
    // Each list entry is a string expression; the list ends at the first entry not followed by a
    // comma.
    if (!scanner.MatchKeyword("]"))
        return attempt.Fail(ParseAttempt::kMissing);
    return attempt.Make<CStringInListe>(std::move(text), std::move(list));
}

// The number forms of "=" and "<>" come first, so the text forms with the same operators only get
// a turn once the number forms failed on the same input.
std::unique_ptr<CVergleichFaktor> ParseConditionFactor(CScanner& scanner)
{
    // ">" is safely tried before ">=" (and "<" before "<="): the right operand of the shorter one cannot begin
    // with "=".
    return ParseChoice<CVergleichFaktor, CVergleichFaktor_Class>(
        scanner,
        {&ParseNumberComparison<CVergleich_Gleichheit, kEqual>, &ParseKlammer, &ParseTrue, &ParseFalse, &ParseNot,
         &ParseNumberComparison<CVergleich_Ungleichheit, kUnequal>,
         &ParseNumberComparison<CVergleich_Groesser, kGreater>,
         &ParseNumberComparison<CVergleich_Groesser_oder_Gleich, kGreaterOrEqual>,
         &ParseNumberComparison<CVergleich_Kleiner, kLess>,
         &ParseNumberComparison<CVergleich_Kleiner_oder_Gleich, kLessOrEqual>,
         &ParseTextComparison<CVergleich_Textgleichheit, kTextEqual>,
         &ParseTextComparison<CVergleich_Textungleichheit, kTextUnequal>,
         &ParseTextComparison<CVergleich_Textgleichheit2, kEqual>,
         &ParseTextComparison<CVergleich_Textungleichheit2, kUnequal>, &ParseInList},
        ConditionFactorHook);
}

// OR followed by exactly one factor, which is not a further condition.
std::unique_ptr<CMehrVergleichSummand_Class> ParseOder(CScanner& scanner)
{
    return ParseKeywordThen<CVergleichOder, CMehrVergleichSummand_Class, CVergleichFaktor, &ParseConditionFactor>(
        scanner, "OR");
}

// AND followed by exactly one factor.
std::unique_ptr<CMehrVergleichSummand_Class> ParseAnd(CScanner& scanner)
{
    return ParseKeywordThen<CVergleichAnd, CMehrVergleichSummand_Class, CVergleichFaktor, &ParseConditionFactor>(
        scanner, "AND");
}
}  // namespace

std::unique_ptr<CVergleich> ParseCondition(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    std::unique_ptr<CVergleichFaktor> factor = ParseConditionFactor(scanner);
    // With no factor, the whole condition fails and the scanner returns to where the condition
    // began.
    if (!factor)
        return attempt.Fail(ParseAttempt::kMissing);
    // Created after the factor succeeded, but still positioned at the attempt start, before any
    // leading whitespace.
    auto condition = attempt.Make<CVergleich>();
    condition->SetFactor(std::move(factor));
    // When neither OR nor AND follows, the choice rewinds and records an error in the scanner, yet
    // the condition still succeeds with its factor alone.
    if (std::unique_ptr<CMehrVergleichSummand> connection =
            ParseChoice<CMehrVergleichSummand, CMehrVergleichSummand_Class>(scanner, {&ParseOder, &ParseAnd},
                                                                            ConnectorHook))
        condition->SetConnection(std::move(connection));
    return condition;
}
