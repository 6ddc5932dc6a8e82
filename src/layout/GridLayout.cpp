/*
 * Stores items in a vector of columns, each a vector of item pointers in which null marks an empty
 * cell. A column's width limits and a row's height limits come from the largest limits of their
 * items, and the grid's limits add up those of the visible columns or rows plus the margins.
 * Arrange makes fresh size values and shares the inside width among the columns and the inside
 * height among the rows with Distribute. It then walks the columns left to right and the rows top
 * to bottom, placing each visible item. The destructor deletes every stored item.
 */
#include "layout/GridLayout.h"

#include <algorithm>

#include "layout/LayoutItem.h"

CGridLayout::~CGridLayout()
{
    ClearSizes();
    for (auto& column : m_columns)
    {
        // Empty cells hold null, which delete ignores.
        for (CLayoutItem* item : column)
            delete item;
    }
}

void CGridLayout::AddItem(CLayoutItem* item)
{
    // Both cursors start at 0, so the first item fills cell (0,0); after three AddItem calls and a
    // NextRow, the next item goes to (0,1).
    PutItem(m_nColumnCursor, m_nRowCursor, item);
    ++m_nColumnCursor;
}

void CGridLayout::NextRow()
{
    ++m_nRowCursor;
    m_nColumnCursor = 0;
}

void CGridLayout::PutItem(int column, int row, CLayoutItem* item)
{
    // The item is not stored in that case, so the grid does not take it over.
    if (column < 0 || row < 0)
        return;
    if (column >= GetColumnCount())
        m_columns.resize(column + 1);
    auto& cells = m_columns[column];
    // Pads with null, so rows above the new one in this column read as empty cells.
    if (row >= static_cast<int>(cells.size()))
        cells.resize(row + 1, nullptr);
    // The grid owns its items, so one that is replaced would otherwise be lost.
    if (cells[row] != item)
        delete cells[row];
    // Null may be stored as well, which empties the cell after its item is deleted.
    cells[row] = item;
}

CLayoutItem* CGridLayout::GetItem(int column, int row) const
{
    if (column < 0 || column >= GetColumnCount() || row < 0)
        return nullptr;
    const auto& cells = m_columns[column];
    // Columns can differ in length; a short column answers null below its last cell.
    return row < static_cast<int>(cells.size()) ? cells[row] : nullptr;
}

int CGridLayout::GetRowCount() const
{
    // For columns of 3, 1 and 2 cells, the row count is 3.
    std::size_t rows = 0;
    for (const auto& column : m_columns)
        rows = std::max(rows, column.size());
    return static_cast<int>(rows);
}

BOOL CGridLayout::IsColumnVisible(CWnd* window, int column)
{
    // Empty cells, and cells past the end of a short column, count as hidden. A column without a
    // visible item answers FALSE and is skipped when sizing and placing.
    for (int row = 0; row < GetRowCount(); ++row)
    {
        CLayoutItem* item = GetItem(column, row);
        if (item && item->IsVisible(window))
            return TRUE;
    }
    return FALSE;
}

BOOL CGridLayout::IsRowVisible(CWnd* window, int row)
{
    for (int column = 0; column < GetColumnCount(); ++column)
    {
        CLayoutItem* item = GetItem(column, row);
        if (item && item->IsVisible(window))
            return TRUE;
    }
    return FALSE;
}

int CGridLayout::GetColumnMaxWidth(CWnd* window, int column)
{
    if (column >= GetColumnCount())
        return 99999;
    int largest = 0;
    for (int row = 0; row < GetRowCount(); ++row)
    {
        CLayoutItem* item = GetItem(column, row);
        if (!item)
            continue;
        int width = item->GetMaxWidth(window);
        // A spanning item gives up the maximum of each empty column to its right, floored at 0.
        // For example, a maximum width of 300 over two empty columns with maxima 100 and 80 leaves
        // 120. The recursion only moves rightwards, so it ends at the last column.
        for (int next = column + 1; next < GetColumnCount() && IsEmptyCell(next, row); ++next)
            width = std::max(0, width - GetColumnMaxWidth(window, next));
        largest = std::max(largest, width);
    }
    return largest;
}

