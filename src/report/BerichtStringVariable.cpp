/*
 * Reads a variable's element as text for a page-script expression, empty when the name is unknown.
 */
#include "report/BerichtStringVariable.h"

CString& CBerichtStringVariable::Evaluate(CString& text, void* context) const
{
    const CVariable* variable = m_reference.Find(context);
    text = variable ? variable->GetText(m_reference.GetIndex(context)) : CString();
    return text;
}
