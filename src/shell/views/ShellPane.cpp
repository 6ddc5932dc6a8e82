/*
 * A wxPanel that fills its client area with one fixed colour. On each size event it lets
 * ArrangeControls lay out the children, then repaints itself and them. A subclass sets
 * m_pFillControl or overrides ArrangeControls.
 */
#include "shell/views/ShellPane.h"

#include <wx/dcclient.h>

#include "controls/WxDC.h"

CShellPane::CShellPane(wxWindow* parent, COLORREF background)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE),
      m_background(background)
{
    Bind(wxEVT_SIZE, &CShellPane::OnSize, this);
    Bind(wxEVT_PAINT, &CShellPane::OnPaint, this);
}

void CShellPane::ArrangeControls(int width, int height)
{
    if (m_pFillControl)
        m_pFillControl->SetSize(0, 0, width, height);
}

void CShellPane::OnSize(wxSizeEvent&)
{
    // IsSized reads this flag, which stays 0 until the first size event arrives.
    m_nSized = 1;
    const wxSize client = GetClientSize();
    ArrangeControls(client.GetWidth(), client.GetHeight());
    Refresh();
    // Children are refreshed too, so that each control is repainted at its new place and size.
    for (wxWindow* child : GetChildren())
        child->Refresh();
}

void CShellPane::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBrush(wxBrush(ToWxColour(m_background)));
    // The transparent pen leaves the rectangle without a border, so the whole client area is one
    // colour.
    dc.SetPen(*wxTRANSPARENT_PEN);
    const wxSize client = GetClientSize();
    dc.DrawRectangle(0, 0, client.GetWidth(), client.GetHeight());
}
