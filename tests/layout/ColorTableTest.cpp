/*
 * Checks the colour helpers. LightenColor and DarkenColor move each channel by a percent of the
 * full byte and cut the result to 0…255. GetColor, GetColorHex, GetRoleColor and SeriesColor read
 * fixed tables and return 0 for any index outside them.
 */
#include <gtest/gtest.h>

#include "layout/ColorTable.h"

TEST(ColorTableTest, LightenAndDarkenCutAtTheByteRange)
{
    // The cases show the step is percent × 255 / 100, truncated. Black lightened by 50 gains 127
    // per channel. Darkening by 10 takes 25 off each channel, so 48 → 23, 32 → 7 and 16 → 0 after
    // the cut. FrameGray (0xD0 = 208) gains 237 at 93 and is cut to 255. With 0 percent, the high
    // byte 0xFF000000 is dropped and only the RGB part comes back.
    struct Case
    {
        COLORREF color;
        int percent;
        bool lighten;
        COLORREF expected;
    } cases[] = {
        {GetColor(EColor::FrameGray), 93, true, RGB(255, 255, 255)},
        {RGB(0, 0, 0), 50, true, RGB(127, 127, 127)},
        {RGB(48, 32, 16), 10, false, RGB(23, 7, 0)},
        {0xFF000000 | RGB(1, 2, 3), 0, true, RGB(1, 2, 3)},
        {0xFF000000 | RGB(200, 100, 50), 0, false, RGB(200, 100, 50)},
    };
    for (const Case& c : cases)
    {
        // Each case picks one of the two functions by its lighten flag.
        const COLORREF result = c.lighten ? LightenColor(c.color, c.percent) : DarkenColor(c.color, c.percent);
        EXPECT_EQ(result, c.expected) << std::hex << c.color << " " << c.percent;
    }
}

TEST(ColorTableTest, TableAndRoleColours)
{
    EXPECT_EQ(GetColor(EColor::FrameGray), RGB(0xD0, 0xD0, 0xD0));
    EXPECT_EQ(GetColor(EColor::Blue), RGB(0, 0, 0xFF));
    EXPECT_EQ(GetColor(EColor::Cornsilk), RGB(0xFF, 0xF8, 0xDC));
    EXPECT_EQ(GetColor(EColor::Yellow), RGB(0xFF, 0xFF, 0));
    EXPECT_STREQ(GetColorHex(EColor::PaleCyan), "E4FFFF");
    // Count is not a colour of the table and gives 0.
    EXPECT_EQ(GetColor(EColor::Count), 0u);
    // The expected colours of roles 1 to 10, in order; roles 6, 7, 8 and 10 have no colour and
    // give 0.
    const COLORREF roles[] = {RGB(255, 255, 255),
                              RGB(0, 0, 0x80),
                              RGB(0xFF, 0xF8, 0xDC),
                              RGB(0, 0xBF, 0xFF),
                              RGB(255, 255, 255),
                              0,
                              0,
                              0,
                              RGB(0x1E, 0x90, 0xFF),
                              0};
    // Roles count from 1, so role r is checked against roles[r - 1].
    for (int role = 1; role <= 10; ++role)
        EXPECT_EQ(GetRoleColor(role), roles[role - 1]) << role;
    // Role 0 and role 11 are outside the table and give 0.
    EXPECT_EQ(GetRoleColor(0), 0u);
    EXPECT_EQ(GetRoleColor(11), 0u);
}

TEST(ColorTableTest, SeriesColours)
{
    // Series indices 0 to 8 have colours; 9 and any negative index give 0.
    EXPECT_EQ(SeriesColor(0), 0xFF0000u);
    EXPECT_EQ(SeriesColor(8), 0xFFAA55u);
    EXPECT_EQ(SeriesColor(9), 0u);
    EXPECT_EQ(SeriesColor(-1), 0u);
}
