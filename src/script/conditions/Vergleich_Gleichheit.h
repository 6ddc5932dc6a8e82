/*
 * Numeric "=" compares the two doubles with plain ==, with no tolerance for rounding differences.
 */
#pragma once
// CVergleich_Gleichheit: number "=" number.

#include "script/conditions/NumberComparison.h"

class CVergleich_Gleichheit : public NumberComparison
{
public:
    using NumberComparison::NumberComparison;

protected:
    bool Compare(double left, double right) const override { return left == right; }
};
