/*
 * A number array keeps values and keys in two parallel vectors of equal length. Indexed writes
 * grow both vectors, and keyed writes search the keys linearly and append when the key is missing.
 * Text converts through the script number routines with the stored decimals, and index -1 resolves
 * to the current index.
 */
#include "script/variables/var_Zahl_Array.h"

#include "script/numbers/ScriptNumbers.h"

CString Cvar_Zahl_Array::GetTypeName() const
{
    return "int";
}

CString Cvar_Zahl_Array::GetKey(int index) const
{
    index = Resolve(index);
    // The bounds check against the key vector, which every write here keeps as long as the value
    // vector.
    return index >= 0 && index < static_cast<int>(m_keys.size()) ? m_keys[static_cast<std::size_t>(index)] : CString();
}

CString Cvar_Zahl_Array::GetText(int index) const
{
    return ScriptNumberText(GetValue(index), m_decimals);
}

double Cvar_Zahl_Array::GetValue(int index) const
{
    index = Resolve(index);
    // An out-of-range read returns 0 and does not grow the array.
    return Contains(index) ? m_values[static_cast<std::size_t>(index)] : 0;
}

void Cvar_Zahl_Array::SetText(int index, const CString& text)
{
    SetValue(index, ScriptTextNumber(text));
}

void Cvar_Zahl_Array::SetValue(int index, double value)
{
    index = Resolve(index);
    if (index < 0)
        return;
    const std::size_t element = static_cast<std::size_t>(index);
    // Growing works like this: with 3 elements, writing index 5 resizes both vectors to 6, and
    // elements 3 and 4 become 0 with empty keys.
    if (element >= m_values.size())
    {
        m_values.resize(element + 1, 0.0);
        m_keys.resize(element + 1);
    }
    m_values[element] = value;
}

int Cvar_Zahl_Array::GetCount() const
{
    return static_cast<int>(m_values.size());
}

void Cvar_Zahl_Array::Clear()
{
    m_values.clear();
    m_keys.clear();
    // The base call then resets the current index to 0.
    CVariable_Array::Clear();
}

void Cvar_Zahl_Array::SetValueByKey(const CString& key, double value)
{
    // The search is linear, and the first match wins, so later elements with the same key are
    // never updated here.
    for (std::size_t i = 0; i < m_keys.size(); ++i)
    {
        if (m_keys[i] == key)
        {
            m_values[i] = value;
            return;
        }
    }
    // Appending to both vectors keeps them aligned.
    m_keys.push_back(key);
    m_values.push_back(value);
}

void Cvar_Zahl_Array::SetTextByKey(const CString& key, const CString& text)
{
    SetValueByKey(key, ScriptTextNumber(text));
}

double Cvar_Zahl_Array::GetValueByKey(const CString& key) const
{
    for (std::size_t i = 0; i < m_keys.size(); ++i)
    {
        if (m_keys[i] == key)
            return m_values[i];
    }
    // An unknown key reads as 0.
    return 0;
}

CString Cvar_Zahl_Array::GetTextByKey(const CString& key) const
{
    return ScriptNumberText(GetValueByKey(key), m_decimals);
}

void Cvar_Zahl_Array::GetRange(double& lower, double& upper) const
{
    // Within this class only CopyTo writes the bounds, which start as 0 and 100.
    lower = m_lowerBound;
    upper = m_upperBound;
}

int Cvar_Zahl_Array::CopyTo(Cvar_Zahl_Array& other) const
{
    other.m_decimals = m_decimals;
    other.m_lowerBound = m_lowerBound;
    other.m_upperBound = m_upperBound;
    other.SetName(GetName());
    other.SetCurrentIndex(GetCurrentIndex());
    other.m_values = m_values;
    // The target's own keys survive for positions that still exist, and new positions get empty
    // keys, so both vectors stay the same length.
    other.m_keys.resize(m_values.size());
    return GetCount();
}
