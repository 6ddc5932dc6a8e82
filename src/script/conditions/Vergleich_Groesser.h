/*
 * Supplies the > test to NumberComparison, so equal numbers such as 3 > 3 give false.
 */
#pragma once
// CVergleich_Groesser: number ">" number.

#include "script/conditions/NumberComparison.h"

class CVergleich_Groesser : public NumberComparison
{
public:
    using NumberComparison::NumberComparison;

protected:
    bool Compare(double left, double right) const override { return left > right; }
};
