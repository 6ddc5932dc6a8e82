#include "controls/WebBrowser2.h"

#include "controls/ControlIds.h"
#include "controls/WxConvert.h"

wxIMPLEMENT_DYNAMIC_CLASS(CWebBrowser2, wxHtmlWindow);

BOOL CWebBrowser2::Create(const CString& windowName, long style, const CRect& rect, wxWindow* parent, int controlId)
{
    if (!parent)
        return FALSE;
    if (!wxHtmlWindow::Create(parent, WxIdFromControlId(controlId), wxPoint(rect.left, rect.top),
                              wxSize(rect.Width(), rect.Height()), style | wxHW_SCROLLBAR_AUTO,
                              ControlIdName(controlId)))
        return FALSE;
    // The window name is the control's handle for the forms (ControlIds.h); the given name is its label.
    SetLabel(WxFromCString(windowName));
    return TRUE;
}
