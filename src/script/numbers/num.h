#pragma once
// Cnum: the value of the integer rule.

#include "script/core/Sprachelement.h"

class Cnum : public CSprachelement
{
public:
    Cnum() = default;
    explicit Cnum(int value) : m_value(value) {}

    int GetValue() const { return m_value; }

private:
    int m_value{};
};
