#pragma once
// CNumberStr: NUMBERSTR(x, d), the number with d decimals and the user's decimal separator.

#include <memory>

#include "script/strings/Stringfaktor_Class.h"

class CZahlAusdruck;

class CNumberStr : public CStringfaktor_Class
{
public:
    CNumberStr(std::unique_ptr<CZahlAusdruck> value, std::unique_ptr<CZahlAusdruck> decimals);
    ~CNumberStr() override;

    CString& Evaluate(CString& text, void* context) const override;

private:
    std::unique_ptr<CZahlAusdruck> m_value;
    std::unique_ptr<CZahlAusdruck> m_decimals;
};
