/*
 * Implements CDC on a wx device context for the core's layouts and reports. The frame calls
 * (Rectangle, FillSolidRect, TextOut) set their own pen, brush or font and put the previous ones
 * back, while the report calls draw with the pen, brush, font, colours and alignment that the CDC
 * base holds as current state. Fonts are pushed into the wx context lazily through ApplyFont, and
 * pictures are read once per path and kept for the next call. Page metrics, when given, replace
 * the wx context's own size and resolution.
 */
#include "controls/WxDC.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/log.h>
#include <wx/settings.h>

#include "layout/ColorTable.h"

wxColour ToWxColour(COLORREF color)
{
    // Red sits in the low byte: COLORREF 0x0000FF becomes red 255, green 0, blue 0.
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
    // Only a context backed by a graphics context has smoothing to switch off; its mode is put
    // back after drawing.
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

wxFont MakeWxReportFont(const CFontSpec& font)
{
    // A height of -16 or 16 asks for a font 16 pixels high; a height of 0 falls back to the point
    // size.
    wxFontInfo info = font.height != 0 ? wxFontInfo(wxSize(0, font.height < 0 ? -font.height : font.height))
                                       : wxFontInfo(font.points);
    info.FaceName(wxString::FromUTF8(font.face.c_str())).Weight(font.weight).Italic(font.italic);
    return wxFont(info);
}

int CWxDC::GetLogPixelsX() const
{
    // Page metrics win only when they give a positive resolution; 0 leaves the wx context's own
    // PPI.
    return m_page.pixelsPerInch > 0 ? m_page.pixelsPerInch : m_dc.GetPPI().x;
}

int CWxDC::GetLogPixelsY() const
{
    return m_page.pixelsPerInch > 0 ? m_page.pixelsPerInch : m_dc.GetPPI().y;
}

CSize CWxDC::GetPageSize() const
{
    // Only the width decides: a page size with a positive width is returned whole, else the wx
    // context's size.
    if (m_page.pageSize.cx > 0)
        return m_page.pageSize;
    const wxSize size = m_dc.GetSize();
    return {size.x, size.y};
}

void CWxDC::ApplyFont() const
{
    // The cache lives in mutable members so that const measuring calls can switch the font; the wx
    // font is rebuilt only when the current font differs from the one last applied.
    if (m_fontApplied && m_appliedFont == GetCurrentFont())
        return;
    m_appliedFont = GetCurrentFont();
    m_fontApplied = true;
    m_dc.SetFont(MakeWxReportFont(m_appliedFont));
}

CSize CWxDC::GetTextExtent(const CString& text) const
{
    ApplyFont();
    wxCoord width = 0;
    wxCoord height = 0;
    m_dc.GetTextExtent(wxString::FromUTF8(text.c_str()), &width, &height);
    return {width, height};
}

void CWxDC::DrawText(int x, int y, const CString& text)
{
    ApplyFont();
    const wxString wxText = wxString::FromUTF8(text.c_str());
    m_dc.SetTextForeground(ToWxColour(GetTextColor()));
    const bool opaque = GetBkMode() != BK_TRANSPARENT;
    // Only the horizontal alignment bits count; right alignment moves x left by the full width and
    // any other non-left value by half: text 100 wide centred at x 200 starts at 150.
    const int align = GetTextAlign() & TA_CENTER;
    wxSize extent;
    // The extent is measured only when the alignment or the opaque fill needs it.
    if (align != TA_LEFT || opaque)
        extent = m_dc.GetMultiLineTextExtent(wxText);
    if (align != TA_LEFT)
        x -= align == TA_RIGHT ? extent.x : extent.x / 2;
    // The background of opaque text is filled here and the text itself drawn transparently: GTK's printer context
    // loses the text's position when it fills the background itself, and draws the text at the page's corner.
    if (opaque)
    {
        const wxPen oldPen = m_dc.GetPen();
        const wxBrush oldBrush = m_dc.GetBrush();
        m_dc.SetPen(*wxTRANSPARENT_PEN);
        m_dc.SetBrush(wxBrush(m_dc.GetTextBackground()));
        m_dc.DrawRectangle(x, y, extent.x, extent.y);
        m_dc.SetPen(oldPen);
        m_dc.SetBrush(oldBrush);
    }
    // The context is left in transparent mode after every call; the opaque case has already filled
    // its rectangle.
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    m_dc.DrawText(wxText, x, y);
}

void CWxDC::DrawLine(int x1, int y1, int x2, int y2)
{
    const CPenSpec& pen = GetCurrentPen();
    // Pen widths below 1 are drawn 1 pixel wide.
    m_dc.SetPen(wxPen(ToWxColour(pen.color), pen.width < 1 ? 1 : pen.width));
    m_dc.DrawLine(x1, y1, x2, y2);
}

namespace
{
// The distance between two coordinates, which may lie further apart than an int reaches: a page script can put
// the corners of a bar at both ends of the int range.
int Extent(int from, int to)
{
    // From INT_MIN to INT_MAX the distance is 4294967295, which is clamped to INT_MAX.
    const long long extent = std::llabs(static_cast<long long>(to) - from);
    return static_cast<int>(std::min<long long>(extent, std::numeric_limits<int>::max()));
}
}  // namespace

void CWxDC::DrawFilledRect(const CRect& rect)
{
    const CPenSpec& pen = GetCurrentPen();
    m_dc.SetPen(wxPen(ToWxColour(pen.color), pen.width < 1 ? 1 : pen.width));
    m_dc.SetBrush(wxBrush(ToWxColour(GetCurrentBrush())));
    // The rectangle is normalised, so left 10 and right 4 draw from x 4 with width 6.
    m_dc.DrawRectangle(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), Extent(rect.left, rect.right),
                       Extent(rect.top, rect.bottom));
}

