/*
 * Runs the WHILE body while the condition holds; the limit message appears only if the condition
 * is still true after loopLimit rounds.
 */
#include "report/Bericht_Anweisung__Solange.h"

#include "report/BerichtScript.h"
#include "report/ScriptOperands.h"

void CBericht_Anweisung__Solange::Perform(CDC* dc, CBerichtScript& script)
{
    for (int round = 0; EvaluateCondition(*condition, script); ++round)
    {
        if (round == CBerichtScript::loopLimit)
        {
            script.ReportLoopLimit();
            return;
        }
        body->Perform(dc, script);
    }
}
