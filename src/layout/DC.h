#pragma once
// CDC: the drawing calls the layouts make when they paint their frames, so the core draws without a GUI
// toolkit. The GUI implements it over a real device context (src/controls/WxDC.h).

#include "platform/Geometry.h"
#include "platform/String.h"
#include "platform/Types.h"

// A font chosen by face name, point size and weight (400 normal, 700 bold).
struct CFontSpec
{
    CString face;
    int points = 8;
    int weight = 400;
};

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
};
