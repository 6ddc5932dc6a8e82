/*
 * Maps program ids to wx ids and window names and back, and finds a parent's child by program id.
 */
#include "controls/ControlIds.h"

#include <wx/defs.h>
#include <wx/window.h>

#include "controls/WxWnd.h"

int WxIdFromControlId(int controlId)
{
    // 5003 lies in the reserved range and gives wxID_ANY; 19016 stays 19016.
    return controlId >= wxID_LOWEST && controlId <= wxID_HIGHEST ? wxID_ANY : controlId;
}

wxString ControlIdName(int controlId)
{
    return wxString::Format("%d", controlId);
}

int GetControlId(const wxWindow* window)
{
    if (!window)
        return 0;
    long id = 0;
    if (window->GetName().ToLong(&id))
        return static_cast<int>(id);
    return window->GetId();
}

wxWindow* FindControl(wxWindow* parent, int controlId)
{
    return CWxWnd::FindChildById(parent, controlId);
}
