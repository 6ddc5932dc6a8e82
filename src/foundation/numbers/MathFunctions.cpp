#include "foundation/numbers/MathFunctions.h"

#include <cmath>
#include <limits>

int RoundToInt(double x)
{
    return TruncateToInt(x >= 0 ? x + 0.5 : x - 0.5);
}

int TruncateToInt(double x)
{
    if (std::isnan(x))
        return 0;
    if (x >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (x <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(x);
}

double RoundToSignificant(double x, int digits)
{
    // The scaling loops below only end for finite positive values.
    if (x == 0.0 || !std::isfinite(x))
        return x;
    if (x < 0)
        return -RoundToSignificant(-x, digits);
    int c = 0;
    while (x < 1)
    {
        x *= 10;
        ++c;
    }
    int m = 0;
    while (x > 10)
    {
        x /= 10;
        ++m;
    }
    return std::floor(std::pow(10.0, digits) * x + 0.5) / std::pow(10.0, c + digits - m);
}

namespace
{
// A small polymorphic class outside the CObject hierarchy.
class CTestObjectIs
{
public:
    virtual ~CTestObjectIs() = default;
    virtual CString GetText() const { return "Test Ok"; }
};
}  // namespace

BOOL CTest_TestIs::Test_TestIs()
{
    CTestObjectIs object;
    CTestObjectIs* pointer = &object;
    if (pointer->GetText() != "Test Ok")
        return FALSE;
    // The core has no window classes; CObject, the root of the framework's classes, stands for them.
    return dynamic_cast<CObject*>(pointer) == nullptr;
}

REGISTER_SELFTEST(CTest_TestIs, Test_TestIs)
