/*
 * Evaluation goes to the owned body when there is one. A default-constructed instance has no body,
 * so it empties the caller's buffer.
 */
#include "script/strings/Zeichenkette.h"

#include "script/strings/Zeichenkette_Class.h"

CZeichenkette::CZeichenkette() = default;

CZeichenkette::CZeichenkette(std::unique_ptr<CZeichenkette_Class> body) : m_body(std::move(body)) {}

CZeichenkette::~CZeichenkette() = default;

CString& CZeichenkette::Evaluate(CString& text, void* context) const
{
    if (m_body)
        return m_body->Evaluate(text, context);
    text.Empty();
    return text;
}
