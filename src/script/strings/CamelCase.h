#pragma once
// CCamelCase: CAMELCASE(s): «hello world» gives «helloWorld», a usable name.

#include <memory>

#include "script/strings/Stringfaktor_Class.h"

class CStringAusdruck;

class CCamelCase : public CStringfaktor_Class
{
public:
    explicit CCamelCase(std::unique_ptr<CStringAusdruck> text);
    ~CCamelCase() override;

    CString& Evaluate(CString& text, void* context) const override;

private:
    std::unique_ptr<CStringAusdruck> m_text;
};
