/*
 * Evaluation copies the owned bar literal's text into the caller's buffer.
 */
#include "script/strings/zeichenkette3.h"

#include "script/strings/string_expression3.h"

Czeichenkette3::Czeichenkette3(std::unique_ptr<Cstring_expression3> literal) : m_literal(std::move(literal)) {}

Czeichenkette3::~Czeichenkette3() = default;

CString& Czeichenkette3::Evaluate(CString& text, void* context) const
{
    (void)context;
    // The literal is read without a check, so the constructor must receive one.
    text = m_literal->GetText();
    return text;
}
