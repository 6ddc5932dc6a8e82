#pragma once
// Drawing a bitmap with one colour treated as transparent: pixels of that colour leave the target as it
// was, all others are copied.

#include <wx/bitmap.h>
#include <wx/dc.h>

#include "platform/Types.h"

// FALSE when no bitmap resource has that id, else TRUE after drawing it at (x, y).
BOOL DrawTransparentResourceBitmap(wxDC& dc, UINT bitmapId, int x, int y, COLORREF transparent);
// Draws the bitmap at (x, y); TRUE.
BOOL DrawTransparentBitmap(wxDC& dc, const wxBitmap& bitmap, int x, int y, COLORREF transparent);