int CGridLayout::GetColumnMinWidth(CWnd* window, int column)
{
    if (column >= GetColumnCount())
        return 0;
    int largest = 0;
    for (int row = 0; row < GetRowCount(); ++row)
    {
        CLayoutItem* item = GetItem(column, row);
        if (!item)
            continue;
        int width = item->GetMinWidth(window);
        // Only the next column is given up. Past the last column the cell reads as empty and its
        // minimum is 0, so an item there keeps its whole minimum. A minimum of 150 next to an
        // empty column with minimum 60 gives 90. Because largest starts at 0, a negative
        // difference never wins.
        if (IsEmptyCell(column + 1, row))
            width -= GetColumnMinWidth(window, column + 1);
        largest = std::max(largest, width);
    }
    return largest;
}

int CGridLayout::GetRowMaxHeight(CWnd* window, int row)
{
    // Row limits take no spanning into account, and they include hidden items of the row.
    if (row >= GetRowCount())
        return 0;
    int largest = 0;
    for (int column = 0; column < GetColumnCount(); ++column)
    {
        if (CLayoutItem* item = GetItem(column, row))
            largest = std::max(largest, item->GetMaxHeight(window));
    }
    return largest;
}

int CGridLayout::GetRowMinHeight(CWnd* window, int row)
{
    if (row >= GetRowCount())
        return 0;
    int largest = 0;
    for (int column = 0; column < GetColumnCount(); ++column)
    {
        if (CLayoutItem* item = GetItem(column, row))
            largest = std::max(largest, item->GetMinHeight(window));
    }
    return largest;
}

int CGridLayout::GetMaxHeight(CWnd* window)
{
    // Only visible rows add to the sum, so a row whose items are all hidden adds nothing.
    int sum = 0;
    for (int row = 0; row < GetRowCount(); ++row)
    {
        if (IsRowVisible(window, row))
            sum += GetRowMaxHeight(window, row);
    }
    return sum + GetMargins()->GetVertical();
}

int CGridLayout::GetMaxWidth(CWnd* window)
{
    int sum = 0;
    for (int column = 0; column < GetColumnCount(); ++column)
    {
        if (IsColumnVisible(window, column))
            sum += GetColumnMaxWidth(window, column);
    }
    return sum + GetMargins()->GetHorizontal();
}

int CGridLayout::GetMinHeight(CWnd* window)
{
    int sum = 0;
    for (int row = 0; row < GetRowCount(); ++row)
    {
        if (IsRowVisible(window, row))
            sum += GetRowMinHeight(window, row);
    }
    return sum + GetMargins()->GetVertical();
}

int CGridLayout::GetMinWidth(CWnd* window)
{
    int sum = 0;
    for (int column = 0; column < GetColumnCount(); ++column)
    {
        if (IsColumnVisible(window, column))
            sum += GetColumnMinWidth(window, column);
    }
    return sum + GetMargins()->GetHorizontal();
}

int CGridLayout::HasVisibleItem(CWnd* window)
{
    // Uses each item's HasVisible rather than IsVisible, which the visibility checks of rows and
    // columns use.
    for (const auto& column : m_columns)
    {
        for (CLayoutItem* item : column)
        {
            if (item && item->HasVisible(window))
                return TRUE;
        }
    }
    return FALSE;
}

void CGridLayout::ClearSizes()
{
    m_rowSizes.clear();
    m_columnSizes.clear();
}

void CGridLayout::ComputeSizes(CWnd* window)
{
    (void)window;
    // The window is not used. The sizes of the last arrangement are discarded, so Distribute must
    // run before GetColumnWidth or GetRowHeight reflect this arrangement.
    ClearSizes();
    for (int column = 0; column < GetColumnCount(); ++column)
        m_columnSizes.push_back(std::make_unique<CSizeValue>());
    for (int row = 0; row < GetRowCount(); ++row)
        m_rowSizes.push_back(std::make_unique<CSizeValue>());
}

