/*
 * Evaluates RIGHT by putting the text into the caller's buffer, making the count a whole number
 * with WholeNumber, and keeping that many trailing characters.
 */
#include "script/strings/Right.h"

#include "script/numbers/ScriptNumbers.h"
#include "script/numbers/ZahlAusdruck.h"
#include "script/strings/StringAusdruck.h"

CRight::CRight(std::unique_ptr<CStringAusdruck> text, std::unique_ptr<CZahlAusdruck> count)
    : m_text(std::move(text)), m_count(std::move(count))
{
}

CRight::~CRight() = default;

CString& CRight::Evaluate(CString& text, void* context) const
{
    m_text->Evaluate(text, context);
    const int count = WholeNumber(m_count->Evaluate(context));
    // A count of zero or less gives the empty text without calling CharRight.
    text = count > 0 ? CharRight(text, count) : CString();
    return text;
}
