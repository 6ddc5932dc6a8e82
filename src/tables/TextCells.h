#pragma once
// CTextCells: the cells of an input file, kept compactly. All cell texts lie back to back in one UTF-8 buffer;
// a cell is known by where it ends (it starts where the one before it ends), a row by its first cell. A table
// of a million rows therefore costs its text plus four bytes per cell, with no allocation per cell.
//
// The table is built front to back (AppendToCell, EndCell, EndRow) and then only read; readers hold it through
// a shared pointer, so a reread that builds a new table never pulls cells from under a conversion in flight.
//
// The text buffer is not zero-filled when it grows: the file reader's splitter asks for room (GrowText), writes
// the converted bytes straight behind the text and then says where the text ends (SetTextEnd), so each byte of
// a file is written once. Large buffers ask the system for huge pages (AdviseHugePages).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/String.h"

// Asks the system for huge pages for the whole 2 MB pages within [data, data + bytes). Only a hint, for buffers
// of many megabytes that are filled front to back: it saves most of the page faults of touching them first.
void AdviseHugePages(void* data, std::size_t bytes);

class CTextCells
{
public:
    CTextCells() { m_rowFirstCell.push_back(0); }

    int GetRowCount() const { return static_cast<int>(m_rowFirstCell.size()) - 1; }
    int GetCellCount(int row) const;
    // The length of the longest row (0 for no rows).
    int GetMaxColumnCount() const { return m_nMaxColumns; }
    // The cell's text; empty when the row or the cell does not exist.
    std::string_view Cell(int column, int row) const;
    CString GetCell(int column, int row) const { return CString(std::string(Cell(column, row))); }

    // Building: bytes go to the cell being built; EndCell closes it (also an empty one), EndRow closes the
    // row. Throws std::length_error past 4 GB of text.
    void AppendToCell(std::string_view bytes);
    // Room for at least bytes more text; returns where the text ends now. The caller writes there and then
    // passes the end of what it wrote to SetTextEnd (before EndCell); the pointer is only good until the next
    // call that grows the text.
    char* GrowText(std::size_t bytes);
    char* TextBegin() { return m_text.get(); }
    void SetTextEnd(const char* end) { m_textSize = static_cast<std::size_t>(end - m_text.get()); }
    void EndCell();
    void EndRow();
    // A whole row at once (tests and small tables).
    void AppendRow(const std::vector<std::string>& cells);
    void Reserve(std::size_t textBytes, std::size_t cells);
    // Gives back what the buffers reserved well beyond their use (a small surplus is not worth a copy).
    void ShrinkToFit();
    bool IsEmpty() const { return GetRowCount() == 0; }
    std::size_t GetTextBytes() const { return m_textSize; }
    std::size_t GetCellTotal() const { return m_cellEnd.size(); }

private:
    struct FreeText
    {
        void operator()(char* text) const;
    };
    void Reallocate(std::size_t capacity);

    std::unique_ptr<char[], FreeText> m_text;
    std::size_t m_textSize = 0;
    std::size_t m_textCapacity = 0;
    std::vector<std::uint32_t> m_cellEnd;       // end offset of each cell in m_text
    std::vector<std::uint32_t> m_rowFirstCell;  // first cell of each row, plus one past the last row
    int m_nMaxColumns = 0;
};
