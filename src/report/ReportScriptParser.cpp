/*
 * Parses a report script, "SCRIPT (" title ")" then statements then "END", by recursive descent.
 * ParseStatement tries one parse function per statement kind in a fixed order; each rewinds the
 * scanner when it does not match, so the next starts from the same place. Variable references
 * reach the shared number and string expression parsers through their factor hooks, which
 * CReportVariableHooks installs for the length of a parse and chains to the hooks installed
 * before. ReportStatementHook adds statements, tried after the built-in ones.
 */
#include "report/ReportScriptParser.h"

#include "foundation/text/Scanner.h"
#include "report/Barbefehl.h"
#include "report/BerichtScript.h"
#include "report/BerichtStringVariable.h"
#include "report/BerichtZahlVariableI.h"
#include "report/Bericht_Anweisung__Solange.h"
#include "report/Bericht_Anweisung__StringVariable.h"
#include "report/Bericht_Anweisung__Stringzuweisung.h"
#include "report/Bericht_Anweisung__Wenn.h"
#include "report/Bericht_Anweisung__Wiederholen.h"
#include "report/Bericht_Anweisung__ZahlenVariable.h"
#include "report/Bericht_Anweisung__Zahlenzuweisung.h"
#include "report/Bericht_Block.h"
#include "report/BitmapBefehl.h"
#include "report/Linienbefehl.h"
#include "report/Textbefehl_linksbuendig.h"
#include "script/conditions/ConditionParser.h"
#include "script/core/ParseAttempt.h"
#include "script/numbers/NumberParser.h"
#include "script/numbers/id.h"
#include "script/numbers/num.h"
#include "script/strings/StringParser.h"
#include "script/strings/Zeichenkette.h"

// Null means no extra statements; otherwise it is asked only after every built-in statement has
// failed, and on a null result attempt.Fail puts the scanner back.
ParseHook<CBericht_Steuerbefehl_Class> ReportStatementHook = nullptr;

