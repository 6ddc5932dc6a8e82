/*
 * Evaluation copies the owned double-quoted literal's text into the caller's buffer.
 */
#include "script/strings/zeichenkette_literal.h"

#include "script/strings/string_expression.h"

Czeichenkette::Czeichenkette(std::unique_ptr<Cstring_expression> literal) : m_literal(std::move(literal)) {}

Czeichenkette::~Czeichenkette() = default;

CString& Czeichenkette::Evaluate(CString& text, void* context) const
{
    (void)context;
    // The literal is read without a check, so the constructor must receive one.
    text = m_literal->GetText();
    return text;
}
