/*
 * Evaluates MID by putting the text into the caller's buffer, turning both numbers into whole
 * numbers with WholeNumber, and overwriting the buffer with the slice.
 */
#include "script/strings/Mid.h"

#include "script/numbers/ScriptNumbers.h"
#include "script/numbers/ZahlAusdruck.h"
#include "script/strings/StringAusdruck.h"

CMid::CMid(std::unique_ptr<CStringAusdruck> text, std::unique_ptr<CZahlAusdruck> first,
           std::unique_ptr<CZahlAusdruck> count)
    : m_text(std::move(text)), m_first(std::move(first)), m_count(std::move(count))
{
}

CMid::~CMid() = default;

CString& CMid::Evaluate(CString& text, void* context) const
{
    // The order of evaluation is the text, then the count, then the first position.
    m_text->Evaluate(text, context);
    const int count = WholeNumber(m_count->Evaluate(context));
    const int first = WholeNumber(m_first->Evaluate(context));
    // A count of zero or less gives "", and a negative first position counts as 0, so
    // MID("abcdef", -2, 3) gives "abc".
    text = count > 0 ? CharMid(text, first < 0 ? 0 : first, count) : CString();
    return text;
}
