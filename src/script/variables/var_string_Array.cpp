/*
 * A text array holds one vector of strings. Index -1 resolves to the current index, reads outside
 * the elements give empty text, and numbers convert through StrToDouble and six-decimal text.
 */
#include "script/variables/var_string_Array.h"

#include "foundation/numbers/NumberFormat.h"
#include "script/numbers/ScriptNumbers.h"

CString Cvar_string_Array::GetTypeName() const
{
    return "string";
}

CString Cvar_string_Array::GetText(int index) const
{
    index = Resolve(index);
    return index >= 0 && index < GetCount() ? m_texts[static_cast<std::size_t>(index)] : CString();
}

double Cvar_string_Array::GetValue(int index) const
{
    return StrToDouble(GetText(index));
}

void Cvar_string_Array::SetText(int index, const CString& text)
{
    index = Resolve(index);
    if (index < 0)
        return;
    const std::size_t element = static_cast<std::size_t>(index);
    // Growing works like this: writing index 4 into 2 elements resizes the vector to 5, and
    // elements 2 and 3 stay empty.
    if (element >= m_texts.size())
        m_texts.resize(element + 1);
    m_texts[element] = text;
}

void Cvar_string_Array::SetValue(int index, double value)
{
    SetText(index, ScriptNumberText(value, 6));
}

int Cvar_string_Array::GetCount() const
{
    return static_cast<int>(m_texts.size());
}

void Cvar_string_Array::Clear()
{
    m_texts.clear();
    // The base call then resets the current index to 0.
    CVariable_Array::Clear();
}
