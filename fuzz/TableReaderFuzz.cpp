// The table reader on any bytes: the first three bytes choose the code page, the separator and the field length
// limit, and how small the reader cuts the file (its blocks and the window that decides the line ends); the rest is
// the file. What it gives must hold together: cells that lie in the table's text, or a failure that says why, with
// lines that lie in the file. And the file read in small blocks gives what it gives read in one block, and what its
// text gives split whole.

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "foundation/text/ByteOrderMark.h"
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
constexpr std::size_t kBlocks[] = {1, 2, 3, 5, 8, 13, 64, 4096};
constexpr std::size_t kReaches[] = {1, 2, 3, 4, 7, 16, 100, CLineEndDecider::kReach};

// An upper bound of the lines of a text, whatever ends them.
long long MostLines(std::string_view text)
{
    return 1 + std::count(text.begin(), text.end(), '\r') + std::count(text.begin(), text.end(), '\n');
}

// The file's encoding as the reader sees it: its mark, else the code page.
int EncodingOf(std::string_view& bytes, int codePage)
{
    const ByteOrderMark mark = FindByteOrderMark(bytes);
    bytes.remove_prefix(mark.size);
    return mark ? mark.codePage : codePage;
}

using Rows = std::vector<std::vector<std::string_view>>;
Rows AllRows(const TableReadResult& result)
{
    Rows rows;
    if (!result.cells)
        return rows;
    for (int r = 0; r < result.cells->GetRowCount(); ++r)
    {
        rows.emplace_back();
        for (int c = 0; c < result.cells->GetCellCount(r); ++c)
            rows.back().push_back(result.cells->Cell(c, r));
    }
    return rows;
}

// The two reads agree on the cells or on why there are none.
void ExpectSame(const TableReadResult& a, const TableReadResult& b)
{
    if (static_cast<bool>(a.cells) != static_cast<bool>(b.cells) || AllRows(a) != AllRows(b) ||
        a.failure.openQuoteLine != b.failure.openQuoteLine || a.failure.strayCloseLine != b.failure.strayCloseLine)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    fuzzsupport::QuietProgram();
    const int codePage = kCodePages[data[0] % std::size(kCodePages)];
    const std::size_t block = kBlocks[(data[0] / std::size(kCodePages)) % std::size(kBlocks)];
    const char separator = static_cast<char>(data[1]);
    const int limit = kLimits[data[2] % std::size(kLimits)];
    const std::size_t reach = kReaches[(data[2] / std::size(kLimits)) % std::size(kReaches)];
    std::string_view bytes(reinterpret_cast<const char*>(data + 3), size - 3);
    const std::string& path = fuzzsupport::WriteScratchFile(data + 3, size - 3, ".csv");
    TableReadResult result =
        ReadTableFile(CString(path), codePage, separator, limit, {.blockSize = block, .lineEndReach = reach});

    // Read in one block, and its text decoded and split whole.
    ExpectSame(result, ReadTableFile(CString(path), codePage, separator, limit, {.lineEndReach = reach}));
    const int encoding = EncodingOf(bytes, codePage);
    // A separator above ASCII is a byte of the file to the reader, which no character of the converted text is.
    if (static_cast<unsigned char>(separator) < 0x80)
        ExpectSame(result,
                   SplitTableText(DecodeFromCodePage(encoding, bytes), separator, limit, {.lineEndReach = reach}));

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
        last > std::max(MostLines(bytes), MostLines(DecodeFromCodePage(encoding, bytes))))
        std::abort();
    return 0;
}
