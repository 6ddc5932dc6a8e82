/*
 * Checks that the tree image list maps each entry type, optionally its second image, to an index
 * among the loaded images, and that a bitmap failing to load shifts every later index down by one.
 * A probe set with SetBitmapProbe decides which bitmaps load, and the global list is reloaded at
 * the end so the process-wide indexes return to their start-up state.
 */
#include <gtest/gtest.h>

#include "model/TreeImageList.h"

namespace
{
// One row holds a type name, whether its second image is asked for, and the expected index with
// all bitmaps loaded and with bitmap 10004 missing.
struct ImageCase
{
    const char* type;
    BOOL second;
    int allLoaded;
    int projektMissing;  // bitmap 10004 cannot be loaded
};

TEST(TreeImageListTest, EachTypeShowsItsOwnImageAndAMissingBitmapShiftsTheLaterOnes)
{
    const ImageCase cases[] = {
        {"Formularlayout", FALSE, 0, 0}, {"Zusatzspalte", FALSE, 0, 0},   {"Bericht_Vorschau", FALSE, 1, 1},
        {"Import_Feld", FALSE, 2, 2},    {"Import_Feld", TRUE, 3, 3},     {"Export_Feld", TRUE, 5, 5},
        {"Export", FALSE, 6, 6},         {"Nummernkreis", FALSE, 11, 11}, {"Projekt", FALSE, 12, 0},
        {"AsciiTable", FALSE, 13, 12},   {"Folder", FALSE, 16, 15},       {"SessionServer", FALSE, 28, 27},
        {"Unbekannt", FALSE, 0, 0},      {"AsciiTable", TRUE, 0, 0},
    };

    CTreeImageList list;
    list.LoadImages();
    EXPECT_EQ(list.GetImageCount(), 29);
    EXPECT_EQ(list.GetBitmapIds()[6], 5072u);
    for (const auto& c : cases)
        EXPECT_EQ(GetTreeImageIndex(c.type, c.second), c.allLoaded) << c.type << " " << c.second;

    // From here, bitmap 10004 fails to load: the count drops from 29 to 28, Projekt falls back to
    // 0 like an unknown type, and later indexes move down by one, so AsciiTable goes from 13 to
    // 12.
    list.SetBitmapProbe([](UINT id) { return id != 10004; });
    list.LoadImages();
    EXPECT_EQ(list.GetImageCount(), 28);
    for (const auto& c : cases)
        EXPECT_EQ(GetTreeImageIndex(c.type, c.second), c.projektMissing) << c.type << " " << c.second;
    // The image under each remaining index is still the type's own bitmap.
    EXPECT_EQ(list.GetBitmapIds()[GetTreeImageIndex("AsciiTable")], GetTreeImageBitmapId("AsciiTable"));

    theTreeImageList.LoadImages();  // the process-wide indexes as the start-up leaves them
}
}  // namespace
