#pragma once
// CSingle_var_Zahl: a number variable with the decimals its text shows.

#include "script/variables/Variable.h"

class CSingle_var_Zahl : public CVariable
{
public:
    using CVariable::CVariable;

    CString GetTypeName() const override;
    CString GetText(int index) const override;
    double GetValue(int index) const override;
    // A decimal comma is read as a point.
    void SetText(int index, const CString& text) override;
    void SetValue(int index, double value) override;

    int GetDecimals() const { return m_decimals; }
    void SetDecimals(int decimals) { m_decimals = decimals; }

private:
    int m_decimals = 0;
    double m_value = 0;
};
