#pragma once
// CIdentifer: IDENTIFER(s), the text made a usable name.

#include <memory>

#include "script/strings/Stringfaktor_Class.h"

class CStringAusdruck;

class CIdentifer : public CStringfaktor_Class
{
public:
    explicit CIdentifer(std::unique_ptr<CStringAusdruck> text);
    ~CIdentifer() override;

    CString& Evaluate(CString& text, void* context) const override;

private:
    std::unique_ptr<CStringAusdruck> m_text;
};
