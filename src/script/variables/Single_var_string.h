#pragma once
// CSingle_var_string: a text variable.

#include "script/variables/Variable.h"

class CSingle_var_string : public CVariable
{
public:
    using CVariable::CVariable;

    CString GetTypeName() const override;
    CString GetText(int index) const override;
    double GetValue(int index) const override;
    void SetText(int index, const CString& text) override;
    // Stores the number's text with six decimals.
    void SetValue(int index, double value) override;

private:
    CString m_text;
};
