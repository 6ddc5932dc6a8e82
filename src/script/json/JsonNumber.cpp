/*
 * Wraps a parsed double and hands it back either as a number or as fixed-point text.
 */
#include "script/json/JsonNumber.h"

#include "foundation/numbers/NumberFormat.h"
#include "script/numbers/num_double.h"

CJsonNumber::CJsonNumber(std::unique_ptr<Cnum_double> number) : m_number(std::move(number)) {}

CJsonNumber::~CJsonNumber() = default;

CString& CJsonNumber::GetText(CString& text) const
{
    text = DoubleStr(m_number->GetValue(), 6, ".");
    // Trailing zeros are removed first, then a bare point: "2.500000" gives "2.5", and "2.000000"
    // gives "2".
    text.TrimRight('0');
    text.TrimRight('.');
    return text;
}

double CJsonNumber::GetNumber() const
{
    return m_number->GetValue();
}
