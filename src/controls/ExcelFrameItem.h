#pragma once
// CExcelFrameItem: a grid cell drawn like a spreadsheet's row or column heading: grey, with its text centred.
// Set it as the renderer of the cells that head the preview's rows and columns.

#include <wx/grid.h>

class CExcelFrameItem : public wxGridCellStringRenderer
{
public:
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
              bool isSelected) override;
    wxGridCellRenderer* Clone() const override { return new CExcelFrameItem; }

    // Fills the rectangle grey and draws the text centred in it.
    static void DrawValue(wxDC& dc, const wxRect& rect, const wxString& value);
    // Where a text of the extent starts when centred in the rectangle.
    static wxPoint CenteredTextOrigin(const wxRect& rect, const wxSize& extent);
};
