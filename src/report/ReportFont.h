#pragma once
// The sizes every part of a report shares: fonts given in points get their height in device units by one rule,
// positions given in centimetres become device units, and a font selected for a drawing is always put back.

#include "layout/DC.h"
#include "platform/String.h"

// a * b / c rounded to the nearest integer, halves away from zero, computed without overflow; 0 when c is 0.
int MulDiv(int a, int b, int c);

// The logical height of a font of the given points on the context: 0 without an attribute context; while
// printing in the anisotropic mapping mode points * -96 / 72; while printing otherwise the vertical pixels per
// inch * points / -72; on a screen -MulDiv(points, pixels per inch, 72).
int ReportFontHeight(const CDC& dc, int points);

// A report font: the face, the height by the rule above, the weight, italic as asked, never underlined.
CFontSpec MakeReportFont(const CDC& dc, const CString& face, int points, int weight, bool italic = false);

// Hundredths of a millimetre as device units of the context, horizontally and vertically.
int HimetricToDeviceX(const CDC& dc, double himetric);
int HimetricToDeviceY(const CDC& dc, double himetric);

// Selects a font for the lifetime of the object when the context has an attribute context, and selects the
// previous font back however the scope is left.
class CScopedReportFont
{
public:
    CScopedReportFont(CDC& dc, const CFontSpec& font);
    ~CScopedReportFont();
    CScopedReportFont(const CScopedReportFont&) = delete;
    CScopedReportFont& operator=(const CScopedReportFont&) = delete;

private:
    CDC& m_dc;
    bool m_selected = false;
    CFontSpec m_previous;
};
