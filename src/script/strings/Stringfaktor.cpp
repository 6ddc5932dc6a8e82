/*
 * A factor evaluates by handing the caller's buffer to its body; a factor made without a body
 * empties the buffer and returns the empty text.
 */
#include "script/strings/Stringfaktor.h"

#include "script/strings/Stringfaktor_Class.h"

CStringfaktor::CStringfaktor() = default;

CStringfaktor::CStringfaktor(std::unique_ptr<CStringfaktor_Class> body) : m_body(std::move(body)) {}

CStringfaktor::~CStringfaktor() = default;

CString& CStringfaktor::Evaluate(CString& text, void* context) const
{
    if (m_body)
        return m_body->Evaluate(text, context);
    text.Empty();
    return text;
}
