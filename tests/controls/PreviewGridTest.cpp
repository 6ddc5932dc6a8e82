/*
 * Tests the spreadsheet-style preview grid and the heading renderer it uses for its grey cells.
 * The tests cover the static helpers that paint headings and centre text, creating the grid inside
 * a view, and showing a content object whose cells the grid reads on demand. Pixel checks draw
 * into 24-bit memory bitmaps and compare exact colours. Each test that opens a frame closes it and
 * then runs idle processing, so wx's deferred destruction of the frame and its grid happens before
 * the test returns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "controls/ExcelFrameItem.h"
#include "controls/PreviewGrid.h"
#include "foundation/numbers/NumberFormat.h"
#include "support/ScreenShot.h"
#include "tables/TextCells.h"

namespace
{
// The heading colour expected both from DrawHeaderRect and from CExcelFrameItem::DrawValue, and
// later as the background of the number column.
const wxColour kGrey(0xD2, 0xD2, 0xD2);
}  // namespace

TEST(PreviewGridTest, HeadingsAreGreyWithAWhiteLineBetweenNeighbours)
{
    wxBitmap bitmap(100, 20, 24);
    {
        wxMemoryDC dc(bitmap);
        // A black background makes any pixel the helper leaves unpainted show up, and black
        // differs from both the grey and the white it is expected to draw.
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        // Two neighbouring 50-pixel headings: the last column of each, x = 49 and x = 99, must be
        // the white dividing line, and everything else grey.
        CPreviewGrid::DrawHeaderRect(dc, wxRect(0, 0, 50, 20));
        CPreviewGrid::DrawHeaderRect(dc, wxRect(50, 0, 50, 20));
    }
    EXPECT_EQ(qvtest::PixelAt(bitmap, 0, 0), kGrey);
    EXPECT_EQ(qvtest::PixelAt(bitmap, 48, 10), kGrey);
    // White at both the top and the bottom row shows that the dividing line runs the full 20-pixel
    // height.
    EXPECT_EQ(qvtest::PixelAt(bitmap, 49, 0), *wxWHITE);
    EXPECT_EQ(qvtest::PixelAt(bitmap, 49, 19), *wxWHITE);
    EXPECT_EQ(qvtest::PixelAt(bitmap, 50, 10), kGrey);
    EXPECT_EQ(qvtest::PixelAt(bitmap, 99, 10), *wxWHITE);
}

TEST(PreviewGridTest, FrameItemCentresItsTextOnGrey)
{
    // The leftover space is split to centre the text: 100 - 8 = 92 gives 46 across and 20 - 13 = 7
    // gives 4 down. The odd leftovers fix how half pixels land: 3.5 gives 4, 15.5 gives 16 (26
    // after the offset of 10), and 4.5 gives 4 (34 after the offset of 30).
    EXPECT_EQ(CExcelFrameItem::CenteredTextOrigin(wxRect(0, 0, 100, 20), wxSize(8, 13)), wxPoint(46, 4));
    EXPECT_EQ(CExcelFrameItem::CenteredTextOrigin(wxRect(10, 30, 40, 21), wxSize(9, 12)), wxPoint(26, 34));

    wxBitmap bitmap(100, 20, 24);
    {
        wxMemoryDC dc(bitmap);
        // The background is white, so grey at the corners (2,2) and (97,17) can only come from
        // DrawValue filling the rectangle itself.
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetTextForeground(*wxBLACK);
        CExcelFrameItem::DrawValue(dc, wxRect(0, 0, 100, 20), "W");
    }
    EXPECT_EQ(qvtest::PixelAt(bitmap, 2, 2), kGrey);
    EXPECT_EQ(qvtest::PixelAt(bitmap, 97, 17), kGrey);
    // This counts pixels whose red channel is below 0x80 in the band x 40..59, y 2..17. More than
    // five such pixels means the glyph lies around the centre.
    int dark = 0;
    for (int x = 40; x < 60; ++x)
        for (int y = 2; y < 18; ++y)
            dark += qvtest::PixelAt(bitmap, x, y).Red() < 0x80 ? 1 : 0;
    EXPECT_GT(dark, 5) << "the letter is drawn in the middle";
}

TEST(PreviewGridTest, CreateInViewMakesABorderedChildAtTheStart)
{
    auto* view = new wxFrame(nullptr, wxID_ANY, "Vorschau", wxPoint(0, 0), wxSize(300, 200));
    auto* grid = new CPreviewGrid;
    // The numeric id becomes the window name "1009". The grid starts at the origin with a size of
    // 100 x 100 whatever the size of its view.
    ASSERT_TRUE(CPreviewGrid::CreateInView(*grid, view, 1009));
    EXPECT_EQ(grid->GetParent(), view);
    EXPECT_EQ(grid->GetName(), "1009");
    EXPECT_EQ(grid->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(grid->GetSize(), wxSize(100, 100));
    EXPECT_TRUE(grid->IsShown());
    grid->AppendCols(2);
    grid->AppendRows(1);
    grid->SetCellValue(0, 0, "A");
    // The renderer is handed to the grid, and the grid draws the cell with it during the Refresh
    // and Update below.
    grid->SetCellRenderer(0, 0, new CExcelFrameItem);
    view->Show();
    grid->Refresh();
    grid->Update();
    // Close(true) only schedules deletion of the frame. ProcessIdle carries it out, together with
    // the deletion of the child grid.
    view->Close(true);
    wxTheApp->ProcessIdle();
}

namespace
{
// A store of rows "r<row>c<column>" and the content that shows it under the headings given.
std::shared_ptr<CPreviewContent> NumberedContent(int rows, std::vector<CString> headings)
{
    // The lambda below captures this shared pointer, so the store lives as long as the content's
    // cell callback and not just for this function.
    auto cells = std::make_shared<CTextCells>();
    const int columns = static_cast<int>(headings.size());
    for (int row = 0; row < rows; ++row)
    {
        std::vector<std::string> values;
        for (int column = 0; column < columns; ++column)
            values.push_back("r" + std::to_string(row) + "c" + std::to_string(column));
        cells->AppendRow(values);
    }
    // The callback receives (column, row) in store coordinates. The store knows nothing of the
    // names row or the number column.
    return std::make_shared<CPreviewContent>(std::move(headings), rows,
                                             [cells](int column, int row) { return cells->Cell(column, row); });
}

// GetCellRenderer hands back a reference-counted renderer, and the DecRef balances it once the
// dynamic type has been checked.
bool IsHeadingCell(wxGrid& grid, int row, int column)
{
    wxGridCellRenderer* renderer = grid.GetCellRenderer(row, column);
    const bool heading = dynamic_cast<CExcelFrameItem*>(renderer) != nullptr;
    renderer->DecRef();
    return heading;
}

// The background expected for value cells.
const wxColour kYellow(0xFF, 0xFF, 0xD4);
}  // namespace

TEST(PreviewGridTest, TheGridAsksTheContentForEveryCellItShows)
{
    auto* view = new wxFrame(nullptr, wxID_ANY, "Vorschau", wxPoint(0, 0), wxSize(500, 300));
    auto* grid = new CPreviewGrid;
    ASSERT_TRUE(CPreviewGrid::CreateInView(*grid, view, 1010));
    grid->SetSize(480, 280);
    view->Show();

    // With 50,000 rows the test also checks the very last row and scrolls to it, which exercises
    // reads far from the start of the store.
    const int rows = 50000;
    std::shared_ptr<CPreviewContent> content = NumberedContent(rows, {"A", "B"});
    // Setting names adds a names row at grid row 0, and with first number 1 the value rows are
    // numbered 1, 2 and so on.
    content->SetFirstNumber(1);
    content->SetNames({"Nr"});
    grid->ShowContent(content);
    ASSERT_EQ(grid->GetContent(), content.get());
    // The test drops its own pointer. Every read below still works, so the grid keeps the content
    // alive by itself.
    content.reset();
    // 50,001 rows are the names row plus one row per store row. Three columns are the number
    // column plus the two headings.
    ASSERT_EQ(grid->GetNumberRows(), rows + 1);
    ASSERT_EQ(grid->GetNumberCols(), 3);
    EXPECT_EQ(grid->GetColLabelValue(0), "");
    EXPECT_EQ(grid->GetColLabelValue(1), "A");
    EXPECT_EQ(grid->GetColLabelValue(2), "B");
    // The names row: a grey corner cell, then the names, white and editable; a missing name is empty.
    EXPECT_EQ(grid->GetCellValue(0, 0), "");
    EXPECT_EQ(grid->GetCellValue(0, 1), "Nr");
    EXPECT_EQ(grid->GetCellValue(0, 2), "");
    EXPECT_EQ(grid->GetCellBackgroundColour(0, 1), *wxWHITE);
    EXPECT_FALSE(grid->IsReadOnly(0, 1));
    EXPECT_TRUE(IsHeadingCell(*grid, 0, 0));
    // The values, numbered from the first number on, yellow and read-only, up to the last row of the store.
    EXPECT_EQ(grid->GetCellValue(1, 0), "1");
    EXPECT_EQ(grid->GetCellValue(1, 1), "r0c0");
    // Grid row 50,000 is store row 49,999, numbered 50,000 through IntStr with 0 decimals.
    EXPECT_EQ(grid->GetCellValue(rows, 0), wxString(IntStr(rows, 0).GetString()));
    EXPECT_EQ(grid->GetCellValue(rows, 2), wxString::Format("r%dc1", rows - 1));
    EXPECT_EQ(grid->GetCellBackgroundColour(rows, 0), kGrey);
    EXPECT_EQ(grid->GetCellBackgroundColour(rows, 2), kYellow);
    EXPECT_TRUE(grid->IsReadOnly(rows, 2));
    EXPECT_TRUE(IsHeadingCell(*grid, rows, 0));
    EXPECT_FALSE(IsHeadingCell(*grid, rows, 1));
    // A typed name goes into the content; values stay as the store has them.
    grid->SetCellValue(0, 2, wxString::FromUTF8("Straße"));
    grid->SetCellValue(3, 1, "anders");
    EXPECT_EQ(grid->GetCellValue(0, 2).utf8_string(), "Straße");
    EXPECT_EQ(grid->GetCellValue(3, 1), "r2c0");
    grid->MakeCellVisible(rows, 2);
    grid->Update();

    // A narrower content without names takes the place of the wider one; the first row now holds values.
    grid->ShowContent(NumberedContent(2, {"X"}));
    ASSERT_EQ(grid->GetNumberRows(), 2);
    ASSERT_EQ(grid->GetNumberCols(), 2);
    EXPECT_EQ(grid->GetColLabelValue(1), "X");
    EXPECT_EQ(grid->GetCellValue(0, 0), "0");
    EXPECT_EQ(grid->GetCellValue(1, 1), "r1c0");
    EXPECT_EQ(grid->GetCellBackgroundColour(0, 1), kYellow);
    EXPECT_TRUE(grid->IsReadOnly(0, 1));
    grid->Refresh();
    grid->Update();

    // Showing no content empties the grid to zero rows and zero columns.
    grid->ShowContent(nullptr);
    EXPECT_EQ(grid->GetNumberRows(), 0);
    EXPECT_EQ(grid->GetNumberCols(), 0);
    grid->Update();
    view->Close(true);
    wxTheApp->ProcessIdle();
}
