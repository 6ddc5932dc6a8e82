#include <gtest/gtest.h>

#include "forms/PreviewFont.h"
#include "shell/Options.h"

namespace
{
// The height is the options' "Schriftgrose_Berichtvorschau", kept within its bounds.
TEST(PreviewFont, IsTheOptionWithinItsBounds)
{
    const int before = theOptions.GetSchriftgrose();
    theOptions.SetSchriftgrose(12);
    // Seven presses of the smaller-font button from 12 end at the lower bound instead of at 0 and then -2.
    int height = GetPreviewFontHeight();
    for (int press = 0; press < 7; ++press)
        height = SetPreviewFontHeight(GetPreviewFontHeight() - kPreviewFontStep);
    EXPECT_EQ(height, kMinPreviewFontHeight);
    EXPECT_EQ(theOptions.GetSchriftgrose(), kMinPreviewFontHeight);

    const struct
    {
        int stored;
        int used;
    } cases[] = {{-2, 6}, {0, 6}, {6, 6}, {14, 14}, {72, 72}, {200, 72}};
    for (const auto& c : cases)
    {
        theOptions.SetSchriftgrose(c.stored);
        EXPECT_EQ(GetPreviewFontHeight(), c.used) << c.stored;
    }
    EXPECT_EQ(SetPreviewFontHeight(80), 72);
    EXPECT_EQ(theOptions.GetSchriftgrose(), 72);
    theOptions.SetSchriftgrose(before);
}
}  // namespace
