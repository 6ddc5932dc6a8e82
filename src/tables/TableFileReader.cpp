#include "tables/TableFileReader.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/text/LineEnds.h"
#include "foundation/text/QuotedFieldFailure.h"
#include "foundation/text/SplitLoop.h"
#include "platform/CodePageConv.h"
#include "platform/SystemErrorText.h"

namespace
{
// The splitting loop's target for the table: it writes the cells' text straight into the table's buffer, each input
// byte converted by one table look-up while the loop copies the bytes that do not split. Character counts for the
// length limit are taken only when a blank could end a field, from the text already written, since a line's bytes
// bound its characters. For the message about a quote left open the loop's line feeds are counted as they end
// lines; those inside quoted parts are in the cells' text, where they are counted only when the message is due.
class CTableSplitter
{
public:
    static constexpr SplitRules kRules{.doubledQuoteIsQuote = true,
                                       .lines = SplitRules::Lines::Rows,
                                       .refuseOpenQuoteAtEnd = true,
                                       .multilineQuoteEndsField = true};

    CTableSplitter(CTextCells& cells, int limit) : m_cells(cells), m_limit(limit)
    {
        for (int byte = 0; byte < 256; ++byte)
        {
            m_utf8[byte][0] = static_cast<char>(byte);
            m_length[byte] = 1;
        }
    }

    // From now on the text fed is the raw bytes of a single-byte code page, converted as the cells take them:
    // the file's bytes need no converted copy of their own.
    void ReadSingleBytes(const SingleByteCodePage* table)
    {
        m_singleByte = true;
        for (int byte = 0; byte < 256; ++byte)
        {
            std::memcpy(m_utf8[byte], table->utf8[byte], sizeof table->utf8[byte]);
            m_length[byte] = table->length[byte];
        }
    }

