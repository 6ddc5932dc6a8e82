#include <gtest/gtest.h>

#include "platform/String.h"

TEST(CString, PiecesClampOutOfRangeArguments)
{
    CString s("Hallo");
    EXPECT_EQ(s.Left(10), "Hallo");
    EXPECT_EQ(s.Left(-1), "");
    EXPECT_EQ(s.Mid(3), "lo");
    EXPECT_EQ(s.Mid(-2, 2), "Ha");
    EXPECT_EQ(s.Mid(9), "");
    EXPECT_EQ(s.Right(2), "lo");
    EXPECT_EQ(s.Right(99), "Hallo");
}
