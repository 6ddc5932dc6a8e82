#pragma once
// Free drawing functions of the controls: a rounded, semi-transparent box, the rounded-rectangle path it is
// made of, and an open frame drawn with a wide pen. The colour arithmetic is in layout/ColorTable.h.

#include <array>

#include <wx/dc.h>
#include <wx/graphics.h>

#include "platform/Types.h"

// One corner arc of a rounded rectangle: bounding square at (x, y) with the side size, from startAngle
// sweeping 90 degrees clockwise.
struct CCornerArc
{
    double x;
    double y;
    double size;
    double startAngle;
};

// The four corner arcs of AddRoundedRectPath, top-left first, clockwise. The corner size is cut to the
// width and the height; a corner size of exactly 20 makes the last three arcs one pixel larger.
std::array<CCornerArc, 4> RoundedRectArcs(double x, double y, double width, double height, double cornerSize);

// Replaces the path with a closed rounded rectangle of the given corner size.
void AddRoundedRectPath(wxGraphicsContext& gc, wxGraphicsPath& path, double x, double y, double width, double height,
                        double cornerSize);
// Outlines and fills a rounded rectangle, then draws count − 1 further outlines one pixel further inside
// each, which thickens the outline inwards.
void DrawRoundedPath(wxGraphicsContext& gc, double x, double y, double width, double height, const wxColour& pen,
                     double radius, int count, const wxGraphicsBrush& brush);
// A box with corners of radius 4, filled with the colour at alpha 155 and outlined twice in the colour
// darkened by 40 per cent at alpha 200. Nothing happens without a device context.
void DrawRoundedBox(wxDC* dc, int left, int top, int right, int bottom, COLORREF fill);
// An open frame with a two-pixel pen whose top edge runs two pixels above top.
void DrawBracketFrame(wxDC& dc, int left, int top, int right, int bottom, COLORREF color);
