/*
 * Holds a column's values as runs over shared cell tables with a running total; reads walk the
 * runs in order, and an append that continues the last run lengthens it.
 */
#include "tables/SourceValues.h"

std::string_view CSourceValues::GetView(int index) const
{
    if (index < 0 || index >= m_nCount)
        return {};
    for (const Run& run : m_runs)
    {
        // Runs of 3 and 5 rows, index 4: the first run is skipped (4 − 3 = 1), giving row firstRow
        // + 1 of the second.
        if (index < run.rowCount)
            return run.cells->Cell(run.column, run.firstRow + index);
        index -= run.rowCount;
    }
    return {};
}

void CSourceValues::GetValues(CStringArray& values) const
{
    ForEach([&values](std::string_view value) { values.Add(CString(std::string(value))); });
}

void CSourceValues::AppendRun(std::shared_ptr<const CTextCells> cells, int column, int firstRow, int rowCount)
{
    // Null cells or a non-positive count add nothing and leave the total unchanged.
    if (!cells || rowCount <= 0)
        return;
    // Adjacent rows of the same column join the run before them.
    if (!m_runs.empty())
    {
        Run& last = m_runs.back();
        // Cells are compared by pointer, so only the same table object merges.
        if (last.cells == cells && last.column == column && last.firstRow + last.rowCount == firstRow)
        {
            last.rowCount += rowCount;
            m_nCount += rowCount;
            return;
        }
    }
    m_runs.push_back(Run{std::move(cells), column, firstRow, rowCount});
    m_nCount += rowCount;
}

void CSourceValues::AppendValue(const CString& value)
{
    if (!m_ownValues)
        m_ownValues = std::make_shared<CTextCells>();
    m_ownValues->AppendRow({value.str()});
    // Each value is a new row in column 0, so successive calls with no other run between merge:
    // three calls make one run of 3.
    AppendRun(m_ownValues, 0, m_ownValues->GetRowCount() - 1, 1);
}
