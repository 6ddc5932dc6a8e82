#pragma once
// Cid: the text of the identifier rule.

#include "platform/String.h"
#include "script/core/Sprachelement.h"

class Cid : public CSprachelement
{
public:
    Cid() = default;
    explicit Cid(const CString& text) : m_text(text) {}

    const CString& GetText() const { return m_text; }

private:
    CString m_text;
};
