/*
 * Draws rounded boxes through a graphics context and a bracket-shaped frame through a plain device
 * context. RoundedRectArcs gives the four corner arcs of a box, and AddRoundedRectPath joins them
 * into one closed path. DrawRoundedPath strokes and fills that path, then strokes narrower copies
 * of it. DrawRoundedBox feeds DrawRoundedPath half-transparent colours derived from one fill
 * colour.
 */
#include "controls/Drawing.h"

#include <algorithm>
#include <memory>
#include <numbers>

#include "controls/WxDC.h"
#include "layout/ColorTable.h"

namespace
{
double Radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}
}  // namespace

std::array<CCornerArc, 4> RoundedRectArcs(double x, double y, double width, double height, double cornerSize)
{
    // The corner can be no larger than the box: a cornerSize of 30 on a box 20 wide and 40 high
    // gives d = 20, which then takes the case below.
    const double d = std::min({cornerSize, width, height});
    double size = d;
    // A corner of exactly 20 is drawn with arcs one pixel larger inside a box one pixel smaller.
    if (d == 20.0)
    {
        size = 21.0;
        width -= 1.0;
        height -= 1.0;
    }
    // Each arc is given by the top-left corner of its square, the square's size and a start angle.
    // The right and bottom squares sit one pixel further in. Only the top-left arc keeps d when
    // the case above enlarges the others.
    return {{{x, y, d, 180.0},
             {x + width - d - 1.0, y, size, 270.0},
             {x + width - d - 1.0, y + height - d - 1.0, size, 0.0},
             {x, y + height - d - 1.0, size, 90.0}}};
}

void AddRoundedRectPath(wxGraphicsContext& gc, wxGraphicsPath& path, double x, double y, double width, double height,
                        double cornerSize)
{
    // The path passed in is replaced, so a caller can reuse one path object.
    path = gc.CreatePath();
    for (const CCornerArc& arc : RoundedRectArcs(x, y, width, height, cornerSize))
    {
        // Each arc is centred in its square and sweeps 90 degrees clockwise from its start angle;
        // AddArc joins each arc to the previous one with a line.
        const double radius = arc.size / 2.0;
        path.AddArc(arc.x + radius, arc.y + radius, radius, Radians(arc.startAngle), Radians(arc.startAngle + 90.0),
                    true);
    }
    path.CloseSubpath();
}

void DrawRoundedPath(wxGraphicsContext& gc, double x, double y, double width, double height, const wxColour& pen,
                     double radius, int count, const wxGraphicsBrush& brush)
{
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(pen, 1.0)));
    wxGraphicsPath path = gc.CreatePath();
    // A radius of 4 gives corner squares of size 8.
    const double corner = 2.0 * radius;
    AddRoundedRectPath(gc, path, x, y, width, height, corner);
    gc.StrokePath(path);
    gc.SetBrush(brush);
    gc.FillPath(path);
    // The fill is drawn once. Each further pass moves in by a pixel on the left and right and
    // strokes two outlines, the second also a pixel in at top and bottom, which thickens the frame
    // inwards. DrawRoundedBox's count of 2 gives one such pass.
    for (int i = 1; i < count; ++i)
    {
        x += 1.0;
        width -= 2.0;
        AddRoundedRectPath(gc, path, x, y, width, height, corner);
        gc.StrokePath(path);
        AddRoundedRectPath(gc, path, x, y + 1.0, width, height - 2.0, corner);
        gc.StrokePath(path);
        y += 1.0;
        height -= 2.0;
    }
}

void DrawRoundedBox(wxDC* dc, int left, int top, int right, int bottom, COLORREF fill)
{
    if (!dc)
        return;
    // A wxGCDC already draws through a graphics context; any other context gets one of its own.
    std::unique_ptr<wxGraphicsContext> owned;
    wxGraphicsContext* gc = dc->GetGraphicsContext();
    if (!gc)
    {
        owned.reset(wxGraphicsContext::CreateFromUnknownDC(*dc));
        gc = owned.get();
    }
    if (!gc)
        return;
    // The outline is the fill darkened by 40 at alpha 0xC8; the fill uses alpha 0x9B, so the
    // background shows through both.
    const COLORREF outline = DarkenColor(fill, 40);
    const wxColour pen(GetRValue(outline), GetGValue(outline), GetBValue(outline), 0xC8);
    const wxGraphicsBrush brush =
        gc->CreateBrush(wxBrush(wxColour(GetRValue(fill), GetGValue(fill), GetBValue(fill), 0x9B)));
    DrawRoundedPath(*gc, left, top, right - left, bottom - top, pen, 4.0, 2, brush);
}

void DrawBracketFrame(wxDC& dc, int left, int top, int right, int bottom, COLORREF color)
{
    const wxPen oldPen = dc.GetPen();
    dc.SetPen(wxPen(ToWxColour(color), 2));
    // The pen is two pixels wide, and the top runs two pixels above top. All six points are drawn
    // as one connected polyline.
    const int t = top - 2;
    const wxPoint points[] = {{left + 4, t}, {left, bottom}, {left, t}, {right, t}, {right, bottom}, {right - 4, t}};
    dc.DrawLines(6, points);
    dc.SetPen(oldPen);
}
