#pragma once
// CMakeUpper: MAKEUPPER(s), the text in upper case with the umlauts, and "ß" as "S".

#include <memory>

#include "script/strings/Stringfaktor_Class.h"

class CStringAusdruck;

class CMakeUpper : public CStringfaktor_Class
{
public:
    explicit CMakeUpper(std::unique_ptr<CStringAusdruck> text);
    ~CMakeUpper() override;

    CString& Evaluate(CString& text, void* context) const override;

private:
    std::unique_ptr<CStringAusdruck> m_text;
};
