#pragma once
// CBerichtZahlVariableI: a variable read as a number inside a page-script expression, name or name[index]; 0 when
// no variable has the name.

#include "report/BerichtVariableReference.h"
#include "script/numbers/ZahlFaktor_Class.h"

class CBerichtZahlVariableI : public CZahlFaktor_Class
{
public:
    explicit CBerichtZahlVariableI(CBerichtVariableReference reference) : m_reference(std::move(reference)) {}
    double Evaluate(void* context) const override;

private:
    CBerichtVariableReference m_reference;
};
