#pragma once
// The program's bitmap resources by id. The GUI registers its bitmaps at start-up; drawing code looks them
// up by the ids the views know.

#include <wx/bitmap.h>

#include "platform/Types.h"

void RegisterResourceBitmap(UINT id, const wxBitmap& bitmap);
// The bitmap registered under the id; an invalid bitmap when there is none.
wxBitmap LoadResourceBitmap(UINT id);
