#include "tables/TextCells.h"

#include <limits>
#include <stdexcept>

int CTextCells::GetCellCount(int row) const
{
    if (row < 0 || row >= GetRowCount())
        return 0;
    return static_cast<int>(m_rowFirstCell[row + 1] - m_rowFirstCell[row]);
}

std::string_view CTextCells::Cell(int column, int row) const
{
    if (column < 0 || column >= GetCellCount(row))
        return {};
    const std::size_t index = m_rowFirstCell[row] + static_cast<std::size_t>(column);
    const std::size_t begin = index == 0 ? 0 : m_cellEnd[index - 1];
    return std::string_view(m_text).substr(begin, m_cellEnd[index] - begin);
}

void CTextCells::EndCell()
{
    if (m_text.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("table text exceeds 4 GB");
    m_cellEnd.push_back(static_cast<std::uint32_t>(m_text.size()));
}

void CTextCells::EndRow()
{
    if (m_cellEnd.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("table has too many cells");
    const auto first = m_rowFirstCell.back();
    const auto end = static_cast<std::uint32_t>(m_cellEnd.size());
    m_rowFirstCell.push_back(end);
    if (static_cast<int>(end - first) > m_nMaxColumns)
        m_nMaxColumns = static_cast<int>(end - first);
}

void CTextCells::AppendRow(const std::vector<std::string>& cells)
{
    for (const auto& cell : cells)
    {
        AppendToCell(cell);
        EndCell();
    }
    EndRow();
}

void CTextCells::Reserve(std::size_t textBytes, std::size_t cells)
{
    m_text.reserve(textBytes);
    m_cellEnd.reserve(cells);
}

void CTextCells::ShrinkToFit()
{
    auto wasteful = [](std::size_t size, std::size_t capacity) { return capacity > size + size / 4 + 4096; };
    if (wasteful(m_text.size(), m_text.capacity()))
        m_text.shrink_to_fit();
    if (wasteful(m_cellEnd.size(), m_cellEnd.capacity()))
        m_cellEnd.shrink_to_fit();
    if (wasteful(m_rowFirstCell.size(), m_rowFirstCell.capacity()))
        m_rowFirstCell.shrink_to_fit();
}
