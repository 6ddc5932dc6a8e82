#pragma once
// The operands of the page script's statements: number and text expressions evaluated with the script as their
// context, and the colour of a drawing command, three numbers of which the low eight bits count (300 gives 44).

#include <memory>

#include "platform/Types.h"
#include "script/conditions/Vergleich.h"
#include "script/numbers/ZahlAusdruck.h"
#include "script/strings/StringAusdruck.h"

class CBerichtScript;

struct CScriptColor
{
    std::unique_ptr<CZahlAusdruck> red;
    std::unique_ptr<CZahlAusdruck> green;
    std::unique_ptr<CZahlAusdruck> blue;

    // Red in the low byte; the parts are evaluated red, green, blue.
    COLORREF Evaluate(CBerichtScript& script) const;
};

// The script's number expression evaluated with the script as its context.
double EvaluateNumber(const CZahlAusdruck& expression, CBerichtScript& script);
// The script's string expression evaluated with the script as its context.
CString EvaluateText(const CStringAusdruck& expression, CBerichtScript& script);
// The script's condition evaluated with the script as its context.
bool EvaluateCondition(const CVergleich& condition, CBerichtScript& script);
