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

#include "foundation/text/ByteOrderMark.h"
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
    char* KeepLineFeed(char* out)
    {
        *out = '\n';
        return out + 1;
    }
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

using TableSplitLoop = CSplitLoop<CTableSplitter>;

// Whether line feeds, carriage returns, separators and quotes are the ASCII bytes in the code page, so that a block
// may be cut after any line end and converted on its own.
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

// Hands the text to the splitting loop once the text's line ends are decided. Until then the decider holds the text
// from its first line end on; the text before it reads alike either way.
class CLineEndGate
{
public:
    CLineEndGate(TableSplitLoop& loop, char separator, CLineEndDecider::Unit unit, std::size_t reach)
        : m_loop(loop), m_decider(separator, unit, reach)
    {
    }

    void Feed(std::string_view text)
    {
        if (!m_decider.Decided())
        {
            // The loop follows the quotes up to the text's first line end, and there tells the decider where they
            // stand.
            if (!m_window)
            {
                const char* first = CLineEndDecider::FirstLineEnd(text);
                const std::size_t before = first ? static_cast<std::size_t>(first - text.data()) : text.size();
                m_loop.Feed(text.substr(0, before));
                if (first == nullptr)
                    return;
                m_window = true;
                m_decider.StartAtFirstLineEnd(m_loop.InsideQuotes(), m_loop.AfterQuoteInside());
                text.remove_prefix(before);
            }
            m_decider.See(text);
            if (!m_decider.Decided())
                return;
            Release();
            text = text.substr(text.size() - m_decider.BeyondWindow());
        }
        m_loop.Feed(text);
    }
    // The text has ended.
    void End()
    {
        if (m_decider.Decided())
            return;
        m_decider.End();
        Release();
    }
    // Whether text waits for the decision.
    bool Holding() const { return m_window && !m_decider.Decided(); }

private:
    void Release()
    {
        if (m_decider.CarriageReturns())
            m_loop.ReadCarriageReturnLines();
        m_loop.Feed(m_decider.Window());
        m_decider.DropWindow();
    }

    TableSplitLoop& m_loop;
    CLineEndDecider m_decider;
    bool m_window = false;  // the text's first line end has come
};

// How the file's bytes become the text the loop splits.
enum class TextForm : unsigned char
{
    SingleBytes,  // the raw bytes of a single-byte page, converted by the splitter's byte table as it writes them
    Pieces,       // an ASCII-compatible page: converted piece by piece, each cut after a line end
    Whole,        // any other page (UTF-16, UTF-32, EBCDIC, shifting pages): converted whole once the file is read
};

// The file's encoding: its byte order mark, else the table's code page; and how the text is made from it.
struct TextEncoding
{
    int codePage = 0;
    std::size_t markSize = 0;
    TextForm form = TextForm::Whole;
};

TextEncoding DecideEncoding(std::string_view start, int codePage, SingleByteCodePage& table)
{
    TextEncoding encoding;
    const ByteOrderMark mark = FindByteOrderMark(start);
    encoding.codePage = mark ? mark.codePage : codePage;
    encoding.markSize = mark.size;
    if (!IsAsciiCompatible(encoding.codePage) || IsShiftingCodePage(encoding.codePage))
        encoding.form = TextForm::Whole;
    else if (GetSingleByteCodePage(encoding.codePage, table))
        encoding.form = TextForm::SingleBytes;
    else
        encoding.form = TextForm::Pieces;
    return encoding;
}

// The file's bytes, block by block, made into text and split into the table's cells.
class CTableTextReader
{
public:
    CTableTextReader(CTextCells& cells, char separator, int limit, const TextEncoding& encoding,
                     const SingleByteCodePage& table, std::size_t reach)
        : m_splitter(cells, limit),
          m_loop(m_splitter, separator),
          m_gate(m_loop, separator,
                 encoding.form == TextForm::SingleBytes ? CLineEndDecider::Unit::Byte : CLineEndDecider::Unit::Utf8,
                 reach),
          m_encoding(encoding)
    {
        if (encoding.form == TextForm::SingleBytes)
            m_splitter.ReadSingleBytes(&table);
    }

