#include "controls/WxDC.h"

#include <wx/graphics.h>

#include "layout/ColorTable.h"

wxColour ToWxColour(COLORREF color)
{
    return wxColour(GetRValue(color), GetGValue(color), GetBValue(color));
}

COLORREF FromWxColour(const wxColour& color)
{
    return RGB(color.Red(), color.Green(), color.Blue());
}

wxFont MakeWxFont(const CFontSpec& font)
{
    return wxFont(wxFontInfo(font.points).FaceName(wxString::FromUTF8(font.face.c_str())).Weight(font.weight));
}

void CWxDC::Rectangle(const CRect& rect, COLORREF pen, COLORREF brush)
{
    const wxPen oldPen = m_dc.GetPen();
    const wxBrush oldBrush = m_dc.GetBrush();
    m_dc.SetPen(wxPen(ToWxColour(pen), 1));
    m_dc.SetBrush(wxBrush(ToWxColour(brush)));
    // Frames are one crisp pixel wide, as on a plain raster context; smoothing would blur them into the fill.
    wxGraphicsContext* gc = m_dc.GetGraphicsContext();
    const wxAntialiasMode oldMode = gc ? gc->GetAntialiasMode() : wxANTIALIAS_NONE;
    if (gc)
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
    m_dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
    if (gc)
        gc->SetAntialiasMode(oldMode);
    m_dc.SetPen(oldPen);
    m_dc.SetBrush(oldBrush);
}

void CWxDC::FillSolidRect(const CRect& rect, COLORREF color)
{
    const wxPen oldPen = m_dc.GetPen();
    const wxBrush oldBrush = m_dc.GetBrush();
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(ToWxColour(color)));
    m_dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
    m_dc.SetPen(oldPen);
    m_dc.SetBrush(oldBrush);
}

void CWxDC::TextOut(int x, int y, const CString& text, const CFontSpec& font, COLORREF color)
{
    const wxFont oldFont = m_dc.GetFont();
    const wxColour oldColour = m_dc.GetTextForeground();
    const int oldMode = m_dc.GetBackgroundMode();
    m_dc.SetFont(MakeWxFont(font));
    m_dc.SetTextForeground(ToWxColour(color));
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    m_dc.DrawText(wxString::FromUTF8(text.c_str()), x, y);
    m_dc.SetFont(oldFont);
    m_dc.SetTextForeground(oldColour);
    m_dc.SetBackgroundMode(oldMode);
}
