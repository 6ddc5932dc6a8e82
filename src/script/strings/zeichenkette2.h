#pragma once
// Czeichenkette2: a literal in apostrophes as a string factor.

#include <memory>

#include "script/strings/Stringfaktor_Class.h"

class Cstring_expression2;

class Czeichenkette2 : public CStringfaktor_Class
{
public:
    explicit Czeichenkette2(std::unique_ptr<Cstring_expression2> literal);
    ~Czeichenkette2() override;

    CString& Evaluate(CString& text, void* context) const override;

private:
    std::unique_ptr<Cstring_expression2> m_literal;
};
