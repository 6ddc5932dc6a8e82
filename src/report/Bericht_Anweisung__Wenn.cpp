/*
 * Runs the THEN statement when the condition holds, else the ELSE part if present, passing the
 * context on as given.
 */
#include "report/Bericht_Anweisung__Wenn.h"

#include "report/BerichtScript.h"
#include "report/ScriptOperands.h"

void CBericht_Anweisung__Wenn::Perform(CDC* dc, CBerichtScript& script)
{
    if (EvaluateCondition(*condition, script))
        thenPart->Perform(dc, script);
    else if (elsePart)
        elsePart->Perform(dc, script);
}