    char* Begin(std::string_view text)
    {
        // A byte becomes at most three bytes of UTF-8, and each is written as four.
        char* out = m_cells.GrowText(text.size() * (m_singleByte ? 3 : 1) + 4);
        m_base = m_cells.TextBegin();
        return out;
    }
    char* Resume()
    {
        char* const text = m_cells.TextBegin();
        m_base = text;
        return text + m_cells.GetTextBytes();
    }
    char* Keep(char* out, const char* p)
    {
        const auto c = static_cast<unsigned char>(*p);
        std::memcpy(out, m_utf8[c], 4);
        return out + m_length[c];
    }
    char* Drop(char* out, const char*) { return out; }
    char* EndField(char* out, const char*)
    {
        ++m_lineSplits;
        EndCell(out);
        return out;
    }
    char* EndLine(char* out, const char*)
    {
        ++m_lineFeeds;
        FinishLine(out);
        return out;
    }
    char* BreakLine(char* out, const char*)
    {
        EndCell(out);
        m_cells.EndRow();
        StartLine(out);
        return out;
    }
    void EndBlock(char* out) { m_cells.SetTextEnd(out); }
    void EndText(char* out) { FinishLine(out); }
    // Whether a double quote here opens a quoted part: no character of the field came before it. An opening quote
    // notes its line, since the file may never close it.
    bool FieldIsEmpty(char* out, const char*)
    {
        if (Offset(out) != m_fieldStart)
        {
            CountUpTo(out);
            if (m_fieldChars != 0)
                return false;
        }
        m_quoteLineFeeds = m_lineFeeds;
        m_quoteOffset = Offset(out);
        m_lineQuoted = true;
        return true;
    }
    // The line (from 1) where the last quoted part opened: the one still open when the loop refuses the end of the
    // text. Outside quotes a line feed ends a line, so every one in the text before that part stood inside quotes.
    long long QuoteLine()
    {
        const char* const text = m_cells.TextBegin();
        return m_quoteLineFeeds + std::count(text, text + m_quoteOffset, '\n') + 1;
    }
    // Why the loop refused the text: the last quoted part is still open, or (Failed) it ran over lines and was closed
    // inside its field. The loop then stopped right after the closing quote, so the table's text ends with that
    // part's bytes, and their line feeds lead to the closing quote's line.
    template <typename Loop>
    TableReadFailure Failure(const Loop& loop)
    {
        const long long opened = QuoteLine();
        if (!loop.Failed())
            return {.openQuoteLine = opened};
        const char* const text = m_cells.TextBegin();
        return {.openQuoteLine = opened,
                .strayCloseLine = opened + std::count(text + m_quoteOffset, text + m_cells.GetTextBytes(), '\n')};
    }
    // Whether the line, or else the field, holds more than the limit of characters.
    SplitLimit PastLimit(char* out, const char*)
    {
        // A character takes at least one byte, so a short line need not be counted.
        if (static_cast<long long>(Offset(out) - m_lineStart) + m_lineSplits <= m_limit)
            return SplitLimit::Within;
        CountUpTo(out);
        if (m_lineChars + m_lineSplits > m_limit)
            return SplitLimit::Line;
        return m_fieldChars > m_limit ? SplitLimit::Field : SplitLimit::Within;
    }

private:
    std::size_t Offset(const char* out) const { return static_cast<std::size_t>(out - m_base); }
    // Characters in the written text [from, to): every byte that does not continue a UTF-8 sequence.
    long long CountChars(std::size_t from, std::size_t to) const
    {
        long long count = 0;
        for (std::size_t i = from; i < to; ++i)
            count += (static_cast<unsigned char>(m_base[i]) & 0xC0) != 0x80;
        return count;
    }
    // Brings the character counts of the field and the line up to out; each byte is counted once for each.
    void CountUpTo(const char* out)
    {
        const std::size_t now = Offset(out);
        m_fieldChars += CountChars(m_fieldCounted, now);
        m_lineChars += CountChars(m_lineCounted, now);
        m_fieldCounted = m_lineCounted = now;
    }
    void EndCell(const char* out)
    {
        m_cells.SetTextEnd(out);
        m_cells.EndCell();
        m_fieldStart = m_fieldCounted = Offset(out);
        m_fieldChars = 0;
    }
    void FinishLine(const char* out)
    {
        // A line has content when it wrote a byte, split a field or opened quotes: "" is a row of one empty value.
        if (Offset(out) != m_lineStart || m_lineSplits > 0 || m_lineQuoted)
        {
            EndCell(out);
            m_cells.EndRow();
        }
        StartLine(out);
    }
    void StartLine(const char* out)
    {
        m_lineStart = m_lineCounted = m_fieldStart = m_fieldCounted = Offset(out);
        m_fieldChars = 0;
        m_lineChars = 0;
        m_lineSplits = 0;
        m_lineQuoted = false;
    }

    CTextCells& m_cells;
    const long long m_limit;
    bool m_singleByte = false;
    char m_utf8[256][4] = {};
    unsigned char m_length[256] = {};
    const char* m_base = nullptr;  // the table's text while a block is fed
    // Offsets into the table's text: where the line and the field start and up to where each was counted.
    std::size_t m_lineStart = 0;
    std::size_t m_lineCounted = 0;
    std::size_t m_fieldStart = 0;
    std::size_t m_fieldCounted = 0;
    long long m_fieldChars = 0;
    long long m_lineChars = 0;
    long long m_lineSplits = 0;  // fields the line ended before the current one; each counts as a character
    bool m_lineQuoted = false;   // a quoted part opened on the line
    long long m_lineFeeds = 0;   // line feeds outside quotes so far
    // Where the last quoted part opened: the line feeds outside quotes before it, its offset in the text.
    long long m_quoteLineFeeds = 0;
    std::size_t m_quoteOffset = 0;
};

// Whether line feeds, separators and quotes are the ASCII bytes in the code page, so that a block may be cut
// after any line feed and converted on its own.
bool IsAsciiCompatible(int codePage)
{
    static std::mutex mutex;
    static std::map<int, bool> known;
    const std::lock_guard<std::mutex> lock(mutex);
    const auto it = known.find(codePage);
    if (it != known.end())
        return it->second;
    const std::string probe = "\n\r;,\t\" aZ09";
    const bool result = EncodeToCodePage(codePage, probe) == probe && DecodeFromCodePage(codePage, probe) == probe;
    known.emplace(codePage, result);
    return result;
}

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
}  // namespace