    // The next bytes of the file. The raw bytes of a single-byte code page are split as they are; those of other
    // ASCII-compatible pages are converted up to their last line end, since a character may run over the end of a
    // block, and only the bytes just added are searched for it: those carried over hold none.
    void Add(std::string_view bytes, long long fileSize)
    {
        if (bytes.empty())
            return;
        if (m_encoding.form == TextForm::SingleBytes)
        {
            m_gate.Feed(bytes);
            m_consumed += bytes.size();
            return;
        }
        const std::size_t searched = m_carry.size();
        // The carried bytes grow only while no line end comes, and then the rest of the file may hold none either:
        // room for all of it spares copying them again and again.
        if (m_stalled && searched + bytes.size() > m_carry.capacity())
            m_carry.reserve(std::max(searched + bytes.size(), static_cast<std::size_t>(std::max(fileSize, 0LL))));
        m_carry.append(bytes);
        if (m_encoding.form == TextForm::Whole)
            return;
        std::size_t cut = LastLineEnd(searched);
        if (cut == 0 && m_encoding.codePage == 65001)
        {
            // UTF-8 may also be cut before any byte that starts a character, so that a long stretch without a
            // line end is converted as it comes.
            cut = m_carry.size();
            while (cut > searched && (static_cast<unsigned char>(m_carry[cut - 1]) & 0xC0) == 0x80)
                --cut;
            cut = cut > searched ? cut - 1 : 0;
        }
        m_stalled = cut == 0;
        if (m_stalled)
            return;
        m_text = DecodeFromCodePage(m_encoding.codePage, std::string_view(m_carry).substr(0, cut));
        m_consumed += cut;
        m_carry.erase(0, cut);
        m_gate.Feed(m_text);
    }

    // The raw bytes split so far, for the estimate of the cells; 0 while some of them wait for the decision on the
    // line ends.
    std::size_t SplitBytes() const { return m_gate.Holding() ? 0 : m_consumed; }
    bool Failed() const { return m_loop.Failed(); }

    // Splits what is left; false, with the failure, when a quote refuses the text.
    bool Finish(TableReadFailure& failure)
    {
        if (!m_carry.empty())
        {
            m_text = DecodeFromCodePage(m_encoding.codePage, m_carry);
            m_carry = std::string();
            m_gate.Feed(m_text);
        }
        m_gate.End();
        if (m_loop.Finish())
            return true;
        failure = m_splitter.Failure(m_loop);
        return false;
    }

private:
    // Where the carried bytes may be cut: after the last carriage return or line feed among those from searched on;
    // 0 when none is there. Both are single bytes in an ASCII-compatible page, whatever the line ends are.
    std::size_t LastLineEnd(std::size_t searched) const
    {
        const std::size_t size = m_carry.size() - searched;
        const char* const from = m_carry.data() + searched;
        const auto* lineFeed = static_cast<const char*>(::memrchr(from, '\n', size));
        const auto* carriageReturn = static_cast<const char*>(::memrchr(from, '\r', size));
        const char* last =
            lineFeed == nullptr || (carriageReturn != nullptr && carriageReturn > lineFeed) ? carriageReturn : lineFeed;
        return last ? static_cast<std::size_t>(last - m_carry.data()) + 1 : 0;
    }

    CTableSplitter m_splitter;
    TableSplitLoop m_loop;
    CLineEndGate m_gate;
    TextEncoding m_encoding;
    std::string m_carry;     // raw bytes not yet converted: after the last line end, or all of a Whole file
    std::string m_text;      // the last piece converted to UTF-8
    bool m_stalled = false;  // the last bytes carried held no place to cut
    std::size_t m_consumed = 0;
};

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Opens the file and checks that it is one; on failure null, with the reason in failure.
FileHandle OpenTableFile(const CString& path, long long& fileSize, TableReadFailure& failure)
{
    FileHandle file(std::fopen(path.c_str(), "rb"));
    if (!file)
    {
        failure.osError = errno;
        return nullptr;
    }
    // The table looked at the path before; a folder, pipe or device that has come to stand there since is named as
    // the table names it.
    struct stat status
    {
    };
    if (::fstat(fileno(file.get()), &status) != 0)
    {
        failure.osError = errno;
        return nullptr;
    }
    if (!S_ISREG(status.st_mode))
    {
        failure.osError = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        failure.fileType = static_cast<unsigned>(status.st_mode & S_IFMT);
        return nullptr;
    }
    fileSize = static_cast<long long>(status.st_size);
    return file;
}

