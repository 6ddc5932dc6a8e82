/*
 * A text variable stores one string. Numeric access converts on every call: reads parse with
 * StrToDouble, and writes format with six decimals.
 */
#include "script/variables/Single_var_string.h"

#include "foundation/numbers/NumberFormat.h"
#include "script/numbers/ScriptNumbers.h"

CString CSingle_var_string::GetTypeName() const
{
    return "string";
}

CString CSingle_var_string::GetText(int index) const
{
    (void)index;
    return m_text;
}

double CSingle_var_string::GetValue(int index) const
{
    (void)index;
    // The number is parsed anew on each read, with no cached value.
    return StrToDouble(m_text);
}

void CSingle_var_string::SetText(int index, const CString& text)
{
    (void)index;
    m_text = text;
}

void CSingle_var_string::SetValue(int index, double value)
{
    (void)index;
    m_text = ScriptNumberText(value, 6);
}
