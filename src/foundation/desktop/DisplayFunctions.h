#pragma once
// Display scaling and colour byte order, shared by the windows that draw themselves.

#include "platform/Types.h"

// The value scaled by the user's "AppliedDPI" / 96 (the DWORD "AppliedDPI" below the current user's key
// "Control Panel\Desktop\WindowMetrics"), truncated towards zero; unscaled when that value is missing.
int ScaleByDpi(int value);

// Red and blue change places, green stays and the top byte becomes 0.
COLORREF SwapRedBlue(COLORREF colour);
