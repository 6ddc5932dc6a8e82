/*
 * Writes element 0 of the newest own variable of that name, evaluating the value only when one
 * exists.
 */
#include "report/Bericht_Anweisung__Zahlenzuweisung.h"

#include "report/BerichtScript.h"
#include "report/ScriptOperands.h"

void CBericht_Anweisung__Zahlenzuweisung::Perform(CDC*, CBerichtScript& script)
{
    CVariable* variable = script.FindOwnVariable(name->GetText());
    if (variable)
        variable->SetValue(0, EvaluateNumber(*value, script));
}
