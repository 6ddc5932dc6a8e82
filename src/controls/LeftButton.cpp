/*
 * Paints a CLeftButton: the state background first, then the caption and the icon over it.
 */
#include "controls/LeftButton.h"

#include "controls/DrawManager.h"
#include "controls/WxConvert.h"

void CLeftButton::DrawItem(wxDC& dc, const wxRect& item)
{
    COLORREF background = 0;
    COLORREF text = 0;
    GetStateColors(background, text);
    CDrawManager draw(dc);
    const int h = item.height;
    // CRect takes exclusive edges, so 1 is added to the inclusive right and bottom; for x 0 and
    // width 100, right becomes 100.
    draw.FillColor(CRect(item.x, item.y, item.GetRight() + 1, item.GetBottom() + 1), background);
    draw.DrawTextAt(60, h / 2, CStringFromWx(GetLabel()), "Arial", 10, text, CDrawManager::TextCentreVertically);
    draw.DrawPngAt(GetImageId(), 24, h / 2, true);
}
