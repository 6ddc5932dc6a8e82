#pragma once
// CBerichtStringVariable: a variable read as a text inside a page-script expression, name or name[index]; the
// empty text when no variable has the name.

#include "report/BerichtVariableReference.h"
#include "script/strings/Stringfaktor_Class.h"

class CBerichtStringVariable : public CStringfaktor_Class
{
public:
    explicit CBerichtStringVariable(CBerichtVariableReference reference) : m_reference(std::move(reference)) {}
    CString& Evaluate(CString& text, void* context) const override;

private:
    CBerichtVariableReference m_reference;
};
