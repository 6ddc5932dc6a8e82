#pragma once
// CLeft: LEFT(s, n), the first n characters of s.

#include <memory>

#include "script/strings/Stringfaktor_Class.h"

class CStringAusdruck;
class CZahlAusdruck;

class CLeft : public CStringfaktor_Class
{
public:
    CLeft(std::unique_ptr<CStringAusdruck> text, std::unique_ptr<CZahlAusdruck> count);
    ~CLeft() override;

    CString& Evaluate(CString& text, void* context) const override;

private:
    std::unique_ptr<CStringAusdruck> m_text;
    std::unique_ptr<CZahlAusdruck> m_count;
};
