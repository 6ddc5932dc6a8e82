#include <gtest/gtest.h>

#include "foundation/containers/InvalidArgException.h"
#include "foundation/numbers/Gleichungssystem.h"

namespace
{
struct SystemCase
{
    const char* name;
    std::vector<std::vector<double>> rows;  // coefficients then right-hand side
    bool solvable;
    std::vector<double> solution;
};

class GleichungssystemCases : public ::testing::TestWithParam<SystemCase>
{
};

TEST_P(GleichungssystemCases, SolvesOrReportsSingular)
{
    const SystemCase& c = GetParam();
    const int n = static_cast<int>(c.rows.size());
    CGleichungssystem system(n);
    for (int r = 1; r <= n; ++r)
    {
        for (int col = 1; col <= n; ++col)
            system.SetCoefficient(r, col, c.rows[r - 1][col - 1]);
        system.SetRightSide(r, c.rows[r - 1][n]);
    }
    const bool solved = system.Eliminate() && system.BackSubstitute();
    ASSERT_EQ(solved, c.solvable);
    for (int i = 1; solved && i <= n; ++i)
        EXPECT_NEAR(system.GetSolution(i), c.solution[i - 1], 1e-12) << "unknown " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Gleichungssystem, GleichungssystemCases,
    ::testing::Values(SystemCase{"TwoByTwo", {{2, 1, 5}, {1, 3, 10}}, true, {1, 3}},
                      SystemCase{"ZeroOnDiagonal", {{0, 1, 2}, {1, 1, 3}}, true, {1, 2}},
                      SystemCase{"Singular", {{1, 1, 1}, {2, 2, 2}}, false, {}},
                      // A neighbour-only pivot rule would swap a zero onto the diagonal here.
                      SystemCase{"LargerRightNeighbour", {{1, 2, 3}, {0, 1, 1}}, true, {1, 1}},
                      // The pivot must come from the whole column, not only from the next row.
                      SystemCase{"PivotFromThirdRow", {{0, 1, 1, 3}, {0, 2, 1, 4}, {1, 1, 1, 6}}, true, {3, 1, 2}},
                      SystemCase{"OneUnknown", {{4, 2}}, true, {0.5}},
                      SystemCase{"OneUnknownZero", {{0, 2}}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Gleichungssystem, AccessorsAndBounds)
{
    CGleichungssystem system(2);
    EXPECT_EQ(system.GetSize(), 2);
    system.SetRightSide(2, 7.5);
    EXPECT_EQ(system.GetCoefficient(2, 3), 7.5);  // column n + 1 is the right-hand side
    EXPECT_EQ(system.GetSolution(2), 0.0);

    EXPECT_THROW(system.GetCoefficient(0, 1), CInvalidArgException);
    EXPECT_THROW(system.GetCoefficient(3, 1), CInvalidArgException);
    EXPECT_THROW(system.SetSolution(3, 1.0), CInvalidArgException);
    EXPECT_THROW(system.GetSolution(0), CInvalidArgException);

    // SetSize changes only n: elimination then runs past the arrays and must throw, not read wild memory.
    system.SetSize(3);
    EXPECT_THROW(system.Eliminate(), CInvalidArgException);
}
}  // namespace