CString TableReadFailure::Reason() const
{
    if (openQuoteLine != 0)
        return QuotedFieldFailureText(openQuoteLine, strayCloseLine);
    return SystemErrorText(osError);
}

TableReadResult SplitTableText(std::string_view utf8, char separator, int limit)
{
    TableReadResult result;
    auto cells = std::make_shared<CTextCells>();
    CTableSplitter splitter(*cells, limit);
    CSplitLoop loop(splitter, separator);
    // A text whose lines end in carriage returns is split as the file reader splits it.
    std::string swapped;
    if (EndsLinesInCarriageReturns(utf8))
    {
        swapped.assign(utf8);
        SwapLineEnds(swapped.data(), swapped.size());
        utf8 = swapped;
    }
    loop.Feed(utf8);
    if (!loop.Finish())
    {
        result.failure = splitter.Failure(loop);
        return result;
    }
    result.cells = std::move(cells);
    return result;
}

TableReadResult ReadTableFile(const CString& path, int codePage, char separator, int limit)
{
    TableReadResult result;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
    {
        result.failure.osError = errno;
        return result;
    }
    // The table looked at the path before; a folder, pipe or device that has come to stand there since is named as
    // the table names it.
    struct stat status
    {
    };
    if (::fstat(fileno(file.get()), &status) != 0)
    {
        result.failure.osError = errno;
        return result;
    }
    if (!S_ISREG(status.st_mode))
    {
        result.failure.osError = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        result.failure.fileType = static_cast<unsigned>(status.st_mode & S_IFMT);
        return result;
    }
    const long long fileSize = static_cast<long long>(status.st_size);

    auto cells = std::make_shared<CTextCells>();
    CTableSplitter splitter(*cells, limit);
    CSplitLoop loop(splitter, separator);
    constexpr std::size_t blockSize = 4 << 20;
    CLineEndDecider lineEnds;
    std::string held;      // the bytes from the file's first carriage return on, while its line ends are undecided
    std::string block;     // a piece converted to UTF-8
    std::string carry;     // bytes after the last line end of the converted pieces; it holds no line end
    bool stalled = false;  // the last bytes carried held no place to cut
    bool first = true;
    bool estimated = false;
    std::size_t consumed = 0;  // raw bytes split so far
    bool wholeFile = !IsAsciiCompatible(codePage);
    int effectivePage = codePage;
    bool singleByte = false;
    const auto singleByteTable = std::make_unique<SingleByteCodePage>();

    // Splits the next bytes of a file read in pieces. In a file whose lines end in carriage returns the pieces
    // reach the loop with carriage returns and line feeds swapped; before the decision only bytes without either
    // come here. The raw bytes of a single-byte code page are split as they are; those of other code pages are
    // converted up to their last line end, since a character may run over the end of a piece. Only the bytes just
    // added are searched for it: those carried over hold none.
    const auto take = [&](char* data, std::size_t size)
    {
        if (size == 0)
            return;
        const bool swap = lineEnds.CarriageReturns();
        if (singleByte)
        {
            if (swap)
                SwapLineEnds(data, size);
            loop.Feed(std::string_view(data, size));
            consumed += size;
            return;
        }
        const std::size_t searched = carry.size();
        // The carried bytes grow only while no line end comes, and then the rest of the file may hold none either:
        // room for all of it spares copying them again and again.
        if (stalled && searched + size > carry.capacity())
            carry.reserve(std::max(searched + size, static_cast<std::size_t>(std::max(fileSize, 0LL))));
        carry.append(data, size);
        std::size_t cut = 0;
        if (const void* last = ::memrchr(carry.data() + searched, swap ? '\r' : '\n', size))
        {
            cut = static_cast<std::size_t>(static_cast<const char*>(last) - carry.data()) + 1;
        }
        else if (effectivePage == 65001)
        {
            // UTF-8 may also be cut before any byte that starts a character, so that a long stretch without a
            // line end is converted as it comes.
            cut = carry.size();
            while (cut > searched && (static_cast<unsigned char>(carry[cut - 1]) & 0xC0) == 0x80)
                --cut;
            cut = cut > searched ? cut - 1 : 0;
        }
        stalled = cut == 0;
        if (stalled)
            return;
        block = DecodeFromCodePage(effectivePage, std::string_view(carry).substr(0, cut));
        consumed += cut;
        carry.erase(0, cut);
        if (swap)
            SwapLineEnds(block.data(), block.size());
        loop.Feed(block);
    };
    try
    {
        // Not zero-filled: fread writes what is read.
        const std::size_t bufferSize =
            fileSize >= 0 ? std::clamp<std::size_t>(static_cast<std::size_t>(fileSize) + 1, 64 << 10, blockSize)
                          : blockSize;
        const auto buffer = std::make_unique_for_overwrite<char[]>(bufferSize);
        for (;;)
        {
            const std::size_t got = std::fread(buffer.get(), 1, bufferSize, file.get());
            if (got == 0)
            {
                if (std::ferror(file.get()))
                {
                    result.failure.osError = errno ? errno : EIO;
                    return result;
                }
                break;
            }
            char* data = buffer.get();
            std::size_t size = got;
            if (first)
            {
                first = false;
                // A byte-order mark tells the file's encoding whatever code page the table names.
                const std::string_view start(data, size);
                if (start.starts_with("\xFF\xFE"))
                {
                    data += 2;
                    size -= 2;
                    effectivePage = 1200;
                    wholeFile = true;
                }
                else if (start.starts_with("\xEF\xBB\xBF"))
                {
                    data += 3;
                    size -= 3;
                    effectivePage = 65001;
                    wholeFile = false;
                }
                // Room for the whole text (single-byte pages grow a little in UTF-8), and for the room the
                // splitter asks for the last block, avoids copying the table while it grows.
                if (fileSize > 0 && !wholeFile)
                    cells->Reserve(static_cast<std::size_t>(fileSize) + static_cast<std::size_t>(fileSize) / 8 +
                                       3 * bufferSize + 4,
                                   0);
                singleByte = !wholeFile && GetSingleByteCodePage(effectivePage, *singleByteTable);
                if (singleByte)
                    splitter.ReadSingleBytes(singleByteTable.get());
            }
            if (wholeFile)
            {
                carry.append(data, size);
                continue;
            }
            // Until the file's start has decided how its lines end, its bytes from the first carriage return on
            // are held back.
            std::size_t ready = size;
            if (!lineEnds.Decided())
            {
                ready = lineEnds.See(std::string_view(data, size));
                if (lineEnds.Decided())
                {
                    take(held.data(), held.size());
                    held = std::string();
                    ready = size;
                }
            }
            take(data, ready);
            held.append(data + ready, size - ready);
            // The rest of a file that failed is not read.
            if (loop.Failed())
                break;
            if (!estimated && fileSize > 0 && consumed > 0 && held.empty())
            {
                // The first block split whole tells how many cells the file holds per byte.
                estimated = true;
                const double perByte = static_cast<double>(cells->GetCellTotal()) / static_cast<double>(consumed);
                cells->Reserve(0, static_cast<std::size_t>(perByte * static_cast<double>(fileSize) * 1.02) + 16);
            }
        }
        if (wholeFile)
        {
            // Converted whole, the text decides its line ends itself.
            if (!carry.empty())
            {
                block = DecodeFromCodePage(effectivePage, carry);
                if (EndsLinesInCarriageReturns(block))
                    SwapLineEnds(block.data(), block.size());
                loop.Feed(block);
            }
        }
        else
        {
            if (!lineEnds.Decided())
            {
                lineEnds.End();
                take(held.data(), held.size());
            }
            if (!carry.empty())
            {
                block = DecodeFromCodePage(effectivePage, carry);
                if (lineEnds.CarriageReturns())
                    SwapLineEnds(block.data(), block.size());
                loop.Feed(block);
            }
        }
        if (!loop.Finish())
        {
            result.failure = splitter.Failure(loop);
            return result;
        }
        cells->ShrinkToFit();
    }
    catch (const std::length_error&)
    {
        result.failure.osError = EFBIG;
        return result;
    }
    result.cells = std::move(cells);
    return result;
}
