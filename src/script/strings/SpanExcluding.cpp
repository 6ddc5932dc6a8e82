/*
 * Evaluates the text into the caller's buffer first and the set into a local buffer second, then
 * keeps the leading run of the text that holds none of the set's characters, using
 * SpanOfCharacters with false.
 */
#include "script/strings/SpanExcluding.h"

#include "script/numbers/ScriptNumbers.h"
#include "script/strings/StringAusdruck.h"

CSpanExcluding::CSpanExcluding(std::unique_ptr<CStringAusdruck> text, std::unique_ptr<CStringAusdruck> set)
    : m_text(std::move(text)), m_set(std::move(set))
{
}

CSpanExcluding::~CSpanExcluding() = default;

CString& CSpanExcluding::Evaluate(CString& text, void* context) const
{
    CString set;
    m_text->Evaluate(text, context);
    m_set->Evaluate(set, context);
    text = SpanOfCharacters(text, set, false);
    return text;
}
