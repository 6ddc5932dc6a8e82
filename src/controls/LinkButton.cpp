/*
 * Paints a CLinkButton as its item rectangle in the state background colour, with the caption
 * centred on it, bold and larger when selected. The text helpers differ only in the font they
 * build; all of them draw through DrawCentred.
 */
#include "controls/LinkButton.h"

#include "controls/DrawManager.h"
#include "controls/WxConvert.h"
#include "controls/WxDC.h"

void CLinkButton::DrawItem(wxDC& dc, const wxRect& item)
{
    COLORREF background = 0;
    COLORREF text = 0;
    GetStateColors(background, text);
    CDrawManager(dc).DrawRect(CRect(item.x, item.y, item.GetRight() + 1, item.GetBottom() + 1), background, background);
    const CString caption = CStringFromWx(GetLabel());
    if (GetGroupItem()->IsSelected())
        DrawCentredBoldText(dc, item, caption, 10, text);
    else
        DrawCentredText(dc, item, caption, 9, text);
}

void CLinkButton::DrawCentredText(wxDC& dc, const wxRect& rect, const CString& text, int points, COLORREF color)
{
    // Weight 400 is regular and 700 is bold.
    DrawCentred(dc, rect, text, MakeWxFont(CFontSpec{"Arial", points, 400}), color);
}

void CLinkButton::DrawCentredBoldText(wxDC& dc, const wxRect& rect, const CString& text, int points, COLORREF color)
{
    DrawCentred(dc, rect, text, MakeWxFont(CFontSpec{"Arial", points, 700}), color);
}

void CLinkButton::DrawCentredUnderlinedText(wxDC& dc, const wxRect& rect, const CString& text, int points,
                                            COLORREF color)
{
    wxFont font = MakeWxFont(CFontSpec{"Arial", points, 400});
    font.SetUnderlined(true);
    DrawCentred(dc, rect, text, font, color);
}

void CLinkButton::DrawCentred(wxDC& dc, const wxRect& rect, const CString& text, const wxFont& font, COLORREF color)
{
    // The DC's font, text colour and background mode are saved and put back, so the caller's DC is
    // left unchanged.
    const wxFont oldFont = dc.GetFont();
    const wxColour oldColour = dc.GetTextForeground();
    const int oldMode = dc.GetBackgroundMode();
    dc.SetFont(font);
    dc.SetTextForeground(ToWxColour(color));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString label = WxFromCString(text);
    const wxSize extent = dc.GetTextExtent(label);
    // Centres the text extent in the rectangle: for x 0 and width 100, text 40 pixels wide starts
    // at x = 30.
    dc.DrawText(label, rect.x + rect.width / 2 - extent.GetWidth() / 2,
                rect.y + rect.height / 2 - extent.GetHeight() / 2);
    dc.SetFont(oldFont);
    dc.SetTextForeground(oldColour);
    dc.SetBackgroundMode(oldMode);
}