const wxImage& CWxDC::LoadImage(const CString& path)
{
    // m_imageLoaded tells a first call apart from a call for the cached path; a picture that
    // failed to load stays cached as invalid and is not read again until another path is asked
    // for.
    if (!m_imageLoaded || m_imagePath != path)
    {
        m_imagePath = path;
        m_imageLoaded = true;
        m_image = wxImage();
        const wxString name = wxString::FromUTF8(path.c_str());
        if (wxFileExists(name))
        {
            wxLogNull quiet;  // an unreadable picture is skipped, not announced
            m_image.LoadFile(name);
        }
    }
    return m_image;
}

CSize CWxDC::GetImageSize(const CString& path)
{
    const wxImage& image = LoadImage(path);
    // An unreadable picture reports a zero size.
    return image.IsOk() ? CSize{image.GetWidth(), image.GetHeight()} : CSize{};
}

void CWxDC::DrawImage(const CString& path, const CRect& target)
{
    const wxImage& image = LoadImage(path);
    const int width = Extent(target.left, target.right);
    const int height = Extent(target.top, target.bottom);
    // Nothing is drawn for an unreadable picture or an empty target.
    if (!image.IsOk() || width == 0 || height == 0)
        return;
    // The picture is first put on the window colour in its own pixel size, so transparent parts show that colour,
    // and then stretched onto the page.
    wxBitmap canvas(image.GetWidth(), image.GetHeight(), 24);
    wxMemoryDC source(canvas);
    source.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    source.Clear();
    source.DrawBitmap(wxBitmap(image), 0, 0, true);
    // StretchBlit scales the whole canvas onto the normalised target rectangle.
    m_dc.StretchBlit(std::min(target.left, target.right), std::min(target.top, target.bottom), width, height, &source,
                     0, 0, image.GetWidth(), image.GetHeight());
    // The canvas is taken out of the memory context before both are destroyed.
    source.SelectObject(wxNullBitmap);
}
