#include <gtest/gtest.h>

#include "shell/PhotoGeometry.h"

TEST(PhotoGeometry, HimetricAndPixelsConvertWithRounding)
{
    const struct
    {
        int himetric;
        int ppi;
        int pixels;
    } cases[] = {{2540, 96, 96}, {2540, 120, 120}, {0, 96, 0},       {13, 96, 0},
                 {14, 96, 1},    {5080, 72, 144},  {26458, 96, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(HimetricToPixels(c.himetric, c.ppi), c.pixels) << c.himetric << " at " << c.ppi;
    // A picture taken at the screen's resolution comes back at its pixel size.
    for (int pixels : {1, 17, 96, 640, 4000})
        EXPECT_EQ(HimetricToPixels(PixelsToHimetric(pixels, 96), 96), pixels);
    EXPECT_EQ(PixelsToHimetric(96, 96), 2540);
    EXPECT_EQ(PixelsToHimetric(10, 0), 0);
}

TEST(PhotoGeometry, FitKeepsProportionsAndCentresAlongTheSpareAxis)
{
    const struct
    {
        int clientW, clientH, pictureW, pictureH;
        CPictureRect expected;
    } cases[] = {
        {200, 200, 400, 200, {0, 50, 200, 100}},  // twice as wide: a band of half the height, centred
        {200, 200, 100, 400, {75, 0, 50, 200}},   // tall: full height, centred horizontally
        {300, 100, 30, 10, {0, 0, 300, 100}},     // same proportions: fills the client area
        {200, 200, 0, 100, {0, 0, 0, 0}},         // no picture extent
        {0, 200, 100, 100, {0, 0, 0, 0}},         // no client area
    };
    for (const auto& c : cases)
    {
        const CPictureRect r = FitPictureRect(c.clientW, c.clientH, c.pictureW, c.pictureH);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
}
