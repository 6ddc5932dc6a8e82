#include "foundation/desktop/DisplayFunctions.h"

#include "foundation/system/RegistryKey.h"

int ScaleByDpi(int value)
{
    // Opened, not created: reading a setting must not write the registry.
    CRegistryKey key("Control Panel\\Desktop\\WindowMetrics", HKEY_CURRENT_USER);
    unsigned appliedDpi = 0;
    key.GetDword("AppliedDPI", appliedDpi);
    const double factor = appliedDpi == 0 ? 1.0 : appliedDpi / 96.0;
    return static_cast<int>(value * factor);
}

COLORREF SwapRedBlue(COLORREF colour)
{
    return ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}
