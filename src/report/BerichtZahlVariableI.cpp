/*
 * Reads a variable's element as a number, 0 when the name is unknown.
 */
#include "report/BerichtZahlVariableI.h"

double CBerichtZahlVariableI::Evaluate(void* context) const
{
    const CVariable* variable = m_reference.Find(context);
    return variable ? variable->GetValue(m_reference.GetIndex(context)) : 0.0;
}
