/*
 * Shows a CPreviewContent in a wxGrid. CreateInView starts the grid with an empty string table
 * that already paints grey headings. ShowContent swaps in a CPreviewTable, which answers every
 * count, text and attribute question from the shared content, and tells the grid how many rows and
 * columns came or went. The content has a row-number column 0, an optional editable names row 0
 * and value cells read through a reader callable, and only names can be written back. Attributes
 * are three shared objects, one per look, with their references counted by hand.
 */
#include "controls/PreviewGrid.h"

#include <utility>

#include "controls/ControlIds.h"
#include "controls/ExcelFrameItem.h"
#include "controls/WxConvert.h"
#include "controls/WxDC.h"
#include "foundation/numbers/NumberFormat.h"

wxIMPLEMENT_DYNAMIC_CLASS(CPreviewGrid, wxGrid);

namespace
{
// Serves both as a colour and as the marker that NewLookAttr compares against to choose the
// heading renderer.
constexpr const char* kGrey = "D2D2D2";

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

// One renderer of each kind serves every row and column. It is installed both on the initial
// string table and on each CPreviewTable.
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

// The new attribute carries one reference owned by the caller; CPreviewTable releases its three in
// the destructor.
wxGridCellAttr* NewLookAttr(const char* colorHex, bool readOnly)
{
    auto* attr = new wxGridCellAttr;
    attr->SetBackgroundColour(ToWxColour(HexToColor(colorHex)));
    attr->SetReadOnly(readOnly);
    // Only the headings are painted like a spreadsheet's headings; the others show their own background.
    if (CString(colorHex) == kGrey)
        attr->SetRenderer(new CExcelFrameItem);
    return attr;
}

// The grid's table once it shows a content: every question about a cell goes to the content, and each look has
// one attribute shared by all its cells, so no cell costs anything of its own.
class CPreviewTable : public wxGridTableBase
{
public:
    // Headings and values are read-only and only names are editable, matching SetCellText, which
    // stores only names.
    CPreviewTable()
        : m_heading(NewLookAttr(kGrey, true)),
          m_name(NewLookAttr("FFFFFF", false)),
          m_value(NewLookAttr("FFFFD4", true))
    {
        SetAttrProvider(new CPreviewAttrProvider);
    }
    ~CPreviewTable() override
    {
        m_heading->DecRef();
        m_name->DecRef();
        m_value->DecRef();
    }
    CPreviewTable(const CPreviewTable&) = delete;
    CPreviewTable& operator=(const CPreviewTable&) = delete;

    const std::shared_ptr<CPreviewContent>& GetContent() const { return m_content; }
    void SetContent(std::shared_ptr<CPreviewContent> content) { m_content = std::move(content); }

    int GetNumberRows() override { return m_content ? m_content->GetRowCount() : 0; }
    int GetNumberCols() override { return m_content ? m_content->GetColumnCount() : 0; }
    wxString GetValue(int row, int col) override { return m_content ? m_content->GetCellText(row, col) : wxString(); }
    void SetValue(int row, int col, const wxString& value) override
    {
        if (m_content)
            m_content->SetCellText(row, col, value);
    }
    wxString GetColLabelValue(int col) override { return m_content ? m_content->GetHeading(col) : wxString(); }

    // Row and column attribute kinds get null, so only per-cell attributes exist. The grid
    // releases what it receives, hence the IncRef, which keeps the table's own reference alive.
    wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind) override
    {
        if (!m_content || (kind != wxGridCellAttr::Any && kind != wxGridCellAttr::Cell))
            return nullptr;
        // Value is the default; the switch replaces it only for the other two looks.
        wxGridCellAttr* attr = m_value;
        switch (m_content->GetLook(row, col))
        {
            case CPreviewContent::Look::Heading:
                attr = m_heading;
                break;
            case CPreviewContent::Look::Name:
                attr = m_name;
                break;
            case CPreviewContent::Look::Value:
                break;
        }
        attr->IncRef();
        return attr;
    }

private:
    std::shared_ptr<CPreviewContent> m_content;
    wxGridCellAttr* m_heading;
    wxGridCellAttr* m_name;
    wxGridCellAttr* m_value;
};

// Tells the grid that the table's rows or columns grew or shrank from `before` to `after`.
void NotifyCountChange(wxGrid& grid, wxGridTableBase* table, int before, int after, wxGridTableRequest appended,
                       wxGridTableRequest deleted)
{
    // Example: 10 rows before and 7 after sends a deletion of 3 rows at position 7. From 7 to 10
    // it appends 3, and equal counts send nothing.
    if (after > before)
    {
        wxGridTableMessage message(table, appended, after - before);
        grid.ProcessTableMessage(message);
    }
    else if (after < before)
    {
        wxGridTableMessage message(table, deleted, after, before - after);
        grid.ProcessTableMessage(message);
    }
}
}  // namespace

// --- CPreviewContent ------------------------------------------------------------------------------------

CPreviewContent::CPreviewContent(std::vector<CString> headings, int valueRows, CellReader reader)
    : m_headings(std::move(headings)), m_reader(std::move(reader)), m_nValueRows(valueRows > 0 ? valueRows : 0)
{
}

