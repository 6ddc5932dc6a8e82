#pragma once
// Cstring_expression2: the text of a literal in apostrophes.

#include "platform/String.h"
#include "script/core/Sprachelement.h"

class Cstring_expression2 : public CSprachelement
{
public:
    Cstring_expression2() = default;
    explicit Cstring_expression2(const CString& text) : m_text(text) {}

    const CString& GetText() const { return m_text; }

private:
    CString m_text;
};
