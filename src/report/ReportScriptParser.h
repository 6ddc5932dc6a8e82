#pragma once
// The parser of the page script:
//
//   script:    "SCRIPT" "(" title ")" statement* "END"
//   statement: LINE width (x1, y1)-(x2, y2) RGB(r, g, b);   BAR (x1, y1)-(x2, y2) RGB(r, g, b);
//              BITMAP file (x, y)-(width, height);         LTEXT / TEXT size (x, y) text RGB(r, g, b);
//              { statement* }   REPEAT count TIMES statement   WHILE condition DO statement
//              IF condition THEN statement [ELSE statement]     NUMBER name [: decimals];   STRING name;
//              name $= text;   name = number;
//
// Keywords match without regard to case and without a word boundary, so "LINEWIDTH = 3;" is tried as LINE first
// and then read as an assignment. While a script is parsed, a name inside an expression reads a variable (name or
// name[index]); outside page scripts the expression language stays as it is.

#include <memory>

#include "script/core/ParseHooks.h"

class CBericht_Steuerbefehl_Class;
class CBerichtScript;
class CBericht_Steuerbefehl;
class CScanner;

// The script, or null with the furthest failure in the scanner's error record and the scanner where it was.
std::unique_ptr<CBerichtScript> ParseReportScript(CScanner& scanner);
// One statement (the handle around the first alternative that parses), or null. Statements record no error of
// their own.
std::unique_ptr<CBericht_Steuerbefehl> ParseStatement(CScanner& scanner);

// A parse function tried after every built-in statement; empty unless set.
extern ParseHook<CBericht_Steuerbefehl_Class> ReportStatementHook;

// Puts the page script's variable rules into the number and string factor hooks for its lifetime and puts the
// hooks it found back afterwards. The rules try those previous hooks when they do not match.
class CReportVariableHooks
{
public:
    CReportVariableHooks();
    ~CReportVariableHooks();
    CReportVariableHooks(const CReportVariableHooks&) = delete;
    CReportVariableHooks& operator=(const CReportVariableHooks&) = delete;
};
