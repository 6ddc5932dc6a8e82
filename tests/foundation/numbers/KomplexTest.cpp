/*
 * Exercises Ckomplex arithmetic, modulus, argument and normalisation. The arithmetic methods that
 * return a value also change the object they are called on, so each step continues from the
 * previous result: a becomes (-5,10), and dividing that by (3,4) gives (1,2) again.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "foundation/numbers/Komplex.h"

namespace
{
TEST(Komplex, Arithmetic)
{
    Ckomplex a(1, 2);
    Ckomplex product = a.MultiplyBy(Ckomplex(3, 4));
    EXPECT_TRUE(product.IsEqual(Ckomplex(-5, 10)));
    EXPECT_TRUE(a.IsEqual(product));  // changed in place as well

    Ckomplex quotient = a.DivideBy(Ckomplex(3, 4));
    EXPECT_TRUE(quotient.IsEqual(Ckomplex(1, 2)));

    Ckomplex b(1, 1);
    b.AddTo(Ckomplex(2, -3));
    EXPECT_TRUE(b.IsEqual(Ckomplex(3, -2)));
    Ckomplex difference = b.SubtractFrom(Ckomplex(3, -2));
    EXPECT_TRUE(difference.IsEqual(Ckomplex(0, 0)));

    Ckomplex c(0, 1);
    c.Multiply(Ckomplex(0, 1));
    EXPECT_TRUE(c.IsEqual(Ckomplex(-1, 0)));
    c.Divide(Ckomplex(-1, 0));
    EXPECT_TRUE(c.IsEqual(Ckomplex(1, 0)));
}

TEST(Komplex, ModulusAngleAndNormalize)
{
    EXPECT_DOUBLE_EQ(Ckomplex(3, 4).GetAbs(), 5.0);
    // GetArgument reports (0,-1) as 3π/2 rather than -π/2 and (-1,1) as -π/4, so its range differs
    // from that of atan2.
    EXPECT_DOUBLE_EQ(Ckomplex(0, -1).GetArgument(), 3 * std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(Ckomplex(0, 1).GetArgument(), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(Ckomplex(-1, 1).GetArgument(), -std::numbers::pi / 4);

    Ckomplex n(3, 4);
    n.Normalize();
    EXPECT_DOUBLE_EQ(n.GetReal(), 0.6);
    EXPECT_DOUBLE_EQ(n.GetImaginary(), 0.8);
    // Normalising zero leaves it at (0,0) instead of producing a division by a zero modulus.
    Ckomplex zero(0, 0);
    zero.Normalize();
    EXPECT_TRUE(zero.IsEqual(Ckomplex(0, 0)));
}
}  // namespace
