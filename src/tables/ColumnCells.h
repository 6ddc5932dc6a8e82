#pragma once
// CColumnCells: the converted cells of one output file, column by column. A column whose values pass no
// format refers to its source values without copying them; a formatted column keeps its texts back to back
// in one buffer. Row count and width follow the rules of a table filled cell by cell: the row count is that
// of the longest column, the width reaches to the last column that holds any value, and a missing cell
// reads as "".
//
// For writing a file, a formatted column can also be deferred: it then holds no texts at all, and a producer
// converts each cell when the writer asks for it. A deferred column is read once, row by row from the first.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/String.h"
#include "tables/SourceValues.h"

class CStringTable;

class CColumnCells
{
public:
    int GetRowCount() const { return m_nRows; }
    // One past the last column that holds a value (0 when none does).
    int GetMaxColumnCount() const;
    std::string_view Cell(int column, int row) const;
    CString GetCell(int column, int row) const { return CString(Cell(column, row)); }

    // The column takes the first count values of the source, as views.
    void SetColumnValues(int column, const CSourceValues& values, int count);
    // Sets one cell; missing cells before it in the column become "". Filling a column front to back is the
    // fast way; overwriting an earlier row copies the column.
    void SetCell(int column, int row, std::string_view text);
    // Room for rows cells of own text in the column (textBytes in all), which it fills front to back.
    void ReserveColumn(int column, int rows, std::size_t textBytes);
    // Gives the column count cells that producer(row) converts on demand; rows are asked for in order, each once,
    // and the view it answers stays valid until its next call.
    using CellProducer = std::function<std::string_view(int row)>;
    void DeferColumn(int column, int count, CellProducer producer);
    void RemoveAll();
    // A copy as a plain table (previews).
    void CopyTo(CStringTable& table) const;

private:
    struct Column
    {
        std::vector<CSourceValues::Run> runs;  // views, when the column was set from source values
        std::vector<int> runStart;             // first row of each run
        std::string text;                      // own texts, back to back
        std::vector<std::uint32_t> ends;       // end of each own text
        CellProducer producer;                 // converts the cells of a deferred column
        int count = 0;
    };

    Column& ColumnAt(int column);
    void UpdateRowCount(const Column& column);

    std::vector<Column> m_columns;
    int m_nRows = 0;
};
