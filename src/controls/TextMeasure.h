#pragma once
// How large a text is in a given font on the screen; buttons are sized with it.

#include "platform/Geometry.h"
#include "platform/String.h"

// Width and height in pixels of the text in that face at that point size, written to size and returned.
// An empty text has width 0 and the font's height; without a screen to measure on the size is 80 × 12.
CSize GetTextSize(CSize& size, const CString& text, const CString& faceName, int points);
