#pragma once
// Cstring_expression: the text of a literal in double quotation marks.

#include "platform/String.h"
#include "script/core/Sprachelement.h"

class Cstring_expression : public CSprachelement
{
public:
    Cstring_expression() = default;
    explicit Cstring_expression(const CString& text) : m_text(text) {}

    const CString& GetText() const { return m_text; }

private:
    CString m_text;
};
