#pragma once
// The maker's logo with the product name and a line of version text: four black bars and four gold columns
// shaped by a sinc curve, the curve itself, the maker's name "Kesto" in large heavy letters and two lines
// of text beside it. The main window paints it as the background of its document area.

#include <array>

#include <wx/dc.h>

#include "platform/Geometry.h"
#include "platform/String.h"

// Where the logo's pieces go for an origin and a scale; every length is scaled and truncated where the
// drawing truncates it.
struct CLogoLayout
{
    std::array<CRect, 4> bars;
    std::array<std::array<CPoint, 4>, 4> columns;
    int makerRight = 0;     // right end of "Kesto"
    int makerBaseline = 0;  // its baseline, also that of the second text line
    int textLeft = 0;       // left edge of both text lines
};

CLogoLayout ComputeLogoLayout(int x0, int y0, double scale);

// The curve's height at v: 150u − 50u × sin(v ÷ 5u) ÷ (v ÷ 5u), with 100u at v = 0.
double LogoCurve(double v, double scale);

// Draws the logo at (x0, y0); the name goes in the first text line, textA and textB, two blanks apart, in
// the second. With the wave flag the curve gets a white and a pink halo.
void DrawLogo(wxDC& dc, const CString& name, const CString& textA, const CString& textB, BOOL wave, int x0, int y0,
              double scale);
