#pragma once
// Cnum_double: the value of a number literal.

#include "script/core/Sprachelement.h"

class Cnum_double : public CSprachelement
{
public:
    Cnum_double() = default;
    explicit Cnum_double(double value) : m_value(value) {}

    double GetValue() const { return m_value; }

private:
    double m_value{};
};
