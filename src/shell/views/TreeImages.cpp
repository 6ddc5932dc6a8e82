/*
 * Builds the project tree's image list from the shared list of bitmap ids, loading that list the
 * first time it is needed. Each id becomes one 16-pixel image at the same index. That image is the
 * resource bitmap when it loads, rescaled if its size differs; otherwise it is a drawn placeholder
 * whose colour depends on the index.
 */
#include "shell/views/TreeImages.h"

#include <wx/imaglist.h>

#include "controls/ResourceBitmaps.h"
#include "controls/WxPch.h"
#include "model/TreeImageList.h"

namespace
{
constexpr int kImageSize = 16;

// A folder-like sign in a colour that differs from one id to the next.
wxBitmap GeneratedBitmap(size_t index)
{
    // Eight colours cycle by index: neighbouring indexes differ, while ids 0 and 8 share a colour.
    static const wxColour kColours[] = {{70, 110, 190}, {220, 160, 40}, {60, 150, 80},  {180, 70, 70},
                                        {120, 80, 170}, {40, 150, 160}, {150, 120, 60}, {90, 90, 90}};
    wxBitmap bitmap(kImageSize, kImageSize);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    const wxColour& colour = kColours[index % (sizeof(kColours) / sizeof(kColours[0]))];
    dc.SetPen(wxPen(colour.ChangeLightness(60)));
    dc.SetBrush(wxBrush(colour));
    dc.DrawRoundedRectangle(1, 3, kImageSize - 2, kImageSize - 5, 2);
    dc.SetBrush(wxBrush(colour.ChangeLightness(150)));
    dc.DrawRectangle(4, 6, kImageSize - 8, 2);
    // The bitmap is taken out of the memory DC before the mask is built from its finished pixels.
    dc.SelectObject(wxNullBitmap);
    // White becomes transparent, so only the drawn sign shows against the tree's background.
    bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
    return bitmap;
}
}  // namespace

wxImageList* CreateTreeImageList()
{
    // theTreeImages is null until the first call; pointing it at the loaded list makes later calls
    // skip the load.
    if (!theTreeImages)
    {
        theTreeImageList.LoadImages();
        theTreeImages = &theTreeImageList;
    }
    auto* images = new wxImageList(kImageSize, kImageSize, true);
    const std::vector<UINT>& ids = theTreeImages->GetBitmapIds();
    for (size_t index = 0; index < ids.size(); ++index)
    {
        wxBitmap bitmap = LoadResourceBitmap(ids[index]);
        // Examples: a 32 x 32 resource bitmap is rescaled to 16 x 16, and a bitmap that fails to
        // load at index 3 becomes a placeholder in the fourth colour.
        if (!bitmap.IsOk())
            bitmap = GeneratedBitmap(index);
        else if (bitmap.GetWidth() != kImageSize || bitmap.GetHeight() != kImageSize)
            bitmap = wxBitmap(bitmap.ConvertToImage().Rescale(kImageSize, kImageSize, wxIMAGE_QUALITY_HIGH));
        images->Add(bitmap);
    }
    return images;
}
