/*
 * Looks the name up among the script's own variables before evaluating the text; only element 0 is
 * written, whatever the current index.
 */
#include "report/Bericht_Anweisung__Stringzuweisung.h"

#include "report/BerichtScript.h"
#include "report/ScriptOperands.h"

void CBericht_Anweisung__Stringzuweisung::Perform(CDC*, CBerichtScript& script)
{
    CVariable* variable = script.FindOwnVariable(name->GetText());
    if (!variable)
        return;
    variable->SetText(0, EvaluateText(*text, script));
}
