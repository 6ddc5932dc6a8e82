/*
 * Base script: Execute does nothing and returns 0, and GetVariables hands out the owned list.
 */
#include "script/variables/ScriptBase.h"

CScriptBase::CScriptBase() = default;

CScriptBase::~CScriptBase() = default;

int CScriptBase::Execute()
{
    return 0;
}

VariableList& CScriptBase::GetVariables()
{
    return m_variables;
}
