#pragma once
// CGridLayout: places items in rows and columns, as the editor views do with their label/field pairs. Items
// are added row by row (AddItem, NextRow) or put into a cell (PutItem). Cells are stored by column; a row
// that gets fewer items than others leaves its last cells empty, and an item whose right neighbours in its
// row are empty spans those columns. The grid owns its items. It draws no frames, not even those of
// layouts nested in it.

#include <memory>
#include <vector>

#include "layout/AbstractLayout.h"
#include "layout/SizeValue.h"

class CLayoutItem;

class CGridLayout : public CAbstractLayout
{
public:
    CGridLayout() = default;
    ~CGridLayout() override;

    // Puts the item into the cell of the cursors and moves the column cursor on.
    virtual void AddItem(CLayoutItem* item);
    // Moves the row cursor on and the column cursor back to 0.
    virtual void NextRow();
    // Makes a fresh, unsettled size value for every column and every row.
    virtual void ComputeSizes(CWnd* window);

    // Sum of the visible rows' maximum heights, plus the margins.
    int GetMaxHeight(CWnd* window) override;
    // Sum of the visible columns' maximum widths, plus the margins.
    int GetMaxWidth(CWnd* window) override;
    int GetMinHeight(CWnd* window) override;
    int GetMinWidth(CWnd* window) override;
    int HasVisibleItem(CWnd* window) override;
    void Arrange(CWnd* window, int left, int top, int right, int bottom) override;

    // Stores the item in the cell, adding empty columns and cells as needed. An item already in the cell
    // is deleted.
    void PutItem(int column, int row, CLayoutItem* item);
    // The item of the cell; null for an empty cell or one past the end of the grid.
    CLayoutItem* GetItem(int column, int row) const;
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    // The length of the longest column.
    int GetRowCount() const;
    // Some item of the column is visible.
    BOOL IsColumnVisible(CWnd* window, int column);
    // Some item of the row is visible.
    BOOL IsRowVisible(CWnd* window, int row);
    // Largest maximum width of the column's items; an item that spans empty cells to its right gives up the
    // maxima of the columns it spans. 99999 past the last column.
    int GetColumnMaxWidth(CWnd* window, int column);
    // Largest minimum width of the column's items, less the next column's minimum for an item whose right
    // neighbour is empty; never below 0. 0 past the last column.
    int GetColumnMinWidth(CWnd* window, int column);
    int GetRowMaxHeight(CWnd* window, int row);
    int GetRowMinHeight(CWnd* window, int row);
    void ClearSizes();

    // Column width and row height of the last arrangement; 0 for an index without one.
    int GetColumnWidth(int column) const;
    int GetRowHeight(int row) const;

private:
    using Sizes = std::vector<std::unique_ptr<CSizeValue>>;

    void Distribute(CWnd* window, Sizes& sizes, int available, bool columns);
    bool IsEmptyCell(int column, int row) const { return GetItem(column, row) == nullptr; }

    int m_nColumnCursor = 0;
    int m_nRowCursor = 0;
    Sizes m_rowSizes;
    Sizes m_columnSizes;
    std::vector<std::vector<CLayoutItem*>> m_columns;
};
