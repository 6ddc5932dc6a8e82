#pragma once
// CMakeLower: MAKELOWER(s), the text in lower case with the umlauts.

#include <memory>

#include "script/strings/Stringfaktor_Class.h"

class CStringAusdruck;

class CMakeLower : public CStringfaktor_Class
{
public:
    explicit CMakeLower(std::unique_ptr<CStringAusdruck> text);
    ~CMakeLower() override;

    CString& Evaluate(CString& text, void* context) const override;

private:
    std::unique_ptr<CStringAusdruck> m_text;
};