namespace
{
using StatementBody = std::unique_ptr<CBericht_Steuerbefehl_Class>;

// The factor hooks in place before the outermost CReportVariableHooks; ParseVariable falls back to
// them and the destructor restores them.
ParseHook<CZahlFaktor_Class> previousNumberHook = nullptr;
ParseHook<CStringfaktor_Class> previousStringHook = nullptr;
// Number of CReportVariableHooks objects alive; only the outermost one installs and restores the
// hooks.
int hookDepth = 0;

// Like ParseAttempt, but a statement that does not match records no error: the error record keeps what the
// expression rules found, which is what the user is shown.
class StatementAttempt
{
public:
    // The start is taken before leading whitespace is skipped, so Fail restores the whitespace too
    // and source positions point before it.
    explicit StatementAttempt(CScanner& scanner) : m_scanner(scanner), m_start(scanner.GetPosition())
    {
        m_scanner.SkipWhitespace();
    }
    template <class Element>
    std::unique_ptr<Element> Make() const
    {
        auto element = std::make_unique<Element>();
        element->SetSourcePosition(m_start);
        return element;
    }
    std::nullptr_t Fail() const
    {
        // Rewinding makes a partial match consume nothing; the element built by Make is freed when
        // the caller returns the null.
        m_scanner.SetPosition(m_start);
        return nullptr;
    }
    int Start() const { return m_start; }

private:
    CScanner& m_scanner;
    int m_start;
};

// Reads each keyword in turn; false at the first that is missing.
bool Keywords(CScanner& scanner, std::initializer_list<const char*> keywords)
{
    // Does not rewind on failure; the caller's attempt does.
    for (const char* keyword : keywords)
    {
        if (!scanner.MatchKeyword(keyword))
            return false;
    }
    return true;
}

// "(" a "," b ")"
bool Pair(CScanner& scanner, std::unique_ptr<CZahlAusdruck>& a, std::unique_ptr<CZahlAusdruck>& b)
{
    // On failure a may already hold an expression; the caller drops the whole element.
    if (!scanner.MatchKeyword("("))
        return false;
    a = ParseNumberExpression(scanner);
    if (!a || !scanner.MatchKeyword(","))
        return false;
    b = ParseNumberExpression(scanner);
    return b && scanner.MatchKeyword(")");
}

// "RGB" "(" red "," green "," blue ")"
bool Color(CScanner& scanner, CScriptColor& color)
{
    if (!Keywords(scanner, {"RGB", "("}))
        return false;
    color.red = ParseNumberExpression(scanner);
    if (!color.red || !scanner.MatchKeyword(","))
        return false;
    color.green = ParseNumberExpression(scanner);
    if (!color.green || !scanner.MatchKeyword(","))
        return false;
    color.blue = ParseNumberExpression(scanner);
    return color.blue && scanner.MatchKeyword(")");
}

StatementBody ParseLine(CScanner& scanner)
{
    StatementAttempt attempt(scanner);
    auto line = attempt.Make<CLinienbefehl>();
    if (!scanner.MatchKeyword("LINE") || !(line->width = ParseNumberExpression(scanner)) ||
        !Pair(scanner, line->x1, line->y1) || !scanner.MatchKeyword("-") || !Pair(scanner, line->x2, line->y2) ||
        !Color(scanner, line->color) || !scanner.MatchKeyword(";"))
        return attempt.Fail();
    return line;
}

StatementBody ParseBar(CScanner& scanner)
{
    StatementAttempt attempt(scanner);
    auto bar = attempt.Make<CBarbefehl>();
    // As LINE without a width: "BAR (x1, y1) - (x2, y2) RGB(r, g, b);".
    if (!scanner.MatchKeyword("BAR") || !Pair(scanner, bar->x1, bar->y1) || !scanner.MatchKeyword("-") ||
        !Pair(scanner, bar->x2, bar->y2) || !Color(scanner, bar->color) || !scanner.MatchKeyword(";"))
        return attempt.Fail();
    return bar;
}

StatementBody ParseBitmap(CScanner& scanner)
{
    StatementAttempt attempt(scanner);
    auto bitmap = attempt.Make<CBitmapBefehl>();
    // The file name is a string expression; the second pair is width and height, and there is no
    // colour.
    if (!scanner.MatchKeyword("BITMAP") || !(bitmap->file = ParseStringExpression(scanner)) ||
        !Pair(scanner, bitmap->x, bitmap->y) || !scanner.MatchKeyword("-") ||
        !Pair(scanner, bitmap->width, bitmap->height) || !scanner.MatchKeyword(";"))
        return attempt.Fail();
    return bitmap;
}

template <class Command>
StatementBody ParseTextCommand(CScanner& scanner, const char* keyword)
{
    StatementAttempt attempt(scanner);
    auto text = attempt.Make<Command>();
    // Shared by TEXT and LTEXT, which differ only in keyword and the class built: size, position,
    // text, then colour.
    if (!scanner.MatchKeyword(keyword) || !(text->size = ParseNumberExpression(scanner)) ||
        !Pair(scanner, text->x, text->y) || !(text->text = ParseStringExpression(scanner)) ||
        !Color(scanner, text->color) || !scanner.MatchKeyword(";"))
        return attempt.Fail();
    return text;
}

StatementBody ParseLeftText(CScanner& scanner)
{
    return ParseTextCommand<CTextbefehl_linksbuendig>(scanner, "LTEXT");
}

StatementBody ParseText(CScanner& scanner)
{
    return ParseTextCommand<CTextbefehl>(scanner, "TEXT");
}

StatementBody ParseBlock(CScanner& scanner)
{
    StatementAttempt attempt(scanner);
    auto block = attempt.Make<CBericht_Block>();
    if (!scanner.MatchKeyword("{"))
        return attempt.Fail();
    // Statements are read until one fails; if the next token is not "}", the whole block fails and
    // the scanner goes back before "{".
    while (auto statement = ParseStatement(scanner))
        block->statements.push_back(std::move(statement));
    if (!scanner.MatchKeyword("}"))
        return attempt.Fail();
    return block;
}

StatementBody ParseRepeat(CScanner& scanner)
{
    StatementAttempt attempt(scanner);
    auto repeat = attempt.Make<CBericht_Anweisung__Wiederholen>();
    // The body is one statement; several need a block, as in "REPEAT 3 TIMES { ... }".
    if (!scanner.MatchKeyword("REPEAT") || !(repeat->count = ParseNumberExpression(scanner)) ||
        !scanner.MatchKeyword("TIMES") || !(repeat->body = ParseStatement(scanner)))
        return attempt.Fail();
    return repeat;
}

StatementBody ParseWhile(CScanner& scanner)
{
    StatementAttempt attempt(scanner);
    auto loop = attempt.Make<CBericht_Anweisung__Solange>();
    // The condition comes from the shared condition parser; as with REPEAT, the body is a single
    // statement.
    if (!scanner.MatchKeyword("WHILE") || !(loop->condition = ParseCondition(scanner)) || !scanner.MatchKeyword("DO") ||
        !(loop->body = ParseStatement(scanner)))
        return attempt.Fail();
    return loop;
}

StatementBody ParseIf(CScanner& scanner)
{
    StatementAttempt attempt(scanner);
    auto branch = attempt.Make<CBericht_Anweisung__Wenn>();
    if (!scanner.MatchKeyword("IF") || !(branch->condition = ParseCondition(scanner)) ||
        !scanner.MatchKeyword("THEN") || !(branch->thenPart = ParseStatement(scanner)))
        return attempt.Fail();
    // An ELSE without a statement after it is not part of the IF.
    const int beforeElse = scanner.GetPosition();
    if (scanner.MatchKeyword("ELSE"))
    {
        // The THEN statement is parsed first, so a nested IF there has already taken an ELSE that
        // follows it: an ELSE belongs to the innermost IF.
        if (auto statement = ParseStatement(scanner))
            branch->elsePart = std::make_unique<CBericht_Sonst_Erweiterung>(std::move(statement));
        else
            scanner.SetPosition(beforeElse);
    }
    return branch;
}

StatementBody ParseNumberDeclaration(CScanner& scanner)
{
    StatementAttempt attempt(scanner);
    auto declaration = attempt.Make<CBericht_Anweisung__ZahlenVariable>();
    if (!scanner.MatchKeyword("NUMBER") || !(declaration->name = ParseIdentifier(scanner)))
        return attempt.Fail();
    const int beforeDecimals = scanner.GetPosition();
    // ":" must be followed by an integer, as in "NUMBER n : 2;"; otherwise the scanner goes back
    // to ":" and the ";" check below fails the declaration.
    if (scanner.MatchKeyword(":"))
    {
        if (auto decimals = ParseInteger(scanner))
            declaration->decimals = std::make_unique<CBericht_AngabeNachkommastellen>(std::move(decimals));
        else
            scanner.SetPosition(beforeDecimals);
    }
    if (!scanner.MatchKeyword(";"))
        return attempt.Fail();
    return declaration;
}

StatementBody ParseStringDeclaration(CScanner& scanner)
{
    StatementAttempt attempt(scanner);
    auto declaration = attempt.Make<CBericht_Anweisung__StringVariable>();
    if (!scanner.MatchKeyword("STRING") || !(declaration->name = ParseIdentifier(scanner)) ||
        !scanner.MatchKeyword(";"))
        return attempt.Fail();
    return declaration;
}

StatementBody ParseTextAssignment(CScanner& scanner)
{
    StatementAttempt attempt(scanner);
    auto assignment = attempt.Make<CBericht_Anweisung__Stringzuweisung>();
    // "$=" marks a text assignment and "=" a number assignment; a statement of the other kind
    // fails here and rewinds.
    if (!(assignment->name = ParseIdentifier(scanner)) || !scanner.MatchKeyword("$=") ||
        !(assignment->text = ParseStringExpression(scanner)) || !scanner.MatchKeyword(";"))
        return attempt.Fail();
    return assignment;
}

StatementBody ParseNumberAssignment(CScanner& scanner)
{
    StatementAttempt attempt(scanner);
    auto assignment = attempt.Make<CBericht_Anweisung__Zahlenzuweisung>();
    if (!(assignment->name = ParseIdentifier(scanner)) || !scanner.MatchKeyword("=") ||
        !(assignment->value = ParseNumberExpression(scanner)) || !scanner.MatchKeyword(";"))
        return attempt.Fail();
    return assignment;
}

// name, then optionally "[" number "]".
bool ParseReference(CScanner& scanner, std::unique_ptr<CBerichtVariableReference>& reference)
{
    // Example: "total[i + 1]" gives the name with an index; "total[" with an index that does not
    // parse gives only "total" and leaves "[" unread.
    std::unique_ptr<Cid> name = ParseIdentifier(scanner);
    if (!name)
        return false;
    // An index that does not parse is not part of the reference.
    std::unique_ptr<CBerichtIndexOperator> index;
    const int beforeIndex = scanner.GetPosition();
    if (scanner.MatchKeyword("["))
    {
        std::unique_ptr<CZahlAusdruck> value = ParseNumberExpression(scanner);
        if (value && scanner.MatchKeyword("]"))
            index = std::make_unique<CBerichtIndexOperator>(std::move(value));
        else
            scanner.SetPosition(beforeIndex);
    }
    reference = std::make_unique<CBerichtVariableReference>(name->GetText(), std::move(index));
    return true;
}

// A variable reference of the given kind, else what the hook installed before finds.
template <class Variable, class Base>
std::unique_ptr<Base> ParseVariable(CScanner& scanner, ParseHook<Base> previous)
{
    const int start = scanner.GetPosition();
    std::unique_ptr<CBerichtVariableReference> reference;
    // Any identifier becomes a variable reference here, so the previous hook is asked only when no
    // identifier stands at the position.
    if (ParseReference(scanner, reference))
    {
        auto variable = std::make_unique<Variable>(std::move(*reference));
        variable->SetSourcePosition(start);
        return variable;
    }
    // Rewinds so the previous hook sees the input as it was.
    scanner.SetPosition(start);
    return previous ? previous(scanner) : nullptr;
}

std::unique_ptr<CZahlFaktor_Class> ParseNumberVariable(CScanner& scanner)
{
    return ParseVariable<CBerichtZahlVariableI>(scanner, previousNumberHook);
}

std::unique_ptr<CStringfaktor_Class> ParseStringVariable(CScanner& scanner)
{
    return ParseVariable<CBerichtStringVariable>(scanner, previousStringHook);
}
}  // namespace

