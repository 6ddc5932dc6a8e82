/*
 * A number variable holds one double. Text reads and writes go through the script number
 * conversions, and reads format with the stored decimal count.
 */
#include "script/variables/Single_var_Zahl.h"

#include "script/numbers/ScriptNumbers.h"

CString CSingle_var_Zahl::GetTypeName() const
{
    return "int";
}

CString CSingle_var_Zahl::GetText(int index) const
{
    (void)index;
    return ScriptNumberText(m_value, m_decimals);
}

double CSingle_var_Zahl::GetValue(int index) const
{
    (void)index;
    return m_value;
}

void CSingle_var_Zahl::SetText(int index, const CString& text)
{
    (void)index;
    // Parsing replaces the value outright, while the decimal count stays unchanged.
    m_value = ScriptTextNumber(text);
}

void CSingle_var_Zahl::SetValue(int index, double value)
{
    (void)index;
    m_value = value;
}
