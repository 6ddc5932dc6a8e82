#pragma once
// Czeichenkette: a literal in double quotation marks as a string factor.

#include <memory>

#include "script/strings/Stringfaktor_Class.h"

class Cstring_expression;

class Czeichenkette : public CStringfaktor_Class
{
public:
    explicit Czeichenkette(std::unique_ptr<Cstring_expression> literal);
    ~Czeichenkette() override;

    CString& Evaluate(CString& text, void* context) const override;

private:
    std::unique_ptr<Cstring_expression> m_literal;
};
