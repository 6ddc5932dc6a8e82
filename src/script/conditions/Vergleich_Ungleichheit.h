#pragma once
// CVergleich_Ungleichheit: number "<>" number; true when one side is not a number.

#include "script/conditions/NumberComparison.h"

class CVergleich_Ungleichheit : public NumberComparison
{
public:
    using NumberComparison::NumberComparison;

protected:
    bool Compare(double left, double right) const override { return left != right; }
};
