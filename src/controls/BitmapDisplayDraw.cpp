// Painting of the picture preview window: background, path caption, the cached picture stretched to the
// scale, and the tags.

#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "controls/BitmapDisplay.h"
#include "controls/LogFont.h"
#include "controls/WxConvert.h"

namespace
{
// Light grey that fills the whole view before anything else is drawn.
const wxColour kBackground(164, 164, 164);
const wxColour kCaptionText(0, 255, 0);
const wxColour kTagPen(0, 196, 0);
const wxColour kCurrentTagPen(0, 255, 0);
const wxColour kOtherTagPen(164, 164, 255);

// Builds a wxFont from a LOGFONT that has only height, normal weight and face filled in; the
// height passes through as given, so callers choose its sign and unit.
wxFont MakeFont(const char* face, int height)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWeight = FW_NORMAL;
    SetLogFontFace(lf, face);
    return WxFontFromLogFont(lf);
}
}  // namespace

void CBitmapDisplay::Draw(wxDC& dc, const CRect& rect)
{
    (void)rect;
    TakeClientSize();
    // Everything below is clipped to the view rectangle m_nViewWidth × m_nViewHeight, and the
    // background fills that same rectangle.
    dc.SetClippingRegion(0, 0, m_nViewWidth, m_nViewHeight);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(kBackground));
    dc.DrawRectangle(0, 0, m_nViewWidth, m_nViewHeight);

    DrawCaption(dc);

    if (m_display.IsOk() && m_nPictureWidth > 0 && m_nPictureHeight > 0)
    {
        // The cache is rebuilt when the scale crosses 1: a cache made from the reduced m_display
        // serves scales below 1, and one made from m_source serves scales above 1; at exactly 1
        // either kind is kept.
        if (m_pCache && ((m_nCacheReduced && m_dScale > 1) || (!m_nCacheReduced && m_dScale < 1)))
            m_pCache.reset();
        if (!m_pCache)
        {
            const BOOL reduced = m_dScale < 1;
            const wxImage& picture = reduced ? m_display : m_source;
            m_pCache = std::make_unique<wxBitmap>(m_nPictureWidth, m_nPictureHeight, 24);
            wxMemoryDC cacheDC(*m_pCache);
            // Areas that the picture leaves transparent show the system window colour in the
            // cache.
            cacheDC.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
            cacheDC.Clear();
            if (picture.IsOk())
                cacheDC.DrawBitmap(wxBitmap(picture), 0, 0, true);
            m_nCacheReduced = reduced;
        }
        // Example: an 800 × 600 picture at scale 0.5 with pan (-100, 0) is blitted to (-50, 0) at
        // 400 × 300. A scale so small that a side truncates to 0 skips the blit.
        const int width = static_cast<int>(m_nPictureWidth * m_dScale);
        const int height = static_cast<int>(m_nPictureHeight * m_dScale);
        if (width > 0 && height > 0)
        {
            wxMemoryDC source(*m_pCache);
            dc.StretchBlit(static_cast<int>(m_nPanX * m_dScale), static_cast<int>(m_nPanY * m_dScale), width, height,
                           &source, 0, 0, m_nPictureWidth, m_nPictureHeight);
        }
    }

    // Tags come last so they lie over the picture.
    DrawTags(dc);
    // Drops this method's pen, brush, font and clip so the DC holds none of them afterwards.
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
    dc.SetFont(wxNullFont);
    dc.DestroyClippingRegion();
}

void CBitmapDisplay::DrawCaption(wxDC& dc)
{
    dc.SetFont(MakeFont("Courier New", PointsToFontHeight(8)));
    dc.SetTextForeground(kCaptionText);
    dc.SetTextBackground(*wxBLACK);
    // The solid green-on-black text settings stay in force, so in Draw's order the tag labels
    // written by DrawTag get the same black box.
    dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
    dc.SetPen(wxPen(kTagPen));
    dc.DrawText(WxFromCString(m_strPath), 10, 10);
}

void CBitmapDisplay::DrawTags(wxDC& dc)
{
    // On the printer the mapping scales the font: its height follows the printer's resolution.
    const int height = m_bPrinting ? -(dc.GetPPI().GetHeight() * 10 / 72) : PointsToFontHeight(10);
    // Example: at 600 PPI the printer height is -(6000 / 72) = -83, which is ten points in printer
    // pixels.
    dc.SetFont(MakeFont("Verdana", height));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (m_nShowAllTags)
    {
        // Other tags are drawn first in thin blue, so this window's own tags, drawn in thicker
        // green, lie on top of them.
        dc.SetPen(wxPen(kOtherTagPen, 1));
        for (CFotoKennzeichnung* tag : m_otherTags)
            DrawTag(dc, tag);
        dc.SetPen(wxPen(kTagPen, 2));
        for (CFotoKennzeichnung* tag : m_tags)
        {
            if (tag && tag->IsRectangle())
            {
                // A light green veil over the tagged area, then the outline again.
                CRect r;
                tag->GetRect(r);
                const int left = PictureToScreenX(r.left);
                const int top = PictureToScreenY(r.top);
                // A brush with alpha 96 tints the area while the picture stays visible. The
                // transparent brush is restored afterwards so the outline drawn by DrawTag stays
                // hollow.
                dc.SetBrush(wxBrush(wxColour(240, 255, 240, 96)));
                dc.DrawRectangle(left, top, PictureToScreenX(r.right) - left, PictureToScreenY(r.bottom) - top);
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
            }
            DrawTag(dc, tag);
        }
    }
    else if (m_pCurrentTag)
    {
        // Without show-all, only the current tag is drawn, in bright green; with neither show-all
        // nor a current tag, no tag appears.
        dc.SetPen(wxPen(kCurrentTagPen, 2));
        DrawTag(dc, m_pCurrentTag);
    }
}

void CBitmapDisplay::DrawTag(wxDC& dc, CFotoKennzeichnung* tag)
{
    if (!tag)
        return;
    CRect r;
    tag->GetRect(r);
    // Tag rectangles are in picture coordinates and are mapped to the screen corner by corner.
    const int left = PictureToScreenX(r.left);
    const int top = PictureToScreenY(r.top);
    const int right = PictureToScreenX(r.right);
    const int bottom = PictureToScreenY(r.bottom);
    // A tag that is not a rectangle is drawn as the ellipse inscribed in the same box.
    if (tag->IsRectangle())
        dc.DrawRectangle(left, top, right - left, bottom - top);
    else
        dc.DrawEllipse(left, top, right - left, bottom - top);
    const wxString text = WxFromCString(tag->GetText());
    const wxSize extent = dc.GetTextExtent(text);
    // The label is centred on the box's top edge: with left 100, right 300 and a text 50 pixels
    // wide, it starts at 200 - 25 = 175.
    dc.DrawText(text, (left + right) / 2 - extent.GetWidth() / 2, top);
}
