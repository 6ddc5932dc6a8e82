/*
 * The interface id is drawn once, in a function-local static, and a namespace-scope variable also
 * draws it during static initialization. The hover tracker switches the hot state and the mouse
 * capture together and repaints at once through RedrawNow.
 */
#include "controls/ButtonGroupItem.h"

#include <wx/window.h>

int IButtonGroupItem::InterfaceId()
{
    static const int id = []
    {
        int drawn = 0;
        NewInterfaceId(drawn);
        return drawn;
    }();
    return id;
}

void InitButtonGroupItemInterfaceId()
{
    IButtonGroupItem::InterfaceId();
}

namespace
{
const int s_buttonGroupItemId = IButtonGroupItem::InterfaceId();
}  // namespace

void IButtonGroupItem::TrackHover(int x, int y)
{
    wxWindow* window = GetWindow();
    if (!window)
        return;
    const bool inside = wxRect(window->GetClientSize()).Contains(x, y);
    if (inside && !IsHot())
    {
        SetHot(1);
        // Capturing keeps move events coming after the pointer leaves, which is how the leaving is
        // seen.
        if (!window->HasCapture())
            window->CaptureMouse();
    }
    else if (!inside && IsHot())
    {
        SetHot(0);
        if (window->HasCapture())
            window->ReleaseMouse();
    }
    else
        return;
    // A repaint happens only when the hot state changed.
    RedrawNow();
}

void IButtonGroupItem::RedrawNow()
{
    if (wxWindow* window = GetWindow())
    {
        window->Refresh(true);
        window->Update();
    }
}
