/*
 * TRIM evaluates its owned expression into the caller's buffer, then strips whitespace from both
 * ends in place. Evaluate dereferences the expression without a check, so it must be set.
 */
#include "script/strings/Trim.h"

#include "script/strings/StringAusdruck.h"

CTrim::CTrim(std::unique_ptr<CStringAusdruck> text) : m_text(std::move(text)) {}

CTrim::~CTrim() = default;

CString& CTrim::Evaluate(CString& text, void* context) const
{
    m_text->Evaluate(text, context);
    text.Trim(" \t\n\r");
    return text;
}
