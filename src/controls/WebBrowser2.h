#pragma once
// CWebBrowser2: a child window that shows HTML. Pages are loaded through the window's own interface
// (LoadPage, SetPage); this class only creates it.

#include <wx/html/htmlwin.h>

#include "platform/Geometry.h"
#include "platform/String.h"
#include "platform/Types.h"

class CWebBrowser2 : public wxHtmlWindow
{
    wxDECLARE_DYNAMIC_CLASS(CWebBrowser2);

public:
    CWebBrowser2() = default;

    // Creates the window as a child of the parent at the rectangle (parent coordinates); style is a wx
    // window style. FALSE when it cannot be created.
    BOOL Create(const CString& windowName, long style, const CRect& rect, wxWindow* parent, int controlId);
};
