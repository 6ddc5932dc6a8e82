/*
 * Formats a number as text. The decimal count is made a whole number with WholeNumber and then
 * limited by ClampDecimals before DoubleStr writes the value into the caller's buffer; DoubleStr
 * gets an empty text as its third argument.
 */
#include "script/strings/NumberStr.h"

#include "foundation/numbers/NumberFormat.h"
#include "script/numbers/ScriptNumbers.h"
#include "script/numbers/ZahlAusdruck.h"

CNumberStr::CNumberStr(std::unique_ptr<CZahlAusdruck> value, std::unique_ptr<CZahlAusdruck> decimals)
    : m_value(std::move(value)), m_decimals(std::move(decimals))
{
}

CNumberStr::~CNumberStr() = default;

CString& CNumberStr::Evaluate(CString& text, void* context) const
{
    // The decimals are evaluated before the value.
    const int decimals = ClampDecimals(WholeNumber(m_decimals->Evaluate(context)));
    text = DoubleStr(m_value->Evaluate(context), decimals, CString());
    return text;
}
