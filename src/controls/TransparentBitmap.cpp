/*
 * Draws bitmaps with one colour treated as transparent, either from a resource id or from a loaded
 * bitmap.
 */
#include "controls/TransparentBitmap.h"

#include <wx/image.h>

#include "controls/ResourceBitmaps.h"
#include "layout/ColorTable.h"

BOOL DrawTransparentResourceBitmap(wxDC& dc, UINT bitmapId, int x, int y, COLORREF transparent)
{
    const wxBitmap bitmap = LoadResourceBitmap(bitmapId);
    if (!bitmap.IsOk())
        return FALSE;
    return DrawTransparentBitmap(dc, bitmap, x, y, transparent);
}

BOOL DrawTransparentBitmap(wxDC& dc, const wxBitmap& bitmap, int x, int y, COLORREF transparent)
{
    if (!bitmap.IsOk())
        return TRUE;
    // Transparency goes by the colour alone, as for the plain bitmaps these are drawn from.
    wxImage image = bitmap.ConvertToImage();
    if (image.HasAlpha())
        image.ClearAlpha();
    // Every pixel of exactly this colour is masked out when drawn.
    image.SetMaskColour(GetRValue(transparent), GetGValue(transparent), GetBValue(transparent));
    dc.DrawBitmap(wxBitmap(image), x, y, true);
    return TRUE;
}
