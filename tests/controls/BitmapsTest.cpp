/*
 * Tests build small bitmap files byte by byte or with wxImage, write them to a temporary folder
 * and check four things: how CXBitmap loads pixels and palettes, how it refuses damaged files, how
 * resource bitmaps are looked up by number, and how TrimWhiteBorders crops pictures. TwoColourBmp
 * gives an indexed file whose pixels and colour table the load test can check. Its usedColors
 * argument lets the refusal test inflate the declared table size.
 */
#include <gtest/gtest.h>

#include <vector>

#include <wx/image.h>

#include "controls/BitmapTrim.h"
#include "controls/ResourceBitmap.h"
#include "controls/ResourceBitmaps.h"
#include "controls/XBitmap.h"
#include "support/TestSupport.h"

namespace
{
// Writes value least significant byte first, the byte order of the BMP header fields; at + 4 must
// lie within data.
void Put32(std::vector<unsigned char>& data, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        data[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// A 2 x 2 bitmap with 8 bits per pixel and a colour table of two entries (red, blue).
std::vector<unsigned char> TwoColourBmp(uint32_t usedColors = 2)
{
    // The sizes are 14 bytes of file header, 40 bytes of info header, 8 bytes for two four-byte
    // colour table entries and 8 bytes of pixels: two rows of two one-byte indices, each row
    // padded to four bytes.
    std::vector<unsigned char> data(14 + 40 + 8 + 8, 0);
    data[0] = 'B';
    data[1] = 'M';
    Put32(data, 2, static_cast<uint32_t>(data.size()));
    // Pixel data starts right after the headers and the colour table, at byte 62.
    Put32(data, 10, 14 + 40 + 8);
    Put32(data, 14, 40);
    Put32(data, 18, 2);
    Put32(data, 22, 2);
    data[26] = 1;
    data[28] = 8;
    // The colour-used count at offset 46 tells the reader how many table entries follow the info
    // header.
    Put32(data, 46, usedColors);
    const size_t table = 54;
    data[table + 2] = 255;  // entry 0: red (blue, green, red, 0)
    data[table + 4] = 255;  // entry 1: blue
    // Rows are stored bottom up, so index 1 at byte 62 is the lower left pixel, which the image
    // reports at (0, 1).
    data[62] = 1;           // bottom row: blue, red; top row: red, red
    return data;
}

std::string WriteFile(const qvtest::TempDir& dir, const char* name, const std::vector<unsigned char>& data)
{
    const std::string path = (dir / name).string();
    qvtest::WriteFile(path, data);
    return path;
}

wxBitmap Picture(int width, int height, const wxRect& dark)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 255, 255, 255);
    if (!dark.IsEmpty())
        image.SetRGB(dark, 10, 20, 30);
    return wxBitmap(image);
}
}  // namespace

TEST(BitmapsTest, XBitmapReadsPixelsAndPalette)
{
    qvtest::TempDir dir;
    wxBitmap bitmap;
    wxPalette palette;
    ASSERT_TRUE(CXBitmap::LoadBmpFile(WriteFile(dir, "zwei.bmp", TwoColourBmp()).c_str(), bitmap, &palette));
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(bitmap.GetWidth(), 2);
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_EQ(image.GetBlue(0, 1), 255);
    EXPECT_EQ(image.GetRed(0, 0), 255);
    ASSERT_TRUE(palette.IsOk());
    EXPECT_EQ(palette.GetColoursCount(), 2);
    unsigned char r = 0, g = 0, b = 0;
    ASSERT_TRUE(palette.GetRGB(1, &r, &g, &b));
    EXPECT_EQ(b, 255);
    EXPECT_EQ(r, 0);

    CXBitmap holder(WriteFile(dir, "auch.bmp", TwoColourBmp()).c_str());
    EXPECT_TRUE(holder.GetBitmap().IsOk());
    EXPECT_TRUE(holder.GetPalette().IsOk());

    // A true-colour file has no palette.
    wxImage rgb(3, 3);
    const std::string rgbPath = (dir / "rgb.bmp").string();
    ASSERT_TRUE(rgb.SaveFile(rgbPath, wxBITMAP_TYPE_BMP));
    // The palette is still valid from the first load, so this checks that loading a file without a
    // table clears it.
    ASSERT_TRUE(CXBitmap::LoadBmpFile(rgbPath.c_str(), bitmap, &palette));
    EXPECT_FALSE(palette.IsOk());
}