// Padded or cut to the number of headings, so m_names[column - 1] stays in range; 3 headings and 5
// names keep the first 3.
void CPreviewContent::SetNames(std::vector<CString> names)
{
    m_names = std::move(names);
    m_names.resize(m_headings.size());
    m_bHasNames = true;
}

wxString CPreviewContent::GetHeading(int column) const
{
    // Column 0 is the row-number column, so heading k is m_headings[k - 1], and column 0 or a
    // column past the headings gives an empty label.
    if (column < 1 || column > static_cast<int>(m_headings.size()))
        return wxString();
    return WxFromCString(m_headings[column - 1]);
}

CPreviewContent::Look CPreviewContent::GetLook(int row, int column) const
{
    // Column 0 is a heading even in the names row.
    if (column == 0)
        return Look::Heading;
    return m_bHasNames && row == 0 ? Look::Name : Look::Value;
}

wxString CPreviewContent::GetCellText(int row, int column) const
{
    if (row < 0 || row >= GetRowCount() || column < 0 || column >= GetColumnCount())
        return wxString();
    // With names, grid row 0 is the names row and the others shift down by one. Example: grid row
    // 3, column 0 shows m_nFirstNumber + 2.
    if (m_bHasNames)
    {
        if (row == 0)
            return column == 0 ? wxString() : WxFromCString(m_names[column - 1]);
        --row;
    }
    if (column == 0)
        return WxFromCString(IntStr(m_nFirstNumber + row, 0));
    if (!m_reader)
        return wxString();
    // The reader gets the zero-based column and value row. Its view must stay valid until FromUTF8
    // has copied it.
    const std::string_view text = m_reader(column - 1, row);
    return wxString::FromUTF8(text.data(), text.size());
}

void CPreviewContent::SetCellText(int row, int column, const wxString& text)
{
    // Any write other than a name is dropped.
    if (m_bHasNames && row == 0 && column >= 1 && column < GetColumnCount())
        m_names[column - 1] = CStringFromWx(text);
}

// --- CPreviewGrid ---------------------------------------------------------------------------------------

CPreviewGrid::CPreviewGrid() = default;

BOOL CPreviewGrid::CreateInView(CPreviewGrid& grid, wxWindow* parentView, int controlId)
{
    if (!parentView)
        return FALSE;
    if (!grid.Create(parentView, WxIdFromControlId(controlId), wxPoint(0, 0), wxSize(100, 100),
                     wxBORDER_SIMPLE | wxWANTS_CHARS, ControlIdName(controlId)))
        return FALSE;
    // The grid owns this empty table, and the provider paints headings grey before any content
    // arrives.
    grid.SetTable(new wxGridStringTable(0, 0), true);
    grid.GetTable()->SetAttrProvider(new CPreviewAttrProvider);
    grid.SetLabelBackgroundColour(ToWxColour(HexToColor(kGrey)));
    grid.Show();
    return TRUE;
}

void CPreviewGrid::DrawHeaderRect(wxDC& dc, const wxRect& rect)
{
    const wxColour grey = ToWxColour(HexToColor(kGrey));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(grey));
    dc.DrawRectangle(rect);
    // The separator is the last pixel column, filled rather than stroked so that it stays one crisp pixel wide.
    dc.SetBrush(wxBrush(ToWxColour(HexToColor("FFFFFF"))));
    // Example: a rect at x 10 that is 50 wide is grey from 10 to 59, with the separator at x 59.
    dc.DrawRectangle(rect.GetRight(), rect.GetTop(), 1, rect.GetHeight());
}

void CPreviewGrid::ShowContent(std::shared_ptr<CPreviewContent> content)
{
    // An open editor belongs to a cell of the content that goes; what it holds is stored there first.
    if (IsCellEditControlEnabled())
        DisableCellEditControl();
    // The first call finds the initial string table and replaces it. The grid takes ownership, and
    // the new table counts 0 until the content is set.
    auto* table = dynamic_cast<CPreviewTable*>(GetTable());
    if (!table)
    {
        table = new CPreviewTable;
        SetTable(table, true);
    }
    // Taken before SetContent, because afterwards the table already answers with the new counts
    // and the difference would be lost.
    const int rowsBefore = GetNumberRows();
    const int columnsBefore = GetNumberCols();
    table->SetContent(std::move(content));
    // Holds back repaints while rows and columns change; ForceRefresh then repaints the whole grid
    // once.
    BeginBatch();
    NotifyCountChange(*this, table, rowsBefore, table->GetNumberRows(), wxGRIDTABLE_NOTIFY_ROWS_APPENDED,
                      wxGRIDTABLE_NOTIFY_ROWS_DELETED);
    NotifyCountChange(*this, table, columnsBefore, table->GetNumberCols(), wxGRIDTABLE_NOTIFY_COLS_APPENDED,
                      wxGRIDTABLE_NOTIFY_COLS_DELETED);
    // The one cached attribute may belong to a cell whose look changed with the content.
    ClearAttrCache();
    EndBatch();
    ForceRefresh();
}

// Null until ShowContent has installed a CPreviewTable; valid only while that table still holds
// the content.
const CPreviewContent* CPreviewGrid::GetContent() const
{
    const auto* table = dynamic_cast<const CPreviewTable*>(GetTable());
    return table ? table->GetContent().get() : nullptr;
}
