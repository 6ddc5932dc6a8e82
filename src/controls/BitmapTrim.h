#pragma once
// Cutting the white margins at the right and at the bottom off a picture.

#include <wx/bitmap.h>

// A 32-bit copy of the bitmap without its white (0xFFFFFF) columns at the right and white rows at the
// bottom. At least the first column and the first row stay.
wxBitmap TrimWhiteBorders(const wxBitmap& bitmap);