// Reads up to size bytes; false, with the reason in failure, when the system could not read.
bool ReadBlock(std::FILE* file, char* buffer, std::size_t size, std::size_t& got, TableReadFailure& failure)
{
    got = std::fread(buffer, 1, size, file);
    if (got == 0 && std::ferror(file))
    {
        failure.osError = errno ? errno : EIO;
        return false;
    }
    return true;
}
}  // namespace

CString TableReadFailure::Reason() const
{
    if (openQuoteLine != 0)
        return QuotedFieldFailureText(openQuoteLine, strayCloseLine);
    return SystemErrorText(osError);
}

TableReadResult SplitTableText(std::string_view utf8, char separator, int limit, const TableReadPieces& pieces)
{
    TableReadResult result;
    auto cells = std::make_shared<CTextCells>();
    CTableSplitter splitter(*cells, limit);
    TableSplitLoop loop(splitter, separator);
    CLineEndGate gate(loop, separator, CLineEndDecider::Unit::Utf8, pieces.lineEndReach);
    gate.Feed(utf8);
    gate.End();
    if (!loop.Finish())
    {
        result.failure = splitter.Failure(loop);
        return result;
    }
    result.cells = std::move(cells);
    return result;
}

TableReadResult ReadTableFile(const CString& path, int codePage, char separator, int limit,
                              const TableReadPieces& pieces)
{
    TableReadResult result;
    // Open the file and check that it is one.
    long long fileSize = -1;
    const FileHandle file = OpenTableFile(path, fileSize, result.failure);
    if (!file)
        return result;
    try
    {
        // Read the first block, whose start tells the encoding. Not zero-filled: fread writes what is read.
        const std::size_t blockSize =
            fileSize >= 0 ? std::min(pieces.blockSize, std::max<std::size_t>(static_cast<std::size_t>(fileSize) + 1,
                                                                             std::size_t{64} << 10))
                          : pieces.blockSize;
        const std::size_t bufferSize = std::max(blockSize, kByteOrderMarkBytes);
        const auto buffer = std::make_unique_for_overwrite<char[]>(bufferSize);
        std::size_t got = 0;
        if (!ReadBlock(file.get(), buffer.get(), bufferSize, got, result.failure))
            return result;

        // Decide the encoding: a byte order mark tells it whatever code page the table names.
        const auto singleByteTable = std::make_unique<SingleByteCodePage>();
        const TextEncoding encoding = DecideEncoding(std::string_view(buffer.get(), got), codePage, *singleByteTable);
        auto cells = std::make_shared<CTextCells>();
        // Room for the whole text (single-byte pages grow a little in UTF-8), and for the room the splitter asks
        // for the last block, avoids copying the table while it grows.
        if (fileSize > 0 && encoding.form != TextForm::Whole)
            cells->Reserve(
                static_cast<std::size_t>(fileSize) + static_cast<std::size_t>(fileSize) / 8 + 3 * bufferSize + 4, 0);
        CTableTextReader reader(*cells, separator, limit, encoding, *singleByteTable, pieces.lineEndReach);

        // Feed the blocks; the rest of a file that failed is not read.
        std::string_view block(buffer.get() + std::min(encoding.markSize, got), got - std::min(encoding.markSize, got));
        bool estimated = false;
        while (got != 0 && !reader.Failed())
        {
            reader.Add(block, fileSize);
            if (!estimated && fileSize > 0 && reader.SplitBytes() > 0)
            {
                // The first text split whole tells how many cells the file holds per byte.
                estimated = true;
                const double perByte =
                    static_cast<double>(cells->GetCellTotal()) / static_cast<double>(reader.SplitBytes());
                cells->Reserve(0, static_cast<std::size_t>(perByte * static_cast<double>(fileSize) * 1.02) + 16);
            }
            if (!ReadBlock(file.get(), buffer.get(), blockSize, got, result.failure))
                return result;
            block = std::string_view(buffer.get(), got);
        }

        // Finish: what is left, and the last row.
        if (!reader.Finish(result.failure))
            return result;
        cells->ShrinkToFit();
        result.cells = std::move(cells);
    }
    catch (const std::length_error&)
    {
        result.failure.osError = EFBIG;
    }
    return result;
}
