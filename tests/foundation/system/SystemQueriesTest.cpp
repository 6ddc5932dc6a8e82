/*
 * Tests ValueToText formatting of numbers, strings, rectangles and sizes under a German locale,
 * and checks that the processor core count and load queries return plausible values.
 */
#include <gtest/gtest.h>

#include "foundation/numbers/UserLocaleGuard.h"
#include "foundation/system/SystemQueries.h"

namespace
{
TEST(SystemQueriesTest, ValuesBecomeTheirTexts)
{
    UserLocaleGuard locale("de_DE.UTF-8");
    const int number = -42;
    const double amount = 3.14159;
    const CString text = "Müller";
    const CRect rect(1, 2, 3, 4);
    const CSize size{10, 20};
    EXPECT_EQ(ValueToText(&number), "-42");
    EXPECT_EQ(ValueToText(&text), "Müller");
    EXPECT_EQ(ValueToText(&rect), "(1,2)-(3,4)");
    EXPECT_EQ(ValueToText(&size), "cx=10, cy=20");
    // Two decimals, a German decimal comma and the given unit appended: 3.14159 becomes 3,14 cm.
    EXPECT_EQ(ValueToText(&amount, 2, " cm"), "3,14 cm");
}

TEST(SystemQueriesTest, ProcessorQueriesGiveSensibleNumbers)
{
    const int cores = GetCpuCoreCount();
    EXPECT_GT(cores, 0);
    // The core count must be stable between calls, and the load is a percentage from 0 to 100.
    EXPECT_EQ(GetCpuCoreCount(), cores);
    const int load = GetCpuLoad();
    EXPECT_GE(load, 0);
    EXPECT_LE(load, 100);
    EXPECT_TRUE(HasGermanResources());
}
}  // namespace
