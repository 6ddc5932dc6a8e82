/*
 * Evaluates the text into the caller's buffer first and the set into a local buffer second, then
 * keeps the leading run of the text made of the set's characters, using SpanOfCharacters with
 * true.
 */
#include "script/strings/SpanIncluding.h"

#include "script/numbers/ScriptNumbers.h"
#include "script/strings/StringAusdruck.h"

CSpanIncluding::CSpanIncluding(std::unique_ptr<CStringAusdruck> text, std::unique_ptr<CStringAusdruck> set)
    : m_text(std::move(text)), m_set(std::move(set))
{
}

CSpanIncluding::~CSpanIncluding() = default;

CString& CSpanIncluding::Evaluate(CString& text, void* context) const
{
    CString set;
    m_text->Evaluate(text, context);
    m_set->Evaluate(set, context);
    text = SpanOfCharacters(text, set, true);
    return text;
}
