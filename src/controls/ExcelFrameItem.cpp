/*
 * A grid renderer that fills each cell grey and centres its text, ignoring selection. The font and
 * text colour come from the cell's attributes.
 */
#include "controls/ExcelFrameItem.h"

#include "controls/WxDC.h"
#include "foundation/numbers/NumberFormat.h"

void CExcelFrameItem::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
                           bool /*isSelected*/)
{
    dc.SetFont(attr.GetFont());
    dc.SetTextForeground(attr.GetTextColour());
    DrawValue(dc, rect, grid.GetCellValue(row, col));
}

wxPoint CExcelFrameItem::CenteredTextOrigin(const wxRect& rect, const wxSize& extent)
{
    // The right and bottom edges lie just outside the rectangle, as the centring has always counted them.
    const int right = rect.GetRight() + 1;
    const int bottom = rect.GetBottom() + 1;
    // For example, left 0 and width 10 give right 10; a text 4 wide then starts at 5 − 2 = 3.
    return wxPoint((rect.GetLeft() + right) / 2 - extent.GetWidth() / 2,
                   (rect.GetTop() + bottom) / 2 - extent.GetHeight() / 2);
}

void CExcelFrameItem::DrawValue(wxDC& dc, const wxRect& rect, const wxString& value)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(HexToColor("D2D2D2"))));
    dc.DrawRectangle(rect);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(value, CenteredTextOrigin(rect, dc.GetTextExtent(value)));
}
