/*
 * Evaluates the page script's operands by handing each expression the script, cast to its
 * CScriptBase base, as the evaluation context. The colour joins three such number results into one
 * COLORREF.
 */
#include "report/ScriptOperands.h"

#include "report/BerichtScript.h"

double EvaluateNumber(const CZahlAusdruck& expression, CBerichtScript& script)
{
    return expression.Evaluate(static_cast<CScriptBase*>(&script));
}

COLORREF CScriptColor::Evaluate(CBerichtScript& script) const
{
    const auto part = [&script](const CZahlAusdruck& expression)
    { return static_cast<COLORREF>(CBerichtScript::ToInt(EvaluateNumber(expression, script)) & 0xFF); };
    const COLORREF r = part(*red);
    const COLORREF g = part(*green);
    const COLORREF b = part(*blue);
    // Parts 255, 128 and 0 give 0x0080FF: blue goes in the third byte, and masking each part keeps
    // it out of its neighbour's byte.
    return r | (g << 8) | (b << 16);
}

CString EvaluateText(const CStringAusdruck& expression, CBerichtScript& script)
{
    CString text;
    expression.Evaluate(text, static_cast<CScriptBase*>(&script));
    return text;
}

bool EvaluateCondition(const CVergleich& condition, CBerichtScript& script)
{
    return condition.Evaluate(static_cast<CScriptBase*>(&script));
}
