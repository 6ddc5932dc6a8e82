#pragma once
// CDrawManager: the drawing calls of the owner-drawn group buttons on one device context: solid fills and
// frames, lines, texts placed by a point and PNG pictures placed by a corner or their centre.

#include <wx/dc.h>
#include <wx/image.h>

#include "platform/Geometry.h"
#include "platform/String.h"
#include "platform/Types.h"

class CDrawManager
{
public:
    // Flags of DrawTextAt.
    static constexpr int TextBold = 1;
    static constexpr int TextUnderline = 2;
    static constexpr int TextItalic = 4;
    static constexpr int TextCentreVertically = 8;
    static constexpr int TextCentreHorizontally = 16;

    explicit CDrawManager(wxDC& dc) : m_dc(dc) {}

    void FillColor(const CRect& rect, COLORREF color);
    // Fills the rectangle and frames it with a one-pixel line.
    void DrawRect(const CRect& rect, COLORREF fill, COLORREF line);
    void DrawLine(int x1, int y1, int x2, int y2, COLORREF color, int width);
    // Text with its top-left corner at (x, y), or centred on x or y as the flags ask, on a transparent
    // background.
    void DrawTextAt(int x, int y, const CString& text, const CString& face, int points, COLORREF color, int flags);
    // The PNG picture of the resource id (nothing for 0) with its top-left corner, or its centre, at (x, y).
    void DrawPngAt(int pictureId, int x, int y, bool centred);
    void DrawImageAt(const wxImage& picture, int x, int y, bool centred);

private:
    wxDC& m_dc;
};
