/*
 * The inner expression is owned through a unique_ptr to a forward-declared type, so the destructor
 * is declared here and defaulted in the source, where CStringAusdruck is complete.
 */
#pragma once
// CMakeReverse: MAKEREVERSE(s), the characters in reverse order.

#include <memory>

#include "script/strings/Stringfaktor_Class.h"

class CStringAusdruck;

class CMakeReverse : public CStringfaktor_Class
{
public:
    explicit CMakeReverse(std::unique_ptr<CStringAusdruck> text);
    ~CMakeReverse() override;

    CString& Evaluate(CString& text, void* context) const override;

private:
    std::unique_ptr<CStringAusdruck> m_text;
};
