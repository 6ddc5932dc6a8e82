/*
 * Evaluates the count once, truncated; a count above loopLimit runs loopLimit rounds and then
 * reports. Example: 2.9 runs twice, while -1 or not-a-number runs none.
 */
#include "report/Bericht_Anweisung__Wiederholen.h"

#include "report/BerichtScript.h"
#include "report/ScriptOperands.h"

void CBericht_Anweisung__Wiederholen::Perform(CDC* dc, CBerichtScript& script)
{
    const int rounds = CBerichtScript::ToInt(EvaluateNumber(*count, script));
    for (int round = 0; round < rounds; ++round)
    {
        if (round == CBerichtScript::loopLimit)
        {
            script.ReportLoopLimit();
            return;
        }
        body->Perform(dc, script);
    }
}
