/*
 * Builds and reads the compact cell table. Text grows in one malloc'd or huge-page-aligned buffer
 * through GrowText and Reallocate. EndCell records 32-bit end offsets, and EndRow records where
 * each row's cells start and updates the widest row. ShrinkToFit trims surplus once building is
 * done.
 */
#include "tables/TextCells.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace
{
// Buffers from this size on are aligned to and sized in huge pages.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
}  // namespace

void AdviseHugePages(void* data, std::size_t bytes)
{
    const auto address = reinterpret_cast<std::uintptr_t>(data);
    // Rounds the start up and the end down to whole huge pages: address 0x1000 with 4 MB gives the
    // single page [2 MB, 4 MB), and a buffer that holds no whole page gets no advice.
    const std::uintptr_t begin = (address + kHugePage - 1) / kHugePage * kHugePage;
    const std::uintptr_t end = (address + bytes) / kHugePage * kHugePage;
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

void CTextCells::FreeText::operator()(char* text) const
{
    std::free(text);
}

void CTextCells::Reallocate(std::size_t capacity)
{
    if (capacity == 0)
    {
        m_text.reset();
        m_textCapacity = 0;
        return;
    }
    char* text = nullptr;
    if (capacity >= kHugePage)
    {
        // aligned_alloc wants a size that is a multiple of the alignment, so the recorded capacity
        // may exceed the request by up to one huge page.
        capacity = (capacity + kHugePage - 1) / kHugePage * kHugePage;
        text = static_cast<char*>(std::aligned_alloc(kHugePage, capacity));
        if (text)
            AdviseHugePages(text, capacity);
    }
    else
    {
        text = static_cast<char*>(std::malloc(capacity));
    }
    if (!text)
        throw std::bad_alloc();
    // Only the used bytes are copied; the bytes behind them were never written.
    if (m_textSize > 0)
        std::memcpy(text, m_text.get(), m_textSize);
    m_text.reset(text);
    m_textCapacity = capacity;
}

char* CTextCells::GrowText(std::size_t bytes)
{
    if (m_textCapacity - m_textSize < bytes)
        Reallocate(std::max(m_textSize + bytes, m_textCapacity + m_textCapacity / 2));
    return m_text.get() + m_textSize;
}

void CTextCells::AppendToCell(std::string_view bytes)
{
    if (bytes.empty())
        return;
    std::memcpy(GrowText(bytes.size()), bytes.data(), bytes.size());
    m_textSize += bytes.size();
}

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
    // Cell ends run on across rows, so a cell starts where the cell before it ends, even in the
    // previous row; only cell 0 starts at 0.
    const std::size_t begin = index == 0 ? 0 : m_cellEnd[index - 1];
    const std::size_t end = m_cellEnd[index];
    // An empty cell returns a default view without touching m_text, which stays null while no text
    // has been stored.
    if (end == begin)
        return {};
    return std::string_view(m_text.get() + begin, end - begin);
}

void CTextCells::EndCell()
{
    // Offsets are stored in 32 bits, so the check runs before the end offset of each cell is
    // narrowed.
    if (m_textSize > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("table text exceeds 4 GB");
    m_cellEnd.push_back(static_cast<std::uint32_t>(m_textSize));
}

void CTextCells::EndRow()
{
    if (m_cellEnd.size() > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("table has too many cells");
    const auto first = m_rowFirstCell.back();
    const auto end = static_cast<std::uint32_t>(m_cellEnd.size());
    m_rowFirstCell.push_back(end);
    // The row's width is its end minus its first cell: first 3 and end 7 give 4 cells.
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
    if (textBytes > m_textCapacity)
        Reallocate(textBytes);
    if (cells > m_cellEnd.capacity())
    {
        m_cellEnd.reserve(cells);
        AdviseHugePages(m_cellEnd.data(), m_cellEnd.capacity() * sizeof(std::uint32_t));
    }
}

void CTextCells::ShrinkToFit()
{
    // Surplus counts only past a quarter of the size plus 4096: a size of 8000 is trimmed only
    // above a capacity of 14096.
    auto wasteful = [](std::size_t size, std::size_t capacity) { return capacity > size + size / 4 + 4096; };
    if (wasteful(m_textSize, m_textCapacity))
    {
        // realloc gives a shrinking buffer's tail back where it lies, without copying the text; should it fail,
        // the old buffer stays as it is.
        if (m_textSize == 0)
        {
            Reallocate(0);
        }
        else if (char* text = static_cast<char*>(std::realloc(m_text.get(), m_textSize)))
        {
            // realloc has already freed or taken over the old block, so it is released, not freed,
            // before the new pointer is stored.
            static_cast<void>(m_text.release());
            m_text.reset(text);
            m_textCapacity = m_textSize;
        }
    }
    if (wasteful(m_cellEnd.size(), m_cellEnd.capacity()))
        m_cellEnd.shrink_to_fit();
    if (wasteful(m_rowFirstCell.size(), m_rowFirstCell.capacity()))
        m_rowFirstCell.shrink_to_fit();
}
