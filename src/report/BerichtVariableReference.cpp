/*
 * Caches the first variable found for the name; a miss is retried on the next call, and a null
 * context searches an empty own list.
 */
#include "report/BerichtVariableReference.h"

#include "script/variables/ScriptBase.h"

CVariable* CBerichtVariableReference::Find(void* context) const
{
    if (!m_variable)
    {
        static const VariableList none;
        const VariableList& own = context ? static_cast<CScriptBase*>(context)->GetVariables() : none;
        m_variable = FindVariable(own, m_name);
    }
    return m_variable;
}
