/*
 * Places and draws the logo for an origin and a scale u. ComputeLogoLayout works out the bars, the
 * gold quadrilaterals and the text anchors; DrawLogo draws from that layout, then the curve
 * sampled from LogoCurve, then the text, and puts back the pen, brush and font it found. Lengths
 * go through Trunc, so the layout and the drawing land on the same pixels.
 */
#include "controls/Logo.h"

#include <cmath>
#include <vector>

#include "controls/WxDC.h"
#include "layout/ColorTable.h"

namespace
{
double Sinc(double t)
{
    // The limit of sin(t)/t at zero, which the division cannot give.
    return t == 0.0 ? 1.0 : std::sin(t) / t;
}

int Trunc(double value)
{
    // Cuts toward zero rather than rounding, the same way in the layout and in the drawing.
    return static_cast<int>(value);
}

wxString FromUtf8(const CString& text)
{
    return wxString::FromUTF8(text.c_str());
}

// Draws text so that its right end and its baseline meet the point.
void DrawBaselineRight(wxDC& dc, const wxString& text, int right, int baseline)
{
    wxCoord width = 0;
    wxCoord height = 0;
    wxCoord descent = 0;
    dc.GetTextExtent(text, &width, &height, &descent);
    // DrawText places the top edge, so the top sits one ascent (height less descent) above the
    // baseline.
    dc.DrawText(text, right - width, baseline - (height - descent));
}

void DrawCurve(wxDC& dc, int x0, int y0, double u, const wxPen& pen)
{
    std::vector<wxPoint> points;
    // Steps of 0.5 from -130u to 130u around x = 220u; at u = 1 that is 521 points.
    for (double v = -130.0 * u; v <= 130.0 * u; v += 0.5)
        points.emplace_back(x0 + Trunc(220.0 * u + v), y0 + Trunc(LogoCurve(v, u)));
    dc.SetPen(pen);
    // At u = 0 the loop yields only the point at v = 0, and DrawLines needs at least two.
    if (points.size() > 1)
        dc.DrawLines(static_cast<int>(points.size()), points.data());
}
}  // namespace

double LogoCurve(double v, double scale)
{
    return 150.0 * scale - 50.0 * scale * Sinc(v / (5.0 * scale));
}

CLogoLayout ComputeLogoLayout(int x0, int y0, double u)
{
    CLogoLayout layout;
    for (int k = -2; k <= 1; ++k)
    {
        // At u = 1 the bars start at x0 plus 202, 212, 222 and 232, each 6 wide.
        const double xk = 220.0 * u + 10.0 * u * k + 5.0 * u - 3.0 * u;
        const int left = x0 + Trunc(xk);
        const int top = y0 + Trunc(20.0 * u);
        // At k = 0 and u = 1, 50 × sinc(1) ≈ 42.07 truncates to 42, so the bar is 108 high.
        const int height = Trunc(150.0 * u - Trunc(50.0 * u * Sinc(2.0 * k + 1.0)));
        layout.bars[k + 2] = CRect(left, top, left + Trunc(6.0 * u), top + height);
        layout.columns[k + 2] = {
            CPoint{left, y0 + Trunc(150.0 * u - Trunc(50.0 * u * Sinc(2.0 * k + 0.4)))},
            CPoint{x0 + Trunc(xk + 6.0 * u), y0 + Trunc(150.0 * u - Trunc(50.0 * u * Sinc(2.0 * k + 1.6)))},
            CPoint{Trunc(x0 + xk + 6.0 * u), y0 + Trunc(220.0 * u)}, CPoint{left, y0 + Trunc(220.0 * u)}};
    }
    // At u = 1 this is trunc(202) − 15 = 187, 15u left of the first bar.
    layout.makerRight = x0 + Trunc(Trunc(220.0 * u - 20.0 * u + 5.0 * u - 3.0 * u) - 15.0 * u);
    layout.makerBaseline = y0 + Trunc(220.0 * u);
    layout.textLeft = x0 + Trunc(Trunc(220.0 * u + 10.0 * u + 5.0 * u - 3.0 * u) + 15.0 * u);
    return layout;
}

void DrawLogo(wxDC& dc, const CString& name, const CString& textA, const CString& textB, BOOL wave, int x0, int y0,
              double u)
{
    const CLogoLayout layout = ComputeLogoLayout(x0, y0, u);
    const wxPen oldPen = dc.GetPen();
    const wxBrush oldBrush = dc.GetBrush();
    const wxFont oldFont = dc.GetFont();

    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    for (const CRect& bar : layout.bars)
        dc.DrawRectangle(bar.left, bar.top, bar.Width(), bar.Height());

    dc.SetBrush(wxBrush(wxColour(240, 200, 0)));
    for (const auto& column : layout.columns)
    {
        wxPoint points[4];
        for (int i = 0; i < 4; ++i)
            points[i] = wxPoint(column[i].x, column[i].y);
        dc.DrawPolygon(4, points);
    }

    const int penWidth = Trunc(5.0 * u);
    if (wave)
    {
        DrawCurve(dc, x0, y0, u, wxPen(*wxWHITE, penWidth + 3));
        DrawCurve(dc, x0, y0, u, wxPen(wxColour(255, 106, 136), penWidth + 1));
    }
    DrawCurve(dc, x0, y0, u, wxPen(wxColour(208, 0, 40), penWidth));

    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    int makerAscent = 0;
    const wxFont makerFont(
        wxFontInfo(wxSize(Trunc(33.0 * u), Trunc(70.0 * u))).FaceName("Verdana").Weight(wxFONTWEIGHT_HEAVY));
    if (makerFont.IsOk())
    {
        dc.SetFont(makerFont);
        DrawBaselineRight(dc, "Kesto", layout.makerRight, layout.makerBaseline);
        const wxFontMetrics metrics = dc.GetFontMetrics();
        // Falls back to the text's height when the font reports no ascent.
        makerAscent = metrics.ascent > 0 ? metrics.ascent : dc.GetTextExtent("Kesto").GetHeight();
    }

    const wxFont textFont(
        wxFontInfo(wxSize(Trunc(9.0 * u), Trunc(21.0 * u))).FaceName("Verdana").Weight(wxFONTWEIGHT_EXTRABOLD));
    if (textFont.IsOk())
    {
        dc.SetFont(textFont);
        const wxFontMetrics metrics = dc.GetFontMetrics();
        const int below = metrics.height > 0 ? metrics.height - metrics.ascent : 0;
        // The name's top lies 18u plus the small font's descent below the top of "Kesto".
        const int nameTop = layout.makerBaseline + below + Trunc(18.0 * u) - makerAscent;
        dc.DrawText(FromUtf8(name), layout.textLeft, nameTop);
        const wxString second = FromUtf8(textA) + "  " + FromUtf8(textB);
        dc.DrawText(second, layout.textLeft, layout.makerBaseline - metrics.ascent);
    }

    dc.SetFont(oldFont);
    dc.SetPen(oldPen);
    dc.SetBrush(oldBrush);
}
