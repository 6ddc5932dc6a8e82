/*
 * Reads the window's screen scale, falling back to 1.0 when there is no window or the scale is not
 * positive. A scale of 1.5 turns a design size of 25 into 37.
 */
#include "layout/LayoutDpiFactor.h"

#include "layout/Wnd.h"

double LayoutDpiFactor(CWnd* window)
{
    if (!window)
        return 1.0;
    const double scale = window->GetDpiScale();
    return scale > 0.0 ? scale : 1.0;
}

int ScaleDesignSize(CWnd* window, int designSize)
{
    return static_cast<int>(designSize * LayoutDpiFactor(window));
}
