#include "controls/PreviewGrid.h"

#include "controls/ControlIds.h"
#include "controls/WxDC.h"
#include "foundation/NumberFormat.h"

wxIMPLEMENT_DYNAMIC_CLASS(CPreviewGrid, wxGrid);

namespace
{
// The heading painter for columns, rows and the corner alike: the grey field with its separator, then the
// grid's own label text on top.
template <typename Base>
class CPreviewHeaderRenderer : public Base
{
public:
    void DrawBorder(const wxGrid& /*grid*/, wxDC& dc, wxRect& rect) const override
    {
        CPreviewGrid::DrawHeaderRect(dc, rect);
    }
};

class CPreviewAttrProvider : public wxGridCellAttrProvider
{
public:
    const wxGridColumnHeaderRenderer& GetColumnHeaderRenderer(int /*col*/) override { return m_column; }
    const wxGridRowHeaderRenderer& GetRowHeaderRenderer(int /*row*/) override { return m_row; }
    const wxGridCornerHeaderRenderer& GetCornerRenderer() override { return m_corner; }

private:
    CPreviewHeaderRenderer<wxGridColumnHeaderRenderer> m_column;
    CPreviewHeaderRenderer<wxGridRowHeaderRenderer> m_row;
    CPreviewHeaderRenderer<wxGridCornerHeaderRenderer> m_corner;
};
}  // namespace

CPreviewGrid::CPreviewGrid() = default;

BOOL CPreviewGrid::CreateInView(CPreviewGrid& grid, wxWindow* parentView, int controlId)
{
    if (!parentView)
        return FALSE;
    if (!grid.Create(parentView, WxIdFromControlId(controlId), wxPoint(0, 0), wxSize(100, 100),
                     wxBORDER_SIMPLE | wxWANTS_CHARS, ControlIdName(controlId)))
        return FALSE;
    grid.SetTable(new wxGridStringTable(0, 0), true);
    grid.GetTable()->SetAttrProvider(new CPreviewAttrProvider);
    grid.SetLabelBackgroundColour(ToWxColour(HexToColor("D2D2D2")));
    grid.Show();
    return TRUE;
}

void CPreviewGrid::DrawHeaderRect(wxDC& dc, const wxRect& rect)
{
    const wxColour grey = ToWxColour(HexToColor("D2D2D2"));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(grey));
    dc.DrawRectangle(rect);
    // The separator is the last pixel column, filled rather than stroked so that it stays one crisp pixel wide.
    dc.SetBrush(wxBrush(ToWxColour(HexToColor("FFFFFF"))));
    dc.DrawRectangle(rect.GetRight(), rect.GetTop(), 1, rect.GetHeight());
}
