/*
 * Keeps registered bitmaps in a map made on first use; registering an id again replaces its
 * bitmap, and an unknown id yields an invalid bitmap.
 */
#include "controls/ResourceBitmaps.h"

#include <map>

namespace
{
std::map<UINT, wxBitmap>& Bitmaps()
{
    static std::map<UINT, wxBitmap> bitmaps;
    return bitmaps;
}
}  // namespace

void RegisterResourceBitmap(UINT id, const wxBitmap& bitmap)
{
    Bitmaps()[id] = bitmap;
}

wxBitmap LoadResourceBitmap(UINT id)
{
    auto it = Bitmaps().find(id);
    return it == Bitmaps().end() ? wxBitmap() : it->second;
}
