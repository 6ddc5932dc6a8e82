/*
 * Reads an import file in blocks of 65536 bytes. Open looks for a byte order mark among the first
 * bytes and keeps its size and code page. Rewind seeks past the mark and drops any buffered text.
 * Fill replaces m_text with the next block: the bytes as read, or the UTF-8 decoded from the whole
 * code units gathered in m_raw. A read error stays in m_failed and m_error until Rewind or Close.
 */
#include "importexport/ImportText.h"

#include <cerrno>

#include "foundation/text/ByteOrderMark.h"
#include "platform/CodePageConv.h"

namespace
{
constexpr std::size_t kBlockSize = 65536;

// The bytes of a code unit of UTF-16 or UTF-32.
std::size_t UnitSize(int codePage)
{
    return codePage == 12000 || codePage == 12001 ? 4 : 2;
}
}  // namespace

CImportText::~CImportText()
{
    Close();
}

bool CImportText::Open(const char* path)
{
    Close();
    m_file = std::fopen(path, "rb");
    if (!m_file)
        return false;
    char start[kByteOrderMarkBytes];
    const std::size_t got = std::fread(start, 1, sizeof start, m_file);
    if (got < sizeof start && std::ferror(m_file))
        return CloseAfterFailure();
    const ByteOrderMark mark = FindByteOrderMark(std::string_view(start, got));
    m_markSize = mark.size;
    // A mark naming code page 65001 leaves m_codePage at 0, as no mark does, so the bytes after it
    // are the text; the mark's size is still skipped.
    m_codePage = mark && mark.codePage != 65001 ? mark.codePage : 0;
    return Rewind() || CloseAfterFailure();
}

bool CImportText::CloseAfterFailure()
{
    // Close may change errno, so the reason is saved and put back for the caller.
    const int error = errno;
    Close();
    errno = error;
    return false;
}

void CImportText::Close()
{
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
    m_text.clear();
    m_raw.clear();
    m_pos = 0;
    m_failed = false;
}

bool CImportText::Rewind()
{
    m_text.clear();
    m_raw.clear();
    m_pos = 0;
    m_failed = false;
    std::clearerr(m_file);
    return std::fseek(m_file, static_cast<long>(m_markSize), SEEK_SET) == 0;
}

bool CImportText::Fill()
{
    m_pos = 0;
    m_text.clear();
    if (!m_file || m_failed)
    {
        if (m_failed)
            errno = m_error;
        return false;
    }
    char buffer[kBlockSize];
    for (;;)
    {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, m_file);
        // Only a read that gives no bytes counts as failed, so bytes read before an error are
        // still returned. EIO is used when errno is 0, so a reason is always set.
        if (got == 0 && std::ferror(m_file))
        {
            m_failed = true;
            m_error = errno ? errno : EIO;
            errno = m_error;
            return false;
        }
        if (m_codePage == 0)
        {
            m_text.assign(buffer, got);
            return got != 0;
        }
        m_raw.append(buffer, got);
        // Only whole code units are decoded, and a UTF-16 high surrogate waits for its partner; what the file
        // leaves unfinished at its end is decoded as it is (U+FFFD).
        std::size_t whole = got == 0 ? m_raw.size() : m_raw.size() - m_raw.size() % UnitSize(m_codePage);
        // For code page 1201 the first byte of the last unit is tested, otherwise the second. A
        // byte from 0xD8 to 0xDB holds that unit back: for example, 6 raw bytes ending in a high
        // surrogate decode only the first 4.
        if (got != 0 && UnitSize(m_codePage) == 2 && whole >= 2)
        {
            const std::size_t high = m_codePage == 1201 ? whole - 2 : whole - 1;
            if ((static_cast<unsigned char>(m_raw[high]) & 0xFC) == 0xD8)
                whole -= 2;
        }
        // With no whole unit yet, read again rather than return an empty block, which Get would
        // take as the end.
        if (whole == 0 && got != 0)
            continue;
        m_text = DecodeFromCodePage(m_codePage, std::string_view(m_raw).substr(0, whole));
        m_raw.erase(0, whole);
        if (!m_text.empty())
            return true;
        if (got == 0)
            return false;
    }
}
