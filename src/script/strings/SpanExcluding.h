#pragma once
// CSpanExcluding: SPANEXCLUDING(s, set), the longest beginning of s without a character of the set.

#include <memory>

#include "script/strings/Stringfaktor_Class.h"

class CStringAusdruck;

class CSpanExcluding : public CStringfaktor_Class
{
public:
    CSpanExcluding(std::unique_ptr<CStringAusdruck> text, std::unique_ptr<CStringAusdruck> set);
    ~CSpanExcluding() override;

    CString& Evaluate(CString& text, void* context) const override;

private:
    std::unique_ptr<CStringAusdruck> m_text;
    std::unique_ptr<CStringAusdruck> m_set;
};
