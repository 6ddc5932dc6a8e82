#pragma once
// CMid: MID(s, first, count), count characters of s from the 0-based position first.

#include <memory>

#include "script/strings/Stringfaktor_Class.h"

class CStringAusdruck;
class CZahlAusdruck;

class CMid : public CStringfaktor_Class
{
public:
    CMid(std::unique_ptr<CStringAusdruck> text, std::unique_ptr<CZahlAusdruck> first,
         std::unique_ptr<CZahlAusdruck> count);
    ~CMid() override;

    CString& Evaluate(CString& text, void* context) const override;

private:
    std::unique_ptr<CStringAusdruck> m_text;
    std::unique_ptr<CZahlAusdruck> m_first;
    std::unique_ptr<CZahlAusdruck> m_count;
};
