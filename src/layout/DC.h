#pragma once
// CDC: the drawing calls the core makes, so layouts paint their frames and reports lay out their pages without a
// GUI toolkit. The GUI implements it over a real device context (src/controls/WxDC.h).
//
// Two families of calls share the interface. The layouts' calls take their colours and font as arguments. The
// report's calls work like a classic device context: a font, pen, brush, text colour and text alignment are
// selected into the context, each selection returning what it replaced, and the drawing calls use what is
// selected. Coordinates are device units of the context; y grows downwards.

#include <cmath>

#include "foundation/numbers/MathFunctions.h"
#include "platform/Geometry.h"
#include "platform/String.h"
#include "platform/Types.h"

// A font chosen by face name, point size and weight (400 normal, 700 bold). A non-zero height gives the size in
// device units instead of points; a negative height is the height of the characters, a positive one the height
// of the whole line cell.
struct CFontSpec
{
    CString face;
    int points = 8;
    int weight = 400;
    int height = 0;
    bool italic = false;

    friend bool operator==(const CFontSpec&, const CFontSpec&) = default;
};

// A solid pen; a width of 0 is the thinnest line the device draws.
struct CPenSpec
{
    COLORREF color = 0;
    int width = 0;

    friend bool operator==(const CPenSpec&, const CPenSpec&) = default;
};

// Mapping modes a device context may report. Report fonts are sized differently on an anisotropic printer context.
constexpr int MM_TEXT = 1;
constexpr int MM_LOMETRIC = 2;
constexpr int MM_ANISOTROPIC = 8;

// Horizontal text alignment: the reference point is the text's left edge, right edge or centre. The point is
// always the top of the text.
constexpr int TA_LEFT = 0;
constexpr int TA_RIGHT = 2;
constexpr int TA_CENTER = 6;

// Background modes: text drawn transparently leaves what is behind it visible.
constexpr int BK_TRANSPARENT = 1;
constexpr int BK_OPAQUE = 2;

// A number of a report's or a page script's arithmetic as device units, the one way such a number reaches a device
// context. Not-a-number and the infinities, which a script or a stored value can produce, count as 0: the drawing
// library cannot place anything there. Other values are cut towards zero and kept within int.
inline int DeviceUnits(double value)
{
    return std::isfinite(value) ? TruncateToInt(value) : 0;
}

class CDC
{
public:
    virtual ~CDC() = default;

    // A one-pixel outline in the pen colour around an inside filled with the brush colour; the outline
    // covers the rectangle's left and top edge and the pixels just inside its right and bottom edge.
    virtual void Rectangle(const CRect& rect, COLORREF pen, COLORREF brush) = 0;
    virtual void FillSolidRect(const CRect& rect, COLORREF color) = 0;
    // Text with its top-left corner at (x, y), drawn over whatever is there.
    virtual void TextOut(int x, int y, const CString& text, const CFontSpec& font, COLORREF color) = 0;

    // --- what the device is
    // False for a context that cannot measure text (no attribute context); fonts are then left unselected.
    virtual bool HasAttributeContext() const { return true; }
    virtual bool IsPrinting() const { return false; }
    virtual int GetMapMode() const { return MM_TEXT; }
    // Device units per logical inch, horizontally and vertically.
    virtual int GetLogPixelsX() const { return 96; }
    virtual int GetLogPixelsY() const { return 96; }
    // The printable area in device units (0 by 0 for a context that is not a page).
    virtual CSize GetPageSize() const { return {}; }

    // --- what is selected; each call returns what it replaced
    CFontSpec SelectFont(const CFontSpec& font) { return Swap(m_font, font); }
    CPenSpec SelectPen(const CPenSpec& pen) { return Swap(m_pen, pen); }
    COLORREF SelectBrush(COLORREF brush) { return Swap(m_brush, brush); }
    COLORREF SetTextColor(COLORREF color) { return Swap(m_textColor, color); }
    int SetTextAlign(int align) { return Swap(m_textAlign, align); }
    int SetBkMode(int mode) { return Swap(m_bkMode, mode); }
    const CFontSpec& GetCurrentFont() const { return m_font; }
    const CPenSpec& GetCurrentPen() const { return m_pen; }
    COLORREF GetCurrentBrush() const { return m_brush; }
    COLORREF GetTextColor() const { return m_textColor; }
    int GetTextAlign() const { return m_textAlign; }
    int GetBkMode() const { return m_bkMode; }

    // --- drawing with what is selected
    // Width and height of the text in the selected font, as one line.
    virtual CSize GetTextExtent(const CString& text) const
    {
        (void)text;
        return {};
    }
    // The text in the selected font and text colour, placed by the text alignment.
    virtual void DrawText(int x, int y, const CString& text) { (void)x, (void)y, (void)text; }
    // A line in the selected pen.
    virtual void DrawLine(int x1, int y1, int x2, int y2) { (void)x1, (void)y1, (void)x2, (void)y2; }
    // The rectangle between two corners, outlined in the selected pen and filled with the selected brush.
    virtual void DrawFilledRect(const CRect& rect) { (void)rect; }
    // The size in pixels of the picture in the file; 0 by 0 when it cannot be read.
    virtual CSize GetImageSize(const CString& path)
    {
        (void)path;
        return {};
    }
    // The picture of the file stretched into the rectangle, over the system's window colour.
    virtual void DrawImage(const CString& path, const CRect& target) { (void)path, (void)target; }

private:
    template <class T>
    static T Swap(T& member, const T& value)
    {
        T previous = member;
        member = value;
        return previous;
    }

    CFontSpec m_font{"Helvetica", 10, 400};
    CPenSpec m_pen;
    COLORREF m_brush = 0xFFFFFF;
    COLORREF m_textColor = 0;
    int m_textAlign = TA_LEFT;
    int m_bkMode = BK_OPAQUE;
};