CReportVariableHooks::CReportVariableHooks()
{
    // A nested parse (a statement hook parsing a script) keeps the hooks the outer one installed.
    if (hookDepth++ > 0)
        return;
    // Saves the hooks in place and points both factor hooks at the report's variable parsers,
    // which fall back to the saved ones.
    previousNumberHook = NumberFactorHook;
    previousStringHook = StringFactorHook;
    NumberFactorHook = &ParseNumberVariable;
    StringFactorHook = &ParseStringVariable;
}

CReportVariableHooks::~CReportVariableHooks()
{
    if (--hookDepth > 0)
        return;
    // Only the outermost object puts the saved hooks back: with a nested parse the depth goes 1,
    // 2, 1, 0, and only the last step restores.
    NumberFactorHook = previousNumberHook;
    StringFactorHook = previousStringHook;
}

std::unique_ptr<CBericht_Steuerbefehl> ParseStatement(CScanner& scanner)
{
    // Marks the start for the source position and rewinds when nothing matches.
    StatementAttempt attempt(scanner);
    // The keyword statements are tried before the two assignments, which begin with an identifier.
    for (auto alternative :
         {&ParseLine, &ParseBar, &ParseBitmap, &ParseLeftText, &ParseText, &ParseBlock, &ParseRepeat, &ParseWhile,
          &ParseIf, &ParseNumberDeclaration, &ParseStringDeclaration, &ParseTextAssignment, &ParseNumberAssignment})
    {
        if (StatementBody body = alternative(scanner))
        {
            // The body is wrapped in a CBericht_Steuerbefehl carrying the position before the
            // leading whitespace.
            auto statement = std::make_unique<CBericht_Steuerbefehl>(std::move(body));
            statement->SetSourcePosition(attempt.Start());
            return statement;
        }
    }
    // Asked only after every built-in alternative failed and rewound, so the hook sees the scanner
    // at the statement's start.
    if (ReportStatementHook)
    {
        if (StatementBody body = ReportStatementHook(scanner))
        {
            auto statement = std::make_unique<CBericht_Steuerbefehl>(std::move(body));
            statement->SetSourcePosition(attempt.Start());
            return statement;
        }
    }
    return attempt.Fail();
}

std::unique_ptr<CBerichtScript> ParseReportScript(CScanner& scanner)
{
    // Lives for the whole parse so every number and string expression in the script can name
    // variables; its destructor runs on every return.
    CReportVariableHooks hooks;
    // Unlike StatementAttempt, ParseAttempt records a missing part as an error.
    ParseAttempt attempt(scanner);
    if (!Keywords(scanner, {"SCRIPT", "("}))
        return attempt.Fail(ParseAttempt::kMissing);
    auto script = attempt.Make<CBerichtScript>();
    script->SetTitle(ParsePlainText(scanner));
    if (!scanner.MatchKeyword(")"))
        return attempt.Fail(ParseAttempt::kMissing);
    // Statements are read until none matches; "SCRIPT (Report) END" is a script with none.
    while (auto statement = ParseStatement(scanner))
        script->AddStatement(std::move(statement));
    if (!scanner.MatchKeyword("END"))
        return attempt.Fail(ParseAttempt::kMissing);
    return script;
}
