/*
 * Both arguments are owned through unique_ptrs to forward-declared types, so the destructor is
 * declared here and defaulted in the source, where those types are complete.
 */
#pragma once
// CRight: RIGHT(s, n), the last n characters of s.

#include <memory>

#include "script/strings/Stringfaktor_Class.h"

class CStringAusdruck;
class CZahlAusdruck;

class CRight : public CStringfaktor_Class
{
public:
    CRight(std::unique_ptr<CStringAusdruck> text, std::unique_ptr<CZahlAusdruck> count);
    ~CRight() override;

    CString& Evaluate(CString& text, void* context) const override;

private:
    std::unique_ptr<CStringAusdruck> m_text;
    std::unique_ptr<CZahlAusdruck> m_count;
};
