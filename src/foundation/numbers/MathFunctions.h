#pragma once
// Rounding helpers of the mathematics unit.

#include "platform/SelfTest.h"

// Rounds halves away from zero: 2.5 gives 3, -2.5 gives -3.
int RoundToInt(double x);
// Cuts towards zero; NaN gives 0 and values beyond int's range its nearest end, since converting them is undefined.
int TruncateToInt(double x);
// Rounds to digits + 1 significant digits: (123.456, 2) gives 123, (0.012345, 2) gives 0.0123.
// Zero gives zero, a negative value is rounded like its magnitude, infinities and NaN come back unchanged.
double RoundToSignificant(double x, int digits);

// Checks that the compiler's run-time type information tells unrelated classes apart.
class CTest_TestIs : public CSelfTestBase
{
public:
    BOOL Test_TestIs();
};
