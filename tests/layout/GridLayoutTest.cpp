/*
 * Exercises CGridLayout and CStackedLayout on FakeWnd controls. A grid is filled cell by cell with
 * AddItem, and NextRow starts the next row; PutItem puts an item at a given column and row.
 * Arrange then sets column widths and row heights and moves every control. The size queries add up
 * rows, columns and margins. The stacked tests put pages inside a frame item with insets, and
 * check how the page list is kept and changed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "layout/FakeWnd.h"
#include "layout/GridLayout.h"
#include "layout/LayoutLayout.h"
#include "layout/LayoutWnd.h"
#include "layout/StackedLayout.h"
#include "layout/VerticalLayout.h"

using qvtest::FakeWnd;

namespace
{
// Rows of a fixed label (140 × 20) and a growing edit (140 … 9999 × 20).
struct FormGrid
{
    FakeWnd view;
    // One label and one edit per row, for up to three rows; AddRow indexes them by row.
    std::vector<FakeWnd> labels = std::vector<FakeWnd>(3);
    std::vector<FakeWnd> edits = std::vector<FakeWnd>(3);
    CGridLayout grid;

    void AddRow(int row, bool withLabel = true)
    {
        // CLayoutWnd takes the window, then min width, max width, min height, max height, kind and
        // the two aspect numbers.
        if (withLabel)
            grid.AddItem(new CLayoutWnd(&labels[row], 140, 140, 20, 20, 0, 1, 1));
        grid.AddItem(new CLayoutWnd(&edits[row], 140, 9999, 20, 20, 0, 1, 1));
        // Without a label, the edit takes column 0 of its row and spans the empty column 1 to its
        // right.
        grid.NextRow();
    }
};
}  // namespace

TEST(GridLayoutTest, FillingByRowsLeavesShortRowsEmptyAtTheEnd)
{
    FakeWnd a, b, c;
    CGridLayout grid;
    auto* itemA = new CLayoutWnd(&a, 0, 1, 0, 1);
    auto* itemB = new CLayoutWnd(&b, 0, 1, 0, 1);
    auto* itemC = new CLayoutWnd(&c, 0, 1, 0, 1);
    grid.AddItem(itemA);
    grid.AddItem(itemB);
    grid.NextRow();
    grid.AddItem(itemC);
    EXPECT_EQ(grid.GetColumnCount(), 2);
    EXPECT_EQ(grid.GetRowCount(), 2);
    // GetItem takes the column first and then the row; cells past the end of a short row, and
    // indices beyond the grid, give nullptr.
    EXPECT_EQ(grid.GetItem(0, 0), itemA);
    EXPECT_EQ(grid.GetItem(1, 0), itemB);
    EXPECT_EQ(grid.GetItem(0, 1), itemC);
    EXPECT_EQ(grid.GetItem(1, 1), nullptr);
    EXPECT_EQ(grid.GetItem(5, 0), nullptr);
    EXPECT_EQ(grid.GetItem(0, 5), nullptr);

    // c spans the empty cell to its right.
    FakeWnd view;
    // Each column is capped at the max width 1 of its items, so the two columns add up to 2 even
    // in a 100-wide view.
    grid.Arrange(&view, 0, 0, 100, 100);
    EXPECT_EQ(c.rect.right - c.rect.left, 1);  // cut to its own maximum
    EXPECT_EQ(grid.GetColumnWidth(0) + grid.GetColumnWidth(1), 2);

    // PutItem grows the grid with empty columns and cells.
    FakeWnd d;
    auto* itemD = new CLayoutWnd(&d, 0, 1, 0, 1);
    // Putting an item at column 3, row 4 grows the grid to 4 columns and 5 rows, filling the rest
    // with empty cells.
    grid.PutItem(3, 4, itemD);
    EXPECT_EQ(grid.GetColumnCount(), 4);
    EXPECT_EQ(grid.GetRowCount(), 5);
    EXPECT_EQ(grid.GetItem(3, 4), itemD);
    EXPECT_EQ(grid.GetItem(2, 4), nullptr);
}

TEST(GridLayoutTest, LabelAndEditRows)
{
    FormGrid f;
    f.AddRow(0);
    f.AddRow(1);
    // The fixed label column keeps 140, and the growing edit column takes the remaining 400 − 140
    // = 260.
    f.grid.Arrange(&f.view, 0, 0, 400, 100);
    EXPECT_EQ(f.grid.GetColumnWidth(0), 140);
    EXPECT_EQ(f.grid.GetColumnWidth(1), 260);
    EXPECT_EQ(f.grid.GetRowHeight(0), 20);
    EXPECT_EQ(f.grid.GetRowHeight(1), 20);
    EXPECT_EQ(f.labels[0].rect, CRect(0, 0, 140, 20));
    EXPECT_EQ(f.edits[0].rect, CRect(140, 0, 400, 20));
    EXPECT_EQ(f.labels[1].rect, CRect(0, 20, 140, 40));
    EXPECT_EQ(f.edits[1].rect, CRect(140, 20, 400, 40));
}

TEST(GridLayoutTest, RowWithoutLabelSpansTheEmptyColumn)
{
    FormGrid f;
    f.AddRow(0);
    f.AddRow(1);
    f.AddRow(2, false);
    // Column 0 keeps 140 as its max even though row 2's spanning edit sits in it. Column 2 does
    // not exist and reports max 99999 and min 0.
    EXPECT_EQ(f.grid.GetColumnMaxWidth(&f.view, 0), 140);
    EXPECT_EQ(f.grid.GetColumnMinWidth(&f.view, 0), 140);
    EXPECT_EQ(f.grid.GetColumnMaxWidth(&f.view, 2), 99999);
    EXPECT_EQ(f.grid.GetColumnMinWidth(&f.view, 2), 0);
    f.grid.Arrange(&f.view, 0, 0, 400, 100);
    EXPECT_EQ(f.grid.GetColumnWidth(0), 140);
    EXPECT_EQ(f.edits[2].rect, CRect(0, 40, 400, 60));
}

TEST(GridLayoutTest, MarginsShiftTheCells)
{
    FormGrid f;
    f.AddRow(0);
    f.AddRow(1);
    f.grid.SetMargins(8, 8, 8, 8);
    // 416 × 116 is the 400 × 100 of the other tests plus 8 on each side, so every cell moves by 8.
    f.grid.Arrange(&f.view, 0, 0, 416, 116);
    EXPECT_EQ(f.labels[0].rect, CRect(8, 8, 148, 28));
    EXPECT_EQ(f.edits[0].rect, CRect(148, 8, 408, 28));
    EXPECT_EQ(f.labels[1].rect, CRect(8, 28, 148, 48));
    EXPECT_EQ(f.edits[1].rect, CRect(148, 28, 408, 48));
}

TEST(GridLayoutTest, HiddenColumnsAndRowsTakeNoSpace)
{
    FormGrid f;
    f.AddRow(0);
    f.AddRow(1);
    // Hiding both labels empties column 0, and hiding edit 0 as well empties row 0, so edit 1 gets
    // the whole width from x 0.
    f.labels[0].visible = FALSE;
    f.labels[1].visible = FALSE;
    f.edits[0].visible = FALSE;
    f.grid.Arrange(&f.view, 0, 0, 400, 100);
    EXPECT_EQ(f.grid.GetColumnWidth(0), 0);
    EXPECT_EQ(f.grid.GetRowHeight(0), 0);
    EXPECT_EQ(f.edits[1].rect, CRect(0, 0, 400, 20));
    // Hidden rows and columns drop out of the size queries.
    EXPECT_EQ(f.grid.GetMinWidth(&f.view), 140);
    EXPECT_EQ(f.grid.GetMaxHeight(&f.view), 20);
    EXPECT_TRUE(f.grid.HasVisibleItem(&f.view));
    f.edits[1].visible = FALSE;
    // With every control hidden, the grid has no visible item.
    EXPECT_FALSE(f.grid.HasVisibleItem(&f.view));
}

TEST(GridLayoutTest, SizeQueriesSumRowsAndColumns)
{
    FormGrid f;
    f.AddRow(0);
    f.AddRow(1);
    f.grid.SetMargins(1, 2, 3, 4);
    // SetMargins is left, top, right, bottom, so horizontal margins are 1 + 3 and vertical ones 2
    // + 4. The min width is 140 + 140 + 4.
    EXPECT_EQ(f.grid.GetMinWidth(&f.view), 280 + 4);
    EXPECT_EQ(f.grid.GetMaxWidth(&f.view), 140 + 9999 + 4);
    EXPECT_EQ(f.grid.GetMinHeight(&f.view), 40 + 6);
    EXPECT_EQ(f.grid.GetMaxHeight(&f.view), 40 + 6);
    // Row 7 does not exist and reports a max height of 0.
    EXPECT_EQ(f.grid.GetRowMaxHeight(&f.view, 7), 0);
}

TEST(StackedLayoutTest, TabControlFramesThePages)
{
    FakeWnd view;
    FakeWnd tab;
    FakeWnd edit;
    CStackedLayout stacked;
    // The tab is the frame item: it gets the whole arranged rect, and pages go inside it by the
    // insets.
    stacked.SetFrameItem(new CLayoutWnd(&tab, 0, 9999, 0, 9999));
    stacked.SetPageInsetsLeftTop(8, 26);
    stacked.SetPageInsetsRightBottom(8, 8);
    auto* page = new CVerticalLayout;
    page->AddItem(new CLayoutWnd(&edit, 0, 9999, 0, 9999));
    stacked.AddPage(new CLayoutLayout(page));
    stacked.Arrange(&view, 12, 12, 412, 312);
    EXPECT_EQ(tab.rect, CRect(12, 12, 412, 312));
    // The page rect is (12 + 8, 12 + 26, 412 − 8, 312 − 8).
    EXPECT_EQ(edit.rect, CRect(20, 38, 404, 304));
    // The items have min 0, so the min width is just the insets 8 + 8, and the max height is the
    // edit's 9999 plus 26 + 8.
    EXPECT_EQ(stacked.GetMinWidth(&view), 16);
    EXPECT_EQ(stacked.GetMaxHeight(&view), 9999 + 34);
}

TEST(StackedLayoutTest, PageIsCutToItsMaxima)
{
    FakeWnd view;
    FakeWnd edit;
    CStackedLayout stacked;
    auto* page = new CVerticalLayout;
    page->AddItem(new CLayoutWnd(&edit, 0, 100, 0, 50));
    stacked.AddPage(new CLayoutLayout(page));
    stacked.SetMargins(5, 5, 5, 5);
    stacked.Arrange(&view, 0, 0, 400, 300);
    // The page is put at the margin corner (5, 5) and cut to the edit's max of 100 × 50.
    EXPECT_EQ(edit.rect, CRect(5, 5, 105, 55));
}

TEST(StackedLayoutTest, PageListOperations)
{
    FakeWnd view;
    FakeWnd hidden;
    hidden.visible = FALSE;
    CStackedLayout stacked;
    // Every page holds only the hidden control, so visibility of the whole stack follows that one
    // FakeWnd.
    auto makePage = [&]
    {
        auto* layout = new CVerticalLayout;
        layout->AddItem(new CLayoutWnd(&hidden, 0, 1, 0, 1));
        return new CLayoutLayout(layout);
    };
    CLayoutLayout* first = makePage();
    CLayoutLayout* second = makePage();
    CLayoutLayout* front = makePage();
    stacked.AddPage(first);
    // An index past the end appends, and index 0 puts front before first, giving front, first,
    // second.
    stacked.InsertPageAt(9, second);
    stacked.InsertPageAt(0, front);
    ASSERT_EQ(stacked.GetPageCount(), 3);
    EXPECT_EQ(stacked.GetPage(0), front);
    EXPECT_EQ(stacked.GetPage(2), second);
    EXPECT_EQ(stacked.GetPage(3), nullptr);
    EXPECT_EQ(stacked.GetPage(-1), nullptr);
    EXPECT_FALSE(stacked.HasVisibleItem(&view));
    hidden.visible = TRUE;
    EXPECT_TRUE(stacked.HasVisibleItem(&view));

    // An index out of range removes nothing and returns FALSE.
    EXPECT_FALSE(stacked.RemovePageAt(5, TRUE));
    EXPECT_EQ(stacked.GetPageCount(), 3);
    // With FALSE the page is taken out but not deleted, so the test deletes front itself. A second
    // remove of it finds nothing.
    EXPECT_TRUE(stacked.RemovePage(front, FALSE));
    EXPECT_FALSE(stacked.RemovePage(front, FALSE));
    delete front;
    int visited = 0;
    stacked.ForEachPage([&](CLayoutLayout*) { ++visited; });
    EXPECT_EQ(visited, 2);
    // With TRUE the page at 0 (first) is deleted, and second moves to index 0.
    EXPECT_TRUE(stacked.RemovePageAt(0, TRUE));
    EXPECT_EQ(stacked.GetPage(0), second);
}
