/*
 * Paints a label control itself: the paint event builds a paint context and hands it to Paint,
 * which fills the whole client area with m_background and then draws the label over it with no
 * text background. SetLabel and SetBackground store the new value and force a repaint.
 */
#include "controls/TransparentStatic.h"

#include <wx/dcclient.h>

#include "controls/WxDC.h"

CTransparentStatic::CTransparentStatic(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                                       const wxSize& size, const wxString& name)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE, wxDefaultValidator, name);
    // The base class is called directly, so the label is stored without the refresh that the
    // override adds.
    wxControl::SetLabel(label);
    Bind(wxEVT_PAINT, &CTransparentStatic::OnPaint, this);
}

void CTransparentStatic::SetLabel(const wxString& label)
{
    wxControl::SetLabel(label);
    // Refresh with erase, then Update, paints at once, so no trace of a longer old text is left.
    Refresh(true);
    Update();
}

void CTransparentStatic::SetBackground(COLORREF colour)
{
    m_background = colour;
    Refresh(true);
}

CPoint CTransparentStatic::TextOrigin(const wxSize& client, const wxSize& text, BOOL rightAligned)
{
    const int x = rightAligned ? client.GetWidth() - text.GetWidth() : 0;
    // Centred one pixel high: client height 20 and text height 13 give 10 - 6 - 1 = 3.
    const int y = client.GetHeight() / 2 - text.GetHeight() / 2 - 1;
    return CPoint{x, y};
}

void CTransparentStatic::Paint(wxDC& dc)
{
    const wxSize client = GetClientSize();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(m_background)));
    dc.DrawRectangle(0, 0, client.GetWidth(), client.GetHeight());

    const wxString text = GetLabel();
    if (text.empty())
        return;
    dc.SetFont(GetFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(GetForegroundColour());
    const CPoint origin = TextOrigin(client, dc.GetTextExtent(text), m_rightAligned);
    dc.DrawText(text, origin.x, origin.y);
}

wxSize CTransparentStatic::DoGetBestSize() const
{
    // An empty label is measured as "0" so it still asks for one line of height; 2 pixels are
    // added.
    const wxSize text = GetTextExtent(GetLabel().empty() ? wxString("0") : GetLabel());
    return wxSize(text.GetWidth(), text.GetHeight() + 2);
}

void CTransparentStatic::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Paint(dc);
}
