#pragma once
// CTrim: TRIM(s), without blanks, tabs, line feeds and carriage returns at both ends.

#include <memory>

#include "script/strings/Stringfaktor_Class.h"

class CStringAusdruck;

class CTrim : public CStringfaktor_Class
{
public:
    explicit CTrim(std::unique_ptr<CStringAusdruck> text);
    ~CTrim() override;

    CString& Evaluate(CString& text, void* context) const override;

private:
    std::unique_ptr<CStringAusdruck> m_text;
};