TEST(BitmapsTest, XBitmapRefusesBrokenFiles)
{
    qvtest::TempDir dir;
    std::vector<unsigned char> wrongType = TwoColourBmp();
    wrongType[0] = 'X';
    std::vector<unsigned char> truncated = TwoColourBmp();
    truncated.resize(30);
    // 0x40000000 entries of four bytes each claim a table of 4 GiB inside a 70-byte file.
    const std::vector<unsigned char> hugeTable = TwoColourBmp(0x40000000);
    const std::string paths[] = {(dir / "fehlt.bmp").string(), WriteFile(dir, "typ.bmp", wrongType),
                                 WriteFile(dir, "kurz.bmp", truncated), WriteFile(dir, "tabelle.bmp", hugeTable)};
    for (const std::string& path : paths)
    {
        // The bitmap starts valid, so each case also checks that a failed load leaves it invalid
        // rather than untouched.
        wxBitmap bitmap = wxBitmap(4, 4);
        wxPalette palette;
        EXPECT_FALSE(CXBitmap::LoadBmpFile(path.c_str(), bitmap, &palette)) << path;
        EXPECT_FALSE(bitmap.IsOk()) << path;
        CXBitmap holder(path.c_str());
        EXPECT_FALSE(holder.GetBitmap().IsOk()) << path;
    }
}

TEST(BitmapsTest, ResourceBitmapFindsRegisteredPictures)
{
    RegisterResourceBitmap(9301, wxBitmap(wxImage(5, 4)));
    EXPECT_EQ(CResourceBitmap(9301).GetBitmap().GetWidth(), 5);
    // Number 9302 is never registered, so the lookup yields an invalid bitmap.
    EXPECT_FALSE(CResourceBitmap(9302).GetBitmap().IsOk());
    EXPECT_FALSE(CResourceBitmap(9301).GetPalette().IsOk());
}

TEST(BitmapsTest, TrimWhiteBordersCutsRightColumnsAndBottomRows)
{
    struct Case
    {
        int width;
        int height;
        wxRect dark;
        wxSize expected;
    };
    const Case cases[] = {
        {10, 8, wxRect(0, 0, 5, 3), wxSize(5, 3)},
        {10, 8, wxRect(2, 1, 1, 1), wxSize(3, 2)},
        {10, 8, wxRect(9, 0, 1, 2), wxSize(10, 2)},  // a dark last column does not keep the white rows
        {10, 8, wxRect(0, 7, 2, 1), wxSize(2, 8)},   // nor a dark last row the white columns
        {10, 8, wxRect(), wxSize(1, 1)},             // all white: the first pixel stays
        {1, 1, wxRect(), wxSize(1, 1)},
    };
    for (const Case& c : cases)
    {
        // Trimming keeps the top-left origin and cuts to the rightmost and lowest dark pixel: a
        // dark pixel at (2, 1) gives 3 × 2, and a fully white picture shrinks to its first pixel.
        const wxBitmap trimmed = TrimWhiteBorders(Picture(c.width, c.height, c.dark));
        ASSERT_TRUE(trimmed.IsOk());
        EXPECT_EQ(trimmed.GetSize(), c.expected) << c.dark.x << "," << c.dark.y;
        EXPECT_EQ(trimmed.GetDepth(), 32);
    }
    EXPECT_FALSE(TrimWhiteBorders(wxBitmap()).IsOk());
}
