/*
 * Measures text with a screen DC in a font built from the face and point size, and falls back to a
 * fixed size without a GUI.
 */
#include "controls/TextMeasure.h"

#include <wx/app.h>
#include <wx/dcscreen.h>

#include "controls/WxDC.h"

CSize GetTextSize(CSize& size, const CString& text, const CString& faceName, int points)
{
    size = CSize{80, 12};
    // Without a running GUI there is no screen to measure on.
    if (!wxTheApp || !wxTheApp->IsGUI())
        return size;
    wxScreenDC dc;
    if (!dc.IsOk())
        return size;
    dc.SetFont(MakeWxFont(CFontSpec{faceName, points, 400}));
    if (text.IsEmpty())
    {
        size = CSize{0, dc.GetCharHeight()};
        return size;
    }
    // CString holds UTF-8, so the text is converted from that encoding before measuring.
    const wxSize extent = dc.GetTextExtent(wxString::FromUTF8(text.c_str()));
    size = CSize{extent.GetWidth(), extent.GetHeight()};
    return size;
}
