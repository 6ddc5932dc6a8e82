/*
 * Checks CTransform2D, which maps a model coordinate to device space as origin plus model times
 * scale, truncated to int, and maps back by the inverse. The way back can snap the model value to
 * a grid, and Reset restores origin 0 and scale 1. RepeatAtSteps calls a function count times at
 * evenly spaced values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "layout/Transform2D.h"

TEST(Transform2DTest, MapsBetweenModelAndDevice)
{
    CTransform2D t;
    EXPECT_EQ(t.ToDeviceX(5), 0);  // a new transform has scale 0 and origin 0
    t.SetOriginX(10);
    t.SetOriginY(20);
    t.SetScaleX(2.0);
    t.SetScaleY(0.5);
    // x is 10 + 3 × 2 = 16 and y is 20 + 4 × 0.5 = 22. Going back, (17 − 10) / 2 = 3.5 truncates
    // to 3 and (23 − 20) / 0.5 = 6.
    EXPECT_EQ(t.ToDevice(CPoint{3, 4}), (CPoint{16, 22}));
    EXPECT_DOUBLE_EQ(t.ToModelX(16), 3.0);
    EXPECT_DOUBLE_EQ(t.ToModelY(22), 4.0);
    EXPECT_EQ(t.ToDeviceX(1.75), 13);  // 13.5 truncated
    EXPECT_EQ(t.ToModel(17, 23), (CPoint{3, 6}));

    t.SetScaleX(0.0);
    // With scale 0 the inverse gives 15 − 10 = 5, as though the scale were 1.
    EXPECT_DOUBLE_EQ(t.ToModelX(15), 5.0);

    t.Reset();
    EXPECT_EQ(t.GetOriginX(), 0);
    EXPECT_DOUBLE_EQ(t.GetScaleY(), 1.0);
    EXPECT_EQ(t.ToDevice(CPoint{-7, 9}), (CPoint{-7, 9}));
}

TEST(Transform2DTest, SnapsToTheNearestGridMultiple)
{
    struct Case
    {
        double d;
        int grid;
        double expected;
    };
    // 7 on grid 5 goes to 5 and 8 goes to 10. The half steps 6/4 = 1.5 and 2.5/5 = 0.5 land on 8
    // and 0, and −3 gives 0.
    const Case cases[] = {
        {7, 5, 5},
        {8, 5, 10},
        {12, 5, 10},
        {6, 4, 8},
        {0, 5, 0},
        {-3, 5, 0},
        {2.5, 5, 0},
        {23, 10, 20},
        // a grid of 0 or below snaps to nothing instead of dividing by zero
        {7, 0, 7},
        {7, -5, 7},
    };
    CTransform2D t;
    t.Reset();
    for (const Case& c : cases)
    {
        EXPECT_DOUBLE_EQ(t.ToModelX(c.d, true, c.grid), c.expected) << c.d << " grid " << c.grid;
        EXPECT_DOUBLE_EQ(t.ToModelY(c.d, true, c.grid), c.expected) << c.d << " grid " << c.grid;
    }
    // Snapping works on the scaled distance from the origin.
    t.SetOriginX(100);
    t.SetScaleX(2.0);
    // (116 − 100) / 2 = 8 moves to the grid point 10. With grid 0 the same x stays 8.
    EXPECT_DOUBLE_EQ(t.ToModelX(116, true, 5), 10.0);
    EXPECT_EQ(t.ToModel(116, 0, true, 0), (CPoint{8, 0}));
}

TEST(Transform2DTest, RepeatAtStepsCallsCountTimes)
{
    std::vector<double> values;
    // Starts at 1.5 and adds 2.0 per call. A count of 0 calls nothing.
    RepeatAtSteps(1.5, 2.0, 4, [&](double v) { values.push_back(v); });
    EXPECT_EQ(values, (std::vector<double>{1.5, 3.5, 5.5, 7.5}));
    RepeatAtSteps(0, 1, 0, [&](double v) { values.push_back(v); });
    EXPECT_EQ(values.size(), 4u);
}
