/*
 * Cuts white margins off the right and bottom of a bitmap. Columns from the right and rows from
 * the bottom are tested in turn, one of each per pass, and each side stops at its first line with
 * a non-white pixel. Only the RGB bytes are compared, and the first column and first row always
 * stay.
 */
#include "controls/BitmapTrim.h"

#include <wx/image.h>

namespace
{
bool IsWhite(const unsigned char* pixel)
{
    return pixel[0] == 0xFF && pixel[1] == 0xFF && pixel[2] == 0xFF;
}
}  // namespace

wxBitmap TrimWhiteBorders(const wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return wxBitmap();
    const wxImage image = bitmap.ConvertToImage();
    const int width = image.GetWidth();
    const unsigned char* pixels = image.GetData();
    auto at = [&](int x, int y) { return pixels + 3 * (static_cast<size_t>(y) * width + x); };
    int right = width - 1;
    int bottom = image.GetHeight() - 1;
    // Column and row are cut each on their own: a dark pixel in the last column must not keep white rows.
    bool columnWhite = true;
    bool rowWhite = true;
    while ((columnWhite && right > 0) || (rowWhite && bottom > 0))
    {
        if (columnWhite && right > 0)
        {
            for (int y = 0; y <= bottom && columnWhite; ++y)
                columnWhite = IsWhite(at(right, y));
            if (columnWhite)
                --right;
        }
        if (rowWhite && bottom > 0)
        {
            for (int x = 0; x <= right && rowWhite; ++x)
                rowWhite = IsWhite(at(x, bottom));
            if (rowWhite)
                --bottom;
        }
    }
    // An all-white 10 × 8 picture ends with right and bottom at 0 and comes back as 1 × 1.
    wxImage trimmed = image.GetSubImage(wxRect(0, 0, right + 1, bottom + 1));
    return wxBitmap(trimmed, 32);
}
