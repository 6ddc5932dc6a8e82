/*
 * Declares a number array by appending it, with the given decimals or 2, hiding any older variable
 * of the same name.
 */
#include "report/Bericht_Anweisung__ZahlenVariable.h"

#include "report/BerichtScript.h"
#include "script/variables/var_Zahl_Array.h"

void CBericht_Anweisung__ZahlenVariable::Perform(CDC*, CBerichtScript& script)
{
    auto variable = std::make_unique<Cvar_Zahl_Array>(name->GetText());
    variable->SetDecimals(decimals ? decimals->GetDecimals() : 2);
    script.GetVariables().push_back(std::move(variable));
}
