// The table reader on any bytes: the first three bytes choose the code page, the separator and the field length
// limit, the rest is the file. What it gives must hold together: cells that lie in the table's text, or a failure
// that says why, with lines that lie in the file.

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "FuzzSupport.h"
#include "foundation/text/LineEnds.h"
#include "platform/CodePageConv.h"
#include "tables/TableFileReader.h"

namespace
{
// Single-byte pages with their own fast paths and through iconv, multi-byte and shifting pages, the UTF forms,
// and numbers no converter knows.
constexpr int kCodePages[] = {0,     65001, 1252,  28591, 20127, 1200, 1201,  12000, 12001, 437,
                              850,   1250,  1251,  37,    1047,  932,  936,   949,   950,   54936,
                              50220, 65000, 51936, 20290, 10000, 1,    99999, -1};
constexpr int kLimits[] = {32000, 0, 1, 2, 3, 5, 8, 64};

// The lines of a text as the reader counts them: by its line ends, line feeds or (LineEnds.h) carriage returns.
long long LinesOf(std::string_view text)
{
    const char lineEnd = EndsLinesInCarriageReturns(text) ? '\r' : '\n';
    return 1 + std::count(text.begin(), text.end(), lineEnd);
}

// The file's lines: the reader splits the raw bytes of most code pages at their line ends and converts the pieces,
// and converts the others (UTF-16 by its mark among them) whole before it splits them. Whichever it did, its
// lines are no more than those of the raw bytes or of the converted file.
long long FileLines(std::string_view bytes, int codePage)
{
    if (bytes.starts_with("\xFF\xFE"))
    {
        bytes.remove_prefix(2);
        codePage = 1200;
    }
    else if (bytes.starts_with("\xEF\xBB\xBF"))
    {
        bytes.remove_prefix(3);
        codePage = 65001;
    }
    return std::max(LinesOf(bytes), LinesOf(DecodeFromCodePage(codePage, bytes)));
}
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
        return 0;
    }
    // A file that gives no cells says why: a quote, which names the lines where it opened and closed, in order and
    // inside the file.
    const TableReadFailure& failure = result.failure;
    if (!failure)
        std::abort();
    if (failure.openQuoteLine == 0)
        return 0;
    const long long last = failure.strayCloseLine != 0 ? failure.strayCloseLine : failure.openQuoteLine;
    if (failure.openQuoteLine < 1 || last < failure.openQuoteLine ||
        last > FileLines(std::string_view(reinterpret_cast<const char*>(data + 3), size - 3), codePage))
        std::abort();
    return 0;
}
