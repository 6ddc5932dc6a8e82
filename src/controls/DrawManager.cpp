/*
 * Draws on the device context given to the manager. DrawLine and DrawTextAt save the pen, or the
 * font, text colour and background mode, and restore them after drawing. Fills and frames go
 * through a CWxDC wrapper around the same context. Pictures are drawn from a loaded resource or an
 * image, placed by their corner or centre.
 */
#include "controls/DrawManager.h"

#include "controls/StaticBitmap.h"
#include "controls/WxConvert.h"
#include "controls/WxDC.h"

void CDrawManager::FillColor(const CRect& rect, COLORREF color)
{
    CWxDC(m_dc).FillSolidRect(rect, color);
}

void CDrawManager::DrawRect(const CRect& rect, COLORREF fill, COLORREF line)
{
    CWxDC(m_dc).Rectangle(rect, line, fill);
}

void CDrawManager::DrawLine(int x1, int y1, int x2, int y2, COLORREF color, int width)
{
    const wxPen old = m_dc.GetPen();
    m_dc.SetPen(wxPen(ToWxColour(color), width));
    m_dc.DrawLine(x1, y1, x2, y2);
    m_dc.SetPen(old);
}

void CDrawManager::DrawTextAt(int x, int y, const CString& text, const CString& face, int points, COLORREF color,
                              int flags)
{
    // Bold sets weight 700, otherwise 400. Underline and italic are then applied to the font made
    // from the face and point size.
    wxFont font = MakeWxFont(CFontSpec{face, points, (flags & TextBold) ? 700 : 400});
    font.SetUnderlined((flags & TextUnderline) != 0);
    if (flags & TextItalic)
        font.SetStyle(wxFONTSTYLE_ITALIC);
    const wxFont oldFont = m_dc.GetFont();
    const wxColour oldColour = m_dc.GetTextForeground();
    const int oldMode = m_dc.GetBackgroundMode();
    m_dc.SetFont(font);
    m_dc.SetTextForeground(ToWxColour(color));
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString label = WxFromCString(text);
    // Measured with the new font, so centring uses the drawn size: a text 60 pixels wide centred
    // horizontally at x = 100 starts at 70.
    const wxSize extent = m_dc.GetTextExtent(label);
    if (flags & TextCentreHorizontally)
        x -= extent.GetWidth() / 2;
    if (flags & TextCentreVertically)
        y -= extent.GetHeight() / 2;
    m_dc.DrawText(label, x, y);
    m_dc.SetFont(oldFont);
    m_dc.SetTextForeground(oldColour);
    m_dc.SetBackgroundMode(oldMode);
}

void CDrawManager::DrawPngAt(int pictureId, int x, int y, bool centred)
{
    if (pictureId == 0)
        return;
    // The rectangle that LoadPngResource fills is not used. The image starts empty, so if it is
    // not filled, DrawImageAt draws nothing.
    CRect size;
    wxImage picture;
    LoadPngResource(size, picture, pictureId);
    DrawImageAt(picture, x, y, centred);
}

void CDrawManager::DrawImageAt(const wxImage& picture, int x, int y, bool centred)
{
    if (!picture.IsOk())
        return;
    if (centred)
    {
        x -= picture.GetWidth() / 2;
        y -= picture.GetHeight() / 2;
    }
    // The last argument asks for the bitmap's mask to be used when drawing.
    m_dc.DrawBitmap(wxBitmap(picture), x, y, true);
}
