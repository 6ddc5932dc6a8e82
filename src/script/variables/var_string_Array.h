#pragma once
// Cvar_string_Array: an array of texts that grows when written to.

#include <vector>

#include "platform/String.h"
#include "script/variables/Variable_Array.h"

class Cvar_string_Array : public CVariable_Array
{
public:
    using CVariable_Array::CVariable_Array;

    CString GetTypeName() const override;
    // Outside the elements the text is empty and the value 0.
    CString GetText(int index) const override;
    double GetValue(int index) const override;
    // Writing grows the array up to the index, new elements empty; a negative index is ignored.
    void SetText(int index, const CString& text) override;
    // Stores the number's text with six decimals.
    void SetValue(int index, double value) override;
    int GetCount() const override;
    void Clear() override;

private:
    std::vector<CString> m_texts;
};
