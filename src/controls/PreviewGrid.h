#pragma once
// CPreviewGrid: the spreadsheet-like grid in which the table views preview table contents. The grid draws
// itself; the program paints its column and row headings and the corner grey ("D2D2D2") with a white line at the
// right edge of each heading, so adjacent headings stay apart.
//
// A grid made by CreateInView holds its own cells until a view shows a CPreviewContent in it; from then on it
// is a window onto that content and asks it for the cells it paints. A preview of a million rows therefore
// costs what the rows on screen cost, and showing or leaving it takes no time whatever the table's size.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <wx/grid.h>

#include "platform/String.h"
#include "platform/Types.h"

// What a preview shows: a first column of grey row numbers, then value columns under their headings, and above
// the values, when the view wants one, a row of names that the user may edit (grey in the number column). The
// values are read through a reader that holds the table's cell store (a shared pointer), so the content stays
// valid when the table reads its file again or goes away; a view shows a new content to show new data.
class CPreviewContent
{
public:
    // How a cell looks: a grey heading, a white name the user may edit, or a yellow value.
    enum class Look
    {
        Heading,
        Name,
        Value
    };
    // The text of a value column (from 0) in a value row (from 0); it must stay valid as long as the reader does.
    using CellReader = std::function<std::string_view(int column, int row)>;

    // The headings of the value columns; the number column's heading is empty.
    CPreviewContent(std::vector<CString> headings, int valueRows, CellReader reader);

    // The number shown beside the first value row; the numbers below count on from it (0 by default).
    void SetFirstNumber(int number) { m_nFirstNumber = number; }
    // Puts a row of names above the values, one per value column (missing ones are empty).
    void SetNames(std::vector<CString> names);
    bool HasNames() const { return m_bHasNames; }

    // Rows and columns as the grid counts them: the names row and the number column included.
    int GetRowCount() const { return m_nValueRows + (m_bHasNames ? 1 : 0); }
    int GetColumnCount() const { return static_cast<int>(m_headings.size()) + 1; }
    wxString GetHeading(int column) const;
    wxString GetCellText(int row, int column) const;
    Look GetLook(int row, int column) const;
    // Only names can be changed; other cells keep their text.
    void SetCellText(int row, int column, const wxString& text);

private:
    std::vector<CString> m_headings;
    std::vector<CString> m_names;
    CellReader m_reader;
    int m_nValueRows = 0;
    int m_nFirstNumber = 0;
    bool m_bHasNames = false;
};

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

    // Shows the content in place of whatever the grid showed, keeping the column widths of the columns that
    // stay and the scroll position where the rows allow; null shows no rows and no columns. The grid holds the
    // content for as long as it shows it.
    void ShowContent(std::shared_ptr<CPreviewContent> content);
    // The content shown; null when the grid holds cells of its own or shows nothing.
    const CPreviewContent* GetContent() const;
};
