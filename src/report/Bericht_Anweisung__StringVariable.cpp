/*
 * Declares a text array by appending it, so any earlier variable of that name is hidden.
 */
#include "report/Bericht_Anweisung__StringVariable.h"

#include "report/BerichtScript.h"
#include "script/variables/var_string_Array.h"

void CBericht_Anweisung__StringVariable::Perform(CDC*, CBerichtScript& script)
{
    script.GetVariables().push_back(std::make_unique<Cvar_string_Array>(name->GetText()));
}
