/*
 * Turns point sizes and hundredths of a millimetre into device units of a drawing context, builds
 * report font specs from them, and ties a font selection to a scope.
 */
#include "report/ReportFont.h"

#include <cmath>
#include <cstdint>

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return 0;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t half = (c < 0 ? -c : c) / 2;
    const bool negative = (product < 0) != (c < 0);
    // Rounds by adding half the divisor's magnitude before dividing magnitudes, then puts the sign
    // back: MulDiv(10, 96, 72) is (960 + 36) / 72 = 13, MulDiv(-3, 1, 2) is -2.
    const std::int64_t magnitude = ((product < 0 ? -product : product) + half) / (c < 0 ? -c : c);
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int ReportFontHeight(const CDC& dc, int points)
{
    if (!dc.HasAttributeContext())
        return 0;
    if (dc.IsPrinting())
    {
        if (dc.GetMapMode() == MM_ANISOTROPIC)
            return points * -96 / 72;
        // Integer division truncates: 10 points at 600 pixels per inch give 6000 / -72 = -83.
        return dc.GetLogPixelsY() * points / -72;
    }
    return -MulDiv(points, dc.GetLogPixelsY(), 72);
}

CFontSpec MakeReportFont(const CDC& dc, const CString& face, int points, int weight, bool italic)
{
    CFontSpec font;
    font.face = face;
    font.points = points;
    font.weight = weight;
    font.height = ReportFontHeight(dc, points);
    font.italic = italic;
    return font;
}

namespace
{
int HimetricToDevice(double himetric, int pixelsPerInch)
{
    // 2540 hundredths of a millimetre make one inch: 1000 at 96 pixels per inch give round(37.8) =
    // 38.
    return DeviceUnits(std::round(himetric * pixelsPerInch / 2540.0));
}
}  // namespace

int HimetricToDeviceX(const CDC& dc, double himetric)
{
    return HimetricToDevice(himetric, dc.GetLogPixelsX());
}

int HimetricToDeviceY(const CDC& dc, double himetric)
{
    return HimetricToDevice(himetric, dc.GetLogPixelsY());
}

CScopedReportFont::CScopedReportFont(CDC& dc, const CFontSpec& font) : m_dc(dc)
{
    if (dc.HasAttributeContext())
    {
        m_previous = dc.SelectFont(font);
        // Recorded so the destructor selects the previous font back only when this constructor
        // replaced it.
        m_selected = true;
    }
}

CScopedReportFont::~CScopedReportFont()
{
    if (m_selected)
        m_dc.SelectFont(m_previous);
}