int CGridLayout::GetColumnWidth(int column) const
{
    // Before the first Arrange there are no stored sizes, so every width is 0.
    return column >= 0 && column < static_cast<int>(m_columnSizes.size()) ? m_columnSizes[column]->GetSize() : 0;
}

int CGridLayout::GetRowHeight(int row) const
{
    return row >= 0 && row < static_cast<int>(m_rowSizes.size()) ? m_rowSizes[row]->GetSize() : 0;
}

void CGridLayout::Distribute(CWnd* window, Sizes& sizes, int available, bool columns)
{
    // Each pass gives every hidden entry 0 and settles it, then counts the open entries. It offers
    // each open entry available / open. The first entry whose share falls outside its range is
    // fixed at the limit it crossed, and its size is taken from the available space; the pass then
    // restarts with one entry fewer. Entries inside their range keep the share but stay open. With
    // 300 for three columns and a first maximum of 50: the first is fixed at 50, and the next pass
    // gives 125 to each of the other two. Nothing is fixed in that pass, so the result is 50, 125,
    // 125.
    const int count = static_cast<int>(sizes.size());
    auto visible = [&](int i) { return columns ? IsColumnVisible(window, i) : IsRowVisible(window, i); };
    auto maximum = [&](int i) { return columns ? GetColumnMaxWidth(window, i) : GetRowMaxHeight(window, i); };
    auto minimum = [&](int i) { return columns ? GetColumnMinWidth(window, i) : GetRowMinHeight(window, i); };
    for (;;)
    {
        int open = 0;
        for (int i = 0; i < count; ++i)
        {
            if (!visible(i))
            {
                sizes[i]->SetSize(0);
                sizes[i]->SetSettled(TRUE);
            }
            else if (!sizes[i]->IsSettled())
            {
                ++open;
            }
        }
        if (open == 0)
            return;
        bool fixed = false;
        for (int i = 0; i < count && !fixed; ++i)
        {
            if (sizes[i]->IsSettled() || !visible(i))
                continue;
            // Integer division drops the remainder: 100 over 3 open entries gives 33 each and
            // leaves 1 pixel unused.
            int size = available / open;
            // Each one is held against its maximum and then its minimum before the next is looked at.
            if (size > maximum(i))
                size = maximum(i);
            else if (size < minimum(i))
                size = minimum(i);
            else
            {
                sizes[i]->SetSize(size);
                continue;
            }
            sizes[i]->SetSize(size);
            sizes[i]->SetSettled(TRUE);
            available -= size;
            fixed = true;
        }
        if (!fixed)
            return;
    }
}

void CGridLayout::Arrange(CWnd* window, int left, int top, int right, int bottom)
{
    ComputeSizes(window);
    // The margins are taken off once here, and the cells start at the inside's top-left corner.
    const CRect inside = GetMargins()->DeflateRect(CRect(left, top, right, bottom));
    Distribute(window, m_columnSizes, inside.Width(), true);
    Distribute(window, m_rowSizes, inside.Height(), false);

    const int columns = GetColumnCount();
    const int rows = GetRowCount();
    int x = inside.left;
    for (int column = 0; column < columns; ++column)
    {
        // Hidden columns and rows were given 0 by Distribute and are skipped without moving x or
        // y.
        if (!IsColumnVisible(window, column))
            continue;
        int y = inside.top;
        for (int row = 0; row < rows; ++row)
        {
            if (!IsRowVisible(window, row))
                continue;
            CLayoutItem* item = GetItem(column, row);
            if (item && item->IsVisible(window))
            {
                int cellRight = x + GetColumnWidth(column);
                // The cell reaches across the empty cells to its right, to match the maxima given
                // up in GetColumnMaxWidth. Columns of 100 and 80 with the second cell empty give a
                // cell 180 wide.
                for (int next = column + 1; next < columns && IsEmptyCell(next, row); ++next)
                    cellRight += GetColumnWidth(next);
                item->Place(window, x, y, cellRight, y + GetRowHeight(row));
            }
            // y moves on for every visible row, even where this column's cell is empty, so the
            // cells line up across columns.
            y += GetRowHeight(row);
        }
        x += GetColumnWidth(column);
    }
}
