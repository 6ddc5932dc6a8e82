#pragma once
// Cstring_expression3: the text of a literal between bars.

#include "platform/String.h"
#include "script/core/Sprachelement.h"

class Cstring_expression3 : public CSprachelement
{
public:
    Cstring_expression3() = default;
    explicit Cstring_expression3(const CString& text) : m_text(text) {}

    const CString& GetText() const { return m_text; }

private:
    CString m_text;
};
