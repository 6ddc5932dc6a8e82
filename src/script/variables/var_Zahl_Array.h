#pragma once
// Cvar_Zahl_Array: an array of numbers, each with an optional key, that grows when written to.

#include <vector>

#include "platform/String.h"
#include "script/variables/Variable_Array.h"

class Cvar_Zahl_Array : public CVariable_Array
{
public:
    using CVariable_Array::CVariable_Array;

    CString GetTypeName() const override;
    CString GetKey(int index) const override;
    // Outside the elements (any negative index but -1 included) the value is 0 and the text that of 0.
    CString GetText(int index) const override;
    double GetValue(int index) const override;
    // Writing grows the array up to the index, new elements 0; a negative index is ignored.
    void SetText(int index, const CString& text) override;
    void SetValue(int index, double value) override;
    int GetCount() const override;
    void Clear() override;

    // The first element with the key (compared with case) gets the value; without one, a new element is appended.
    void SetValueByKey(const CString& key, double value);
    void SetTextByKey(const CString& key, const CString& text);
    double GetValueByKey(const CString& key) const;
    CString GetTextByKey(const CString& key) const;
    void GetRange(double& lower, double& upper) const;
    // Copies decimals, range, name, current index and values (not the keys); returns the number of values.
    int CopyTo(Cvar_Zahl_Array& other) const;

    int GetDecimals() const { return m_decimals; }
    void SetDecimals(int decimals) { m_decimals = decimals; }

private:
    bool Contains(int index) const { return index >= 0 && index < GetCount(); }

    std::vector<CString> m_keys;
    int m_decimals = 0;
    double m_upperBound = 100.0;
    double m_lowerBound = 0.0;
    std::vector<double> m_values;
};
