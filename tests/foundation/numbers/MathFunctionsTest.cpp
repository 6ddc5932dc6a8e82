/*
 * Checks RoundToInt and RoundToSignificant with halfway values, both signs, zero, out-of-range
 * input, infinity and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/numbers/MathFunctions.h"

namespace
{
TEST(MathFunctions, RoundToInt)
{
    // Halves round away from zero, and values beyond the int range clamp to INT32_MAX or
    // INT32_MIN.
    const std::pair<double, int> cases[] = {{2.5, 3}, {-2.5, -3},         {2.49, 2},          {-0.4, 0},
                                            {0, 0},   {1e300, INT32_MAX}, {-1e300, INT32_MIN}};
    for (const auto& [x, expected] : cases)
        EXPECT_EQ(RoundToInt(x), expected) << x;
}

TEST(MathFunctions, RoundToSignificant)
{
    struct Case
    {
        double x;
        int digits;
        double expected;
    };
    // With 0 digits, 98765 still rounds to one significant figure and gives 100000; negative
    // values round symmetrically to the positive ones.
    const Case cases[] = {{123.456, 2, 123},   {0.012345, 2, 0.0123}, {98765, 0, 100000},     {1.0, 2, 1.0},
                          {-123.456, 2, -123}, {0.0, 3, 0.0},         {-0.012345, 2, -0.0123}};
    for (const Case& c : cases)
        EXPECT_NEAR(RoundToSignificant(c.x, c.digits), c.expected, 1e-12) << c.x << " " << c.digits;
    EXPECT_TRUE(std::isinf(RoundToSignificant(std::numeric_limits<double>::infinity(), 2)));
    EXPECT_TRUE(std::isnan(RoundToSignificant(std::numeric_limits<double>::quiet_NaN(), 2)));
}
}  // namespace
