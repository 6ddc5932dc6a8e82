#include "tables/TableFileReader.h"

#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/CodePageConv.h"

namespace
{
// The splitter's state survives from one block to the next.
class CTableSplitter
{
public:
    CTableSplitter(CTextCells& cells, char separator, int limit) : m_cells(cells), m_sep(separator), m_limit(limit) {}

    // From now on the text fed is the raw bytes of a single-byte code page, converted as the cells take them:
    // the file's bytes need no converted copy of their own.
    void ReadSingleBytes(const SingleByteCodePage* table) { m_table = table; }

    void Feed(std::string_view text)
    {
        const char* data = text.data();
        const std::size_t size = text.size();
        std::size_t runStart = 0;  // start of the bytes not yet moved into the cell
        auto flush = [&](std::size_t end)
        {
            if (end > runStart)
                AppendRun(std::string_view(data + runStart, end - runStart));
            runStart = end + 1;
        };
        for (std::size_t i = 0; i < size; ++i)
        {
            const char c = data[i];
            if (c == '\r')
            {
                flush(i);
                continue;
            }
            if (m_inQuotes)
            {
                if (c == '"')
                {
                    flush(i);
                    m_inQuotes = false;
                }
                else
                {
                    Count(c);
                }
                continue;
            }
            if (c == '\n')
            {
                flush(i);
                EndLine();
            }
            else if (c == m_sep)
            {
                flush(i);
                m_lineHasContent = true;
                ++m_lineCount;
                m_cells.EndCell();
                m_fieldCount = 0;
            }
            else if (c == '"' && m_fieldCount == 0)
            {
                flush(i);
                m_inQuotes = true;
            }
            else if (c == ' ' && (m_fieldCount > m_limit || m_lineCount > m_limit))
            {
                flush(i);
                m_cells.EndCell();
                m_fieldCount = 0;
                if (m_lineCount > m_limit)
                {
                    m_cells.EndRow();
                    StartLine();
                }
                else
                {
                    m_lineHasContent = true;
                    ++m_lineCount;
                }
            }
            else
            {
                Count(c);
            }
        }
        flush(size);
    }

    void Finish() { EndLine(); }

private:
    void AppendRun(std::string_view run)
    {
        if (!m_table)
        {
            m_cells.AppendToCell(run);
            return;
        }
        std::size_t start = 0;
        for (std::size_t i = 0; i < run.size(); ++i)
        {
            const auto byte = static_cast<unsigned char>(run[i]);
            if (byte < 0x80)
                continue;
            if (i > start)
                m_cells.AppendToCell(run.substr(start, i - start));
            m_cells.AppendToCell(std::string_view(m_table->utf8[byte], m_table->length[byte]));
            start = i + 1;
        }
        if (start < run.size())
            m_cells.AppendToCell(run.substr(start));
    }
    void Count(char c)
    {
        m_lineHasContent = true;
        // A raw byte is one character; in UTF-8 a character is counted at its first byte.
        if (m_table || (static_cast<unsigned char>(c) & 0xC0) != 0x80)
        {
            ++m_fieldCount;
            ++m_lineCount;
        }
    }
    void EndLine()
    {
        if (m_lineHasContent)
        {
            m_cells.EndCell();
            m_cells.EndRow();
        }
        StartLine();
    }
    void StartLine()
    {
        m_fieldCount = 0;
        m_lineCount = 0;
        m_lineHasContent = false;
        m_inQuotes = false;
    }

    CTextCells& m_cells;
    const SingleByteCodePage* m_table = nullptr;
    const char m_sep;
    const long long m_limit;
    long long m_fieldCount = 0;
    long long m_lineCount = 0;
    bool m_lineHasContent = false;
    bool m_inQuotes = false;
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

std::shared_ptr<CTextCells> SplitTableText(std::string_view utf8, char separator, int limit)
{
    auto cells = std::make_shared<CTextCells>();
    CTableSplitter splitter(*cells, separator, limit);
    splitter.Feed(utf8);
    splitter.Finish();
    return cells;
}

TableReadResult ReadTableFile(const CString& path, int codePage, char separator, int limit)
{
    TableReadResult result;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
    {
        result.osError = errno;
        return result;
    }
    std::fseek(file.get(), 0, SEEK_END);
    const long fileSize = std::ftell(file.get());
    std::fseek(file.get(), 0, SEEK_SET);

    auto cells = std::make_shared<CTextCells>();
    CTableSplitter splitter(*cells, separator, limit);
    constexpr std::size_t blockSize = 4 << 20;
    std::string block;
    std::string carry;  // bytes after the last line feed of the previous block
    bool first = true;
    bool estimated = false;
    std::size_t consumed = 0;  // raw bytes split so far
    bool wholeFile = !IsAsciiCompatible(codePage);
    int effectivePage = codePage;
    bool singleByte = false;
    const auto singleByteTable = std::make_unique<SingleByteCodePage>();
    try
    {
        std::vector<char> buffer(blockSize);
        for (;;)
        {
            const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get());
            if (got == 0)
            {
                if (std::ferror(file.get()))
                {
                    result.osError = errno ? errno : EIO;
                    return result;
                }
                break;
            }
            std::string_view bytes(buffer.data(), got);
            if (first)
            {
                first = false;
                if (bytes.starts_with("\xFF\xFE"))
                {
                    bytes.remove_prefix(2);
                    effectivePage = 1200;
                    wholeFile = true;
                }
                else if (codePage == 65001 && bytes.starts_with("\xEF\xBB\xBF"))
                {
                    bytes.remove_prefix(3);
                }
                // Room for the whole text (single-byte pages grow a little in UTF-8) avoids copying the
                // table while it grows.
                if (fileSize > 0 && !wholeFile)
                    cells->Reserve(static_cast<std::size_t>(fileSize) + static_cast<std::size_t>(fileSize) / 8, 0);
                singleByte = !wholeFile && GetSingleByteCodePage(effectivePage, *singleByteTable);
                if (singleByte)
                    splitter.ReadSingleBytes(singleByteTable.get());
            }
            if (wholeFile)
            {
                carry.append(bytes);
                continue;
            }
            if (singleByte)
            {
                splitter.Feed(bytes);
                consumed += bytes.size();
            }
            else
            {
                carry.append(bytes);
                const std::size_t cut = carry.rfind('\n');
                if (cut == std::string::npos)
                    continue;
                block = DecodeFromCodePage(effectivePage, std::string_view(carry).substr(0, cut + 1));
                consumed += cut + 1;
                carry.erase(0, cut + 1);
                splitter.Feed(block);
            }
            if (!estimated && fileSize > 0)
            {
                // The first block tells how many cells the file holds per byte.
                estimated = true;
                const double perByte = static_cast<double>(cells->GetCellTotal()) / static_cast<double>(consumed);
                cells->Reserve(0, static_cast<std::size_t>(perByte * static_cast<double>(fileSize) * 1.02) + 16);
            }
        }
        if (!carry.empty())
            splitter.Feed(DecodeFromCodePage(effectivePage, carry));
        splitter.Finish();
        cells->ShrinkToFit();
    }
    catch (const std::length_error&)
    {
        result.osError = EFBIG;
        return result;
    }
    result.cells = std::move(cells);
    return result;
}
