// The table reader on any bytes: the first three bytes choose the code page, the separator and the field length
// limit, the rest is the file.

#include <cstdlib>
#include <iterator>

#include "FuzzSupport.h"
#include "tables/TableFileReader.h"

namespace
{
// Single-byte pages with their own fast paths and through iconv, multi-byte and shifting pages, the UTF forms,
// and numbers no converter knows.
constexpr int kCodePages[] = {0,     65001, 1252,  28591, 20127, 1200, 1201,  12000, 12001, 437,
                              850,   1250,  1251,  37,    1047,  932,  936,   949,   950,   54936,
                              50220, 65000, 51936, 20290, 10000, 1,    99999, -1};
constexpr int kLimits[] = {32000, 0, 1, 2, 3, 5, 8, 64};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    fuzzsupport::QuietProgram();
    const int codePage = kCodePages[data[0] % std::size(kCodePages)];
    const char separator = static_cast<char>(data[1]);
    const int limit = kLimits[data[2] % std::size(kLimits)];
    const std::string& path = fuzzsupport::WriteScratchFile(data + 3, size - 3, ".csv");
    TableReadResult result = ReadTableFile(CString(path), codePage, separator, limit);
    if (result.cells)
    {
        // Every cell lies inside the table's text, and the cells of all rows are all the cells there are.
        const CTextCells& cells = *result.cells;
        std::size_t cellCount = 0;
        std::size_t textBytes = 0;
        for (int row = 0; row < cells.GetRowCount(); ++row)
        {
            const int columns = cells.GetCellCount(row);
            if (columns > cells.GetMaxColumnCount())
                std::abort();
            cellCount += static_cast<std::size_t>(columns);
            for (int column = 0; column < columns; ++column)
                textBytes += cells.Cell(column, row).size();
        }
        if (cellCount != cells.GetCellTotal() || textBytes > cells.GetTextBytes())
            std::abort();
    }
    return 0;
}
