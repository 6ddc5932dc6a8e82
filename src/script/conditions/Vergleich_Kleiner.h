/*
 * Supplies the < test to NumberComparison: 2 < 3 gives true, and 3 < 3 gives false.
 */
#pragma once
// CVergleich_Kleiner: number "<" number.

#include "script/conditions/NumberComparison.h"

class CVergleich_Kleiner : public NumberComparison
{
public:
    using NumberComparison::NumberComparison;

protected:
    bool Compare(double left, double right) const override { return left < right; }
};
