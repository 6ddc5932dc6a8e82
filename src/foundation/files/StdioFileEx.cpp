/*
 * Converts text lines between the program's UTF-8 and a file in a code page or little-endian
 * UTF-16. Open picks the encoding and forces binary mode. ReadString skips a byte-order mark only
 * at position 0 while m_bCheckBom is set, which Open and Seek set and each line read clears.
 * Reading follows m_bUtf16, detected from the file, while writing follows the modeWriteUtf16 flag
 * kept in m_nOpenFlags.
 */
#include "foundation/files/StdioFileEx.h"

#include <string_view>

#include "foundation/containers/InvalidArgException.h"
#include "platform/CodePageConv.h"

namespace
{
constexpr int kUtf8CodePage = 65001;
constexpr std::string_view kUtf16Bom("\xFF\xFE", 2);
constexpr std::string_view kUtf8Bom("\xEF\xBB\xBF", 3);
}  // namespace

CStdioFileEx::CStdioFileEx(LPCTSTR fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

BOOL CStdioFileEx::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    m_bUtf16 = (openFlags & modeWriteUtf16) != 0;
    // Text mode is swapped for binary so line ends reach the conversion untouched; the UTF-16 flag
    // stays in m_nOpenFlags for WriteString but is masked off before the base class sees it.
    m_nOpenFlags = (openFlags & ~static_cast<UINT>(typeText)) | typeBinary;
    if (!CStdioFile::Open(fileName, m_nOpenFlags & ~modeWriteUtf16, error))
        return FALSE;
    // With neither modeWrite nor modeCreate set, the first two bytes decide UTF-16 and override
    // the flag; a file shorter than two bytes is read as a code page.
    if ((m_nOpenFlags & (modeWrite | modeCreate)) == 0)
    {
        char mark[2] = {};
        m_bUtf16 = Read(mark, 2) == 2 && std::string_view(mark, 2) == kUtf16Bom;
        Seek(0, begin);
    }
    m_bCheckBom = true;
    return TRUE;
}

void CStdioFileEx::SetFilePath(LPCTSTR path)
{
    if (!path)
        ThrowInvalidArgException();
    CStdioFile::SetFilePath(path);
}

ULONGLONG CStdioFileEx::Seek(LONGLONG offset, UINT from)
{
    m_bCheckBom = true;
    return CStdioFile::Seek(offset, from);
}

int CStdioFileEx::EffectiveCodePage() const
{
    return m_nCodePage <= 0 ? GetDefaultAnsiCodePage() : m_nCodePage;
}

BOOL CStdioFileEx::ReadString(CString& line)
{
    if (m_bCheckBom && GetPosition() == 0)
    {
        // Only a real mark is skipped: a file from elsewhere may start with text right away.
        const std::string_view mark = m_bUtf16                               ? kUtf16Bom
                                      : EffectiveCodePage() == kUtf8CodePage ? kUtf8Bom
                                                                             : std::string_view();
        if (!mark.empty() && PeekBytes(mark.size()) == mark)
            SkipPeekedBytes(mark.size());
    }

    m_lineBytes.clear();
    if (!ReadLineBytes(m_lineBytes, m_bUtf16 ? 2 : 1))
    {
        line.Empty();
        return FALSE;
    }

    if (m_bUtf16)
    {
        // A UTF-16 line feed is the unit 0A 00, dropped before the bytes are paired.
        if (m_lineBytes.size() >= 2 && m_lineBytes.compare(m_lineBytes.size() - 2, 2, std::string_view("\n\0", 2)) == 0)
            m_lineBytes.resize(m_lineBytes.size() - 2);
        std::u16string units(m_lineBytes.size() / 2, u'\0');
        // Little-endian: the even byte is the low half, so bytes 41 00 give the unit 0x0041, "A";
        // an odd last byte is left out of the pairing.
        for (std::size_t i = 0; i < units.size(); ++i)
            units[i] = static_cast<char16_t>(static_cast<unsigned char>(m_lineBytes[2 * i]) |
                                             (static_cast<unsigned char>(m_lineBytes[2 * i + 1]) << 8));
        line = Utf16ToUtf8(units);
        // A file cut after half a unit: the stray byte is shown, not dropped.
        if (m_lineBytes.size() % 2 != 0)
            line += "\xEF\xBF\xBD";
    }
    else
    {
        if (!m_lineBytes.empty() && m_lineBytes.back() == '\n')
            m_lineBytes.pop_back();
        const int codePage = EffectiveCodePage();
        line = codePage == kUtf8CodePage ? SanitizeUtf8(m_lineBytes) : DecodeFromCodePage(codePage, m_lineBytes);
    }

    if (!line.IsEmpty() && line.str().back() == '\r')
        line.str().pop_back();
    m_bCheckBom = false;
    return TRUE;
}

