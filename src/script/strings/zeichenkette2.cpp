/*
 * Evaluation copies the owned apostrophe literal's text into the caller's buffer.
 */
#include "script/strings/zeichenkette2.h"

#include "script/strings/string_expression2.h"

Czeichenkette2::Czeichenkette2(std::unique_ptr<Cstring_expression2> literal) : m_literal(std::move(literal)) {}

Czeichenkette2::~Czeichenkette2() = default;

CString& Czeichenkette2::Evaluate(CString& text, void* context) const
{
    (void)context;
    // The literal is read without a check, so the constructor must receive one.
    text = m_literal->GetText();
    return text;
}
