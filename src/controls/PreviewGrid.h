#pragma once
// CPreviewGrid: the spreadsheet-like grid in which the table views preview table contents. The grid draws
// itself; the program paints its column and row headings and the corner grey ("D2D2D2") with a white line at the
// right edge of each heading, so adjacent headings stay apart.

#include <wx/grid.h>

#include "platform/Types.h"

class CPreviewGrid : public wxGrid
{
    wxDECLARE_DYNAMIC_CLASS(CPreviewGrid);

public:
    CPreviewGrid();

    // Creates the grid as a visible, bordered child of the view at (0, 0, 100, 100); the layout gives it its
    // real place afterwards. FALSE when the window cannot be made.
    static BOOL CreateInView(CPreviewGrid& grid, wxWindow* parentView, int controlId);

    // Fills a heading rectangle grey and draws the white separator at its right edge.
    static void DrawHeaderRect(wxDC& dc, const wxRect& rect);
};
