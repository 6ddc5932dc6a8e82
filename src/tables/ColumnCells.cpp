/*
 * Stores the converted cells of an output file per column, each column in one of three forms:
 * views into runs of source values, own texts packed into one string with end offsets, or a
 * producer that makes cells on demand. Cell tries the forms in that order. SetColumnValues,
 * DeferColumn and SetCell replace or extend a column and then raise the shared row count, which
 * only RemoveAll lowers.
 */
#include "tables/ColumnCells.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "foundation/containers/StringTable.h"

int CColumnCells::GetMaxColumnCount() const
{
    // Scans from the last column back, so trailing columns that ColumnAt created but left empty do
    // not count.
    for (int c = static_cast<int>(m_columns.size()); c > 0; --c)
        if (m_columns[c - 1].count > 0)
            return c;
    return 0;
}

std::string_view CColumnCells::Cell(int column, int row) const
{
    if (column < 0 || column >= static_cast<int>(m_columns.size()) || row < 0)
        return {};
    const Column& col = m_columns[column];
    if (row >= col.count)
        return {};
    if (col.producer)
        return col.producer(row);
    if (!col.runs.empty())
    {
        // Rows grow with the run index, so the run is found by a binary search over the starts.
        const auto it = std::upper_bound(col.runStart.begin(), col.runStart.end(), row);
        // Example: runStart {0, 5, 12} and row 7: upper_bound points at 12 (index 2), so index is
        // 1 and the cell is row firstRow + 2 of that run's source.
        const auto index = static_cast<std::size_t>(it - col.runStart.begin()) - 1;
        const CSourceValues::Run& run = col.runs[index];
        return run.cells->Cell(run.column, run.firstRow + (row - col.runStart[index]));
    }
    // Example: ends {3, 3, 8}: row 1 is the empty span 3..3, row 2 the five bytes 3..8. These
    // views point into col.text and go stale once the column's text grows.
    const std::uint32_t begin = row == 0 ? 0 : col.ends[row - 1];
    return std::string_view(col.text).substr(begin, col.ends[row] - begin);
}

CColumnCells::Column& CColumnCells::ColumnAt(int column)
{
    if (column < 0)
        throw std::out_of_range("negative column");
    // Growing the vector may move every Column, so a reference from an earlier ColumnAt call must
    // not be held across this.
    if (column >= static_cast<int>(m_columns.size()))
        m_columns.resize(static_cast<std::size_t>(column) + 1);
    return m_columns[column];
}

void CColumnCells::UpdateRowCount(const Column& column)
{
    // Only raises the count; shortening or clearing a column leaves m_nRows as it was.
    m_nRows = std::max(m_nRows, column.count);
}

void CColumnCells::SetColumnValues(int column, const CSourceValues& values, int count)
{
    Column& col = ColumnAt(column);
    col = Column();
    // A negative count gives an empty column. Example: runs of 4 and 6 rows with count 7 give
    // starts {0, 4}, the second run cut to 3 rows.
    int left = std::min(count, values.GetCount());
    for (const CSourceValues::Run& run : values.GetRuns())
    {
        if (left <= 0)
            break;
        CSourceValues::Run part = run;
        part.rowCount = std::min(part.rowCount, left);
        col.runStart.push_back(col.count);
        col.runs.push_back(part);
        col.count += part.rowCount;
        left -= part.rowCount;
    }
    UpdateRowCount(col);
}

void CColumnCells::DeferColumn(int column, int count, CellProducer producer)
{
    Column& col = ColumnAt(column);
    col = Column();
    col.count = std::max(count, 0);
    col.producer = std::move(producer);
    UpdateRowCount(col);
}

void CColumnCells::SetCell(int column, int row, std::string_view text)
{
    if (row < 0)
        throw std::out_of_range("negative row");
    Column& col = ColumnAt(column);
    if (col.producer)
        throw std::logic_error("a deferred column takes no cells");
    // Taken both for rewriting an existing row and for appending to a run column; in the latter
    // case the rebuilt copy falls through to the append below.
    if (!col.runs.empty() || row < col.count)
    {
        // Rare: turn the column into own texts, then rebuild it with the cell exchanged.
        Column copy;
        for (int r = 0; r < col.count; ++r)
        {
            // Reads the old column while the copy is built, so col is replaced only after every
            // cell has been copied.
            const std::string_view cell = r == row ? text : Cell(column, r);
            copy.text.append(cell);
            copy.ends.push_back(static_cast<std::uint32_t>(copy.text.size()));
        }
        copy.count = col.count;
        col = std::move(copy);
        if (row < col.count)
        {
            UpdateRowCount(col);
            return;
        }
    }
    // Example: count 2 and row 4 push two ends equal to the text size, which makes rows 2 and 3
    // empty.
    while (col.count < row)
    {
        col.ends.push_back(static_cast<std::uint32_t>(col.text.size()));
        ++col.count;
    }
    // Offsets are 32-bit, so the column's whole text must stay within their range.
    if (col.text.size() + text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("column text exceeds 4 GB");
    col.text.append(text);
    col.ends.push_back(static_cast<std::uint32_t>(col.text.size()));
    ++col.count;
    UpdateRowCount(col);
}

void CColumnCells::ReserveColumn(int column, int rows, std::size_t textBytes)
{
    Column& col = ColumnAt(column);
    // Run columns keep no own text, so nothing is reserved for them.
    if (!col.runs.empty() || rows <= 0)
        return;
    col.ends.reserve(static_cast<std::size_t>(rows));
    col.text.reserve(textBytes);
    AdviseHugePages(col.ends.data(), col.ends.capacity() * sizeof(std::uint32_t));
    AdviseHugePages(col.text.data(), col.text.capacity());
}

void CColumnCells::RemoveAll()
{
    m_columns.clear();
    m_nRows = 0;
}

void CColumnCells::CopyTo(CStringTable& table) const
{
    table.RemoveAll();
    const int width = GetMaxColumnCount();
    // Each column runs to its own count; for a deferred column this calls its producer, rows in
    // order from 0.
    for (int c = 0; c < width; ++c)
        for (int r = 0; r < m_columns[c].count; ++r)
            table.SetCell(c, r, GetCell(c, r));
}
