#pragma once
// Czeichenkette3: a literal between bars as a string factor.

#include <memory>

#include "script/strings/Stringfaktor_Class.h"

class Cstring_expression3;

class Czeichenkette3 : public CStringfaktor_Class
{
public:
    explicit Czeichenkette3(std::unique_ptr<Cstring_expression3> literal);
    ~Czeichenkette3() override;

    CString& Evaluate(CString& text, void* context) const override;

private:
    std::unique_ptr<Cstring_expression3> m_literal;
};
