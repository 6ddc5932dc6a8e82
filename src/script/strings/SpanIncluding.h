#pragma once
// CSpanIncluding: SPANINCLUDING(s, set), the longest beginning of s made only of characters of the set.

#include <memory>

#include "script/strings/Stringfaktor_Class.h"

class CStringAusdruck;

class CSpanIncluding : public CStringfaktor_Class
{
public:
    CSpanIncluding(std::unique_ptr<CStringAusdruck> text, std::unique_ptr<CStringAusdruck> set);
    ~CSpanIncluding() override;

    CString& Evaluate(CString& text, void* context) const override;

private:
    std::unique_ptr<CStringAusdruck> m_text;
    std::unique_ptr<CStringAusdruck> m_set;
};