std::string CStdioFileEx::EncodeForFile(const std::string& text) const
{
    const int codePage = EffectiveCodePage();
    bool lossy = false;
    std::string bytes = EncodeToCodePage(codePage, text, &lossy);
    // The whole-text encoding stands when nothing was lost or the replacement character is still
    // '#'; only otherwise is the text encoded character by character.
    if (!lossy || m_chDefault == '#')
        return bytes;

    // Another replacement character: encode the runs the code page can take and put the character between.
    bytes.clear();
    std::string run;
    std::size_t pos = 0;
    // DecodeUtf8At moves pos past one UTF-8 character, which is then tried on its own. Characters
    // the code page has collect in run; at each missing one the run is flushed and m_chDefault
    // written. For "a", a missing character, "b" and '?', the bytes are those of "a", then "?",
    // then "b".
    while (pos < text.size())
    {
        const std::size_t start = pos;
        DecodeUtf8At(text, pos);
        const std::string_view ch(text.data() + start, pos - start);
        bool missing = false;
        EncodeToCodePage(codePage, ch, &missing);
        if (!missing)
        {
            run.append(ch);
            continue;
        }
        bytes += EncodeToCodePage(codePage, run);
        run.clear();
        bytes += m_chDefault;
    }
    bytes += EncodeToCodePage(codePage, run);
    return bytes;
}

void CStdioFileEx::WriteString(LPCTSTR text)
{
    if (!text)
        return;
    const bool utf16 = (m_nOpenFlags & modeWriteUtf16) != 0;
    // The mark goes only at offset 0, so appending to a non-empty file adds none.
    if (m_bWriteBom && GetPosition() == 0)
    {
        if (utf16)
            WriteRaw(kUtf16Bom);
        else if (EffectiveCodePage() == kUtf8CodePage)
            WriteRaw(kUtf8Bom);
    }

    if (utf16)
    {
        const std::u16string units = Utf8ToUtf16(text);
        std::string bytes;
        bytes.reserve(units.size() * 2);
        for (char16_t unit : units)
        {
            bytes += static_cast<char>(unit & 0xFF);
            bytes += static_cast<char>(unit >> 8);
        }
        WriteRaw(bytes);
        return;
    }
    WriteRaw(EncodeForFile(std::string(text)));
}

LONGLONG CStdioFileEx::GetCharCount() const
{
    if (!IsOpen())
        return 0;
    const auto length = static_cast<LONGLONG>(GetLength());
    if (!m_bUtf16)
        return length;
    // The first two bytes are taken as the mark: a 10-byte file counts (10 - 2) / 2 = 4 units.
    return length < 2 ? 0 : (length - 2) / 2;
}

bool CStdioFileEx::IsUnicodeFile(LPCTSTR path)
{
    CFile file;
    if (!path || !file.Open(path, CFile::modeRead | CFile::typeBinary))
        return false;
    char mark[2] = {};
    try
    {
        return file.Read(mark, 2) == 2 && std::string_view(mark, 2) == kUtf16Bom;
    }
    catch (const CFileException&)
    {
        return false;
    }
}
