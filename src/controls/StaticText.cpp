/*
 * Paints a label by hand. DrawItem fills the item with the background colour, then draws the label
 * text in the stored face, size and colour, placed horizontally by the alignment and centred
 * vertically.
 */
#include "controls/StaticText.h"

#include <wx/dcbuffer.h>

#include "controls/ControlIds.h"
#include "controls/WxConvert.h"
#include "controls/WxDC.h"

wxIMPLEMENT_DYNAMIC_CLASS(CStaticText, wxControl);

CStaticText::CStaticText()
{
    Bind(wxEVT_PAINT, &CStaticText::OnPaint, this);
}

BOOL CStaticText::Create(const CString& text, wxWindow* parent, int controlId)
{
    if (!wxControl::Create(parent, WxIdFromControlId(controlId), wxDefaultPosition, wxSize(0, 0), wxBORDER_NONE,
                           wxDefaultValidator, ControlIdName(controlId)))
        return FALSE;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetLabel(WxFromCString(text));
    return TRUE;
}

void CStaticText::DrawItem(wxDC& dc, const wxRect& item)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(m_backColor)));
    dc.DrawRectangle(item);
    dc.SetFont(MakeWxFont(CFontSpec{m_faceName, m_pointSize, 400}));
    dc.SetTextForeground(ToWxColour(m_textColor));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString text = GetLabel();
    const wxSize extent = dc.GetTextExtent(text);
    const int middle = item.x + item.width / 2;
    int x = middle;
    // The alignment masked with TA_CENTER picks the placement around the item's middle. Example
    // with item.x 10, width 100 and text width 40: the middle is 60, centred text starts at 40,
    // TA_RIGHT text starts at 20 and ends at 60, and any other value starts the text at 60.
    if ((m_textAlign & TA_CENTER) == TA_CENTER)
        x = middle - extent.GetWidth() / 2;
    else if ((m_textAlign & TA_CENTER) == TA_RIGHT)
        x = middle - extent.GetWidth();
    // With item height 20 and text height 14, the text starts 3 pixels below item.y.
    const int y = item.y + item.height / 2 - extent.GetHeight() / 2;
    dc.DrawText(text, x, y);
}

void CStaticText::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    DrawItem(dc, wxRect(wxPoint(0, 0), GetClientSize()));
}
