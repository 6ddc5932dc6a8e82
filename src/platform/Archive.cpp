/*
 * Implements the byte-level side of CArchive: one buffer that either collects written bytes until
 * Flush hands them to the file, or holds bytes read ahead, consumed from m_cur up to m_end.
 * Numbers go through fixed-width little-endian conversion, texts through an escaped length prefix,
 * and collection sizes through an escaped count. Every read passes CheckLoading and every write
 * passes CheckStoring, so a call in the wrong direction, or one made after Close or Abort, throws
 * before any byte moves. Lengths and counts taken from the data are compared with what is left via
 * RequireBytes before anything is allocated.
 */
#include "platform/Archive.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "platform/CodePageConv.h"
#include "platform/File.h"
#include "platform/OleDateTime.h"

IMPLEMENT_DYNAMIC(CArchiveException, CException)

static_assert(sizeof(long) == 8 && sizeof(int) == 4 && sizeof(short) == 2, "the archive assumes LP64 sizes");

namespace
{
// String length prefixes.
constexpr BYTE kByteEscape = 0xFF;
constexpr WORD kWideMarker = 0xFFFE;
constexpr WORD kWordEscape = 0xFFFF;
constexpr DWORD kDwordEscape = 0xFFFFFFFF;

// Byte i is the value shifted right by 8*i bits after widening to 64 bits, so WORD 0x1234 gives
// out[0]=0x34 and out[1]=0x12; a signed value is sign-extended first, but only its low sizeof(T)
// bytes are kept.
template <typename T>
void ToLittleEndian(T value, BYTE* out)
{
    for (std::size_t i = 0; i < sizeof(T); i++)
        out[i] = static_cast<BYTE>(static_cast<ULONGLONG>(value) >> (8 * i));
}

// Assembles sizeof(T) bytes, lowest first, into a 64-bit value and then narrows it to T; the bytes
// 0x34, 0x12 read as a WORD give 0x1234.
template <typename T>
T FromLittleEndian(const BYTE* in)
{
    ULONGLONG value = 0;
    for (std::size_t i = 0; i < sizeof(T); i++)
        value |= static_cast<ULONGLONG>(in[i]) << (8 * i);
    return static_cast<T>(value);
}
}  // namespace

// --- CArchiveException ---------------------------------------------------------------------------------

BOOL CArchiveException::GetErrorMessage(CString& message) const
{
    const char* text = nullptr;
    switch (m_cause)
    {
        case none:
            text = "Beim Archiv %1 ist kein Fehler aufgetreten.";
            break;
        case readOnly:
            text = "In das Archiv %1 kann nicht geschrieben werden, es ist zum Lesen geöffnet.";
            break;
        case endOfFile:
            text = "Die Daten im Archiv %1 enden unerwartet.";
            break;
        case writeOnly:
            text = "Aus dem Archiv %1 kann nicht gelesen werden, es ist zum Schreiben geöffnet.";
            break;
        case badIndex:
            text = "Das Archiv %1 verweist auf ein Objekt, das es nicht enthält.";
            break;
        case badClass:
            text = "Das Archiv %1 enthält ein Objekt einer unbekannten oder unerwarteten Klasse.";
            break;
        case badSchema:
            text = "Das Archiv %1 enthält ein Objekt in einer nicht unterstützten Version.";
            break;
        default:
            text = "Beim Lesen oder Schreiben des Archivs %1 ist ein Fehler aufgetreten.";
            break;
    }
    message = text;
    // Memory archives have no name or the partial archive's ".".
    bool inMemory = m_strFileName.IsEmpty() || m_strFileName == ".";
    // The %1 in the chosen text becomes the file name, or "(Speicher)" for an archive without a
    // name or a partial one.
    message.Replace("%1", inMemory ? CString("(Speicher)") : m_strFileName);
    return TRUE;
}

void CArchiveException::Throw(int cause, const CString& fileName)
{
    throw CArchiveException(cause, fileName);
}

// --- set-up and buffer ---------------------------------------------------------------------------------

CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : m_strFileName(file ? file->GetFilePath() : CString()),
      m_pFile(file),
      m_nMode(mode),
      m_buffer(static_cast<std::size_t>(std::max(bufferSize, 128)))
{
    // The buffer is at least 128 bytes whatever bufferSize asks for; slot 0 is filled here, so the
    // slots of loaded classes and objects start at index 1.
    m_loadSlots.push_back(LoadSlot{});  // index 0: the null object
}

CArchive::~CArchive()
{
    // After Close or Abort, m_pFile is null, and with bNoFlushOnDelete set the destructor leaves
    // the file untouched as well.
    if (m_pFile && !(m_nMode & bNoFlushOnDelete))
    {
        try
        {
            Flush();
        }
        catch (...)
        {
            // A destructor cannot report it; Close does.
        }
    }
    m_pFile = nullptr;
}

void CArchive::Fail(int cause) const
{
    CArchiveException::Throw(cause, m_strFileName);
}

void CArchive::CheckLoading() const
{
    // A missing file gives genericException before the direction is checked; a store-mode archive
    // gives writeOnly.
    if (!m_pFile)
        Fail(CArchiveException::genericException);
    if (!IsLoading())
        Fail(CArchiveException::writeOnly);
}

void CArchive::CheckStoring() const
{
    if (!m_pFile)
        Fail(CArchiveException::genericException);
    if (IsLoading())
        Fail(CArchiveException::readOnly);
}

void CArchive::Flush()
{
    if (!m_pFile)
        return;
    if (IsStoring())
    {
        if (m_cur > 0)
        {
            std::size_t count = m_cur;
            // m_cur is cleared before the file write, so if that write throws, a later Flush (for
            // example the destructor's) does not write the same bytes a second time.
            m_cur = 0;
            m_pFile->Write(m_buffer.data(), static_cast<UINT>(count));
        }
        return;
    }
    // Give back what was read ahead, so the file stands behind the last byte taken.
    std::size_t unread = m_end - m_cur;
    m_cur = m_end = 0;
    // Example: 4096 bytes were read ahead and 10 were consumed, so the file is moved back 4086
    // bytes and stands where the archive's reading logically stopped.
    if (unread > 0)
        m_pFile->Seek(-static_cast<LONGLONG>(unread), CFile::current);
}

// The file itself stays open; any later read or write on this archive throws genericException.
void CArchive::Close()
{
    Flush();
    m_pFile = nullptr;
}

// Buffered bytes are dropped unwritten, and when loading the file is not moved back to the last
// byte consumed.
void CArchive::Abort()
{
    m_cur = m_end = 0;
    m_pFile = nullptr;
}

// Moves the unread rest to the front, grows the buffer when count exceeds it, and then reads until
// count bytes are present; a file Read returning 0 means the data ended first. Example:
// m_cur=4090, m_end=4096, count=8 moves 6 bytes to the front, then refills the rest of the buffer.
bool CArchive::FillBuffer(UINT count)
{
    if (m_end - m_cur >= count)
        return true;
    if (m_cur > 0)
    {
        std::memmove(m_buffer.data(), m_buffer.data() + m_cur, m_end - m_cur);
        m_end -= m_cur;
        m_cur = 0;
    }
    if (m_buffer.size() < count)
        m_buffer.resize(count);
    while (m_end < count)
    {
        UINT got = m_pFile->Read(m_buffer.data() + m_end, static_cast<UINT>(m_buffer.size() - m_end));
        if (got == 0)
            return false;
        m_end += got;
    }
    return true;
}

// First takes what the buffer holds; a remainder at least as large as the buffer is read directly
// from the file, a smaller one through repeated refills. The result is short only when the file's
// Read returns 0.
UINT CArchive::Read(void* buffer, UINT count)
{
    CheckLoading();
    auto* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    std::size_t fromBuffer = std::min<std::size_t>(count, m_end - m_cur);
    if (fromBuffer > 0)
    {
        std::memcpy(out, m_buffer.data() + m_cur, fromBuffer);
        m_cur += fromBuffer;
        done = static_cast<UINT>(fromBuffer);
    }
    if (done == count)
        return done;
    if (count - done >= m_buffer.size())
    {
        // Large blocks go straight from the file.
        return done + m_pFile->Read(out + done, count - done);
    }
    // The buffer is used up at this point, so refilling starts again at its first byte.
    m_cur = m_end = 0;
    while (done < count)
    {
        if (m_cur == m_end)
        {
            m_cur = 0;
            m_end = m_pFile->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
            if (m_end == 0)
                break;
        }
        std::size_t n = std::min<std::size_t>(count - done, m_end - m_cur);
        std::memcpy(out + done, m_buffer.data() + m_cur, n);
        m_cur += n;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CArchive::ReadExact(void* buffer, UINT count)
{
    if (Read(buffer, count) != count)
        Fail(CArchiveException::endOfFile);
}

void CArchive::Write(const void* buffer, UINT count)
{
    CheckStoring();
    const auto* in = static_cast<const BYTE*>(buffer);
    // Example with a 4096-byte buffer, m_cur=4000 and count=200: the bytes do not fit, so Flush
    // writes the 4000, and because 200 is less than 4096 they are copied to the buffer's start
    // with m_cur=200.
    if (m_cur + count <= m_buffer.size())
    {
        std::memcpy(m_buffer.data() + m_cur, in, count);
        m_cur += count;
        return;
    }
    Flush();
    if (count >= m_buffer.size())
    {
        m_pFile->Write(in, count);
        return;
    }
    std::memcpy(m_buffer.data(), in, count);
    m_cur = count;
}

// The buffered bytes plus the rest of the file; a file whose length or position cannot be read
// yields the maximum, so RequireBytes cannot fail on it.
ULONGLONG CArchive::GetBytesLeft()
{
    ULONGLONG buffered = m_end - m_cur;
    try
    {
        ULONGLONG length = m_pFile->GetLength();
        ULONGLONG position = m_pFile->GetPosition();
        return buffered + (length > position ? length - position : 0);
    }
    catch (const CFileException&)
    {
        // A stream without a length: nothing to check against.
        return std::numeric_limits<ULONGLONG>::max();
    }
}

void CArchive::RequireBytes(ULONGLONG count)
{
    // The file's length is queried only when the buffered bytes alone do not cover count.
    if (count > m_end - m_cur && count > GetBytesLeft())
        Fail(CArchiveException::endOfFile);
}

// --- numbers -------------------------------------------------------------------------------------------

#define QV_ARCHIVE_STORE(TYPE)                 \
    CArchive& CArchive::operator<<(TYPE value) \
    {                                          \
        BYTE bytes[sizeof(TYPE)];              \
        ToLittleEndian(value, bytes);          \
        Write(bytes, sizeof(TYPE));            \
        return *this;                          \
    }

// STORED is the width in the data, which can differ from TYPE: int takes 4 bytes and long takes 8.
// Signed types take the stored unsigned value by conversion, so a stored WORD of 0xFFFF read into
// a short is -1.
#define QV_ARCHIVE_LOAD(TYPE, STORED)                                                 \
    CArchive& CArchive::operator>>(TYPE& value)                                       \
    {                                                                                 \
        CheckLoading();                                                               \
        if (!FillBuffer(sizeof(STORED)))                                              \
            Fail(CArchiveException::endOfFile);                                       \
        value = static_cast<TYPE>(FromLittleEndian<STORED>(m_buffer.data() + m_cur)); \
        m_cur += sizeof(STORED);                                                      \
        return *this;                                                                 \
    }

// Only these four widths are written here; the header's inline operators route int to UINT and
// long or long long to unsigned long, which is 8 bytes by the LP64 assertion above.
QV_ARCHIVE_STORE(BYTE)
QV_ARCHIVE_STORE(WORD)
QV_ARCHIVE_STORE(UINT)
QV_ARCHIVE_STORE(unsigned long)

QV_ARCHIVE_LOAD(BYTE, BYTE)
QV_ARCHIVE_LOAD(char, BYTE)
QV_ARCHIVE_LOAD(WORD, WORD)
QV_ARCHIVE_LOAD(short, WORD)
QV_ARCHIVE_LOAD(int, DWORD)
QV_ARCHIVE_LOAD(UINT, DWORD)
QV_ARCHIVE_LOAD(long, ULONGLONG)
QV_ARCHIVE_LOAD(unsigned long, ULONGLONG)
QV_ARCHIVE_LOAD(long long, ULONGLONG)
QV_ARCHIVE_LOAD(unsigned long long, ULONGLONG)

#undef QV_ARCHIVE_STORE
#undef QV_ARCHIVE_LOAD

CArchive& CArchive::operator>>(bool& value)
{
    BYTE byte = 0;
    *this >> byte;
    value = byte != 0;
    return *this;
}

CArchive& CArchive::operator<<(float value)
{
    // Floating-point values travel as their bit patterns through the 32- and 64-bit integer paths,
    // so their byte order is that of the integers.
    return *this << std::bit_cast<UINT>(value);
}

CArchive& CArchive::operator<<(double value)
{
    return *this << std::bit_cast<unsigned long>(value);
}

CArchive& CArchive::operator>>(float& value)
{
    UINT bits = 0;
    *this >> bits;
    value = std::bit_cast<float>(bits);
    return *this;
}

CArchive& CArchive::operator>>(double& value)
{
    unsigned long bits = 0;
    *this >> bits;
    value = std::bit_cast<double>(bits);
    return *this;
}

// --- texts ---------------------------------------------------------------------------------------------

CArchive& CArchive::operator<<(const CString& text)
{
    // The length counts the bytes of the stored string, and the bytes are written unconverted.
    std::size_t length = text.str().size();
    // Under 255 the prefix is one byte; otherwise 0xFF and a WORD; from 0xFFFE on, 0xFF, 0xFFFF
    // and a UINT; beyond that, 0xFFFFFFFF and 8 more bytes as well. Example: a 300-byte text is
    // written as FF, 2C 01 and then the 300 bytes.
    if (length < kByteEscape)
    {
        *this << static_cast<BYTE>(length);
    }
    else if (length < kWideMarker)
    {
        // 0xFFFE would read as the wide marker, so it takes the 32-bit form.
        *this << kByteEscape << static_cast<WORD>(length);
    }
    else if (length < kDwordEscape)
    {
        *this << kByteEscape << kWordEscape << static_cast<UINT>(length);
    }
    else
    {
        *this << kByteEscape << kWordEscape << static_cast<UINT>(kDwordEscape) << static_cast<unsigned long>(length);
    }
    Write(text.str().data(), static_cast<UINT>(length));
    return *this;
}

CArchive& CArchive::operator<<(const char* text)
{
    return *this << CString(text);
}

// Undoes that prefix; a WORD of 0xFFFE after the first 0xFF marks UTF-16 text, whose length then
// follows in the same escaped form and counts 16-bit units. Example: FF, FE FF, 05 is wide text of
// 5 units.
UINT_PTR CArchive::ReadStringLength(bool& wide)
{
    wide = false;
    BYTE byteLength = 0;
    *this >> byteLength;
    if (byteLength < kByteEscape)
        return byteLength;
    WORD wordLength = 0;
    *this >> wordLength;
    if (wordLength == kWideMarker)
    {
        wide = true;
        *this >> byteLength;
        if (byteLength < kByteEscape)
            return byteLength;
        *this >> wordLength;
    }
    if (wordLength < kWordEscape)
        return wordLength;
    UINT dwordLength = 0;
    *this >> dwordLength;
    if (dwordLength < kDwordEscape)
        return dwordLength;
    unsigned long longLength = 0;
    *this >> longLength;
    return longLength;
}

CString CArchive::ReadWideText(UINT_PTR length)
{
    // Keeps length*2 from overflowing before the byte check below.
    if (length > std::numeric_limits<ULONGLONG>::max() / 2)
        Fail(CArchiveException::endOfFile);
    RequireBytes(length * 2);
    std::vector<BYTE> bytes(length * 2);
    ReadExact(bytes.data(), static_cast<UINT>(bytes.size()));
    std::u16string units(length, u'\0');
    for (std::size_t i = 0; i < length; i++)
        units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    return CString(Utf16ToUtf8(units));
}

CArchive& CArchive::operator>>(CString& text)
{
    CheckLoading();
    bool wide = false;
    UINT_PTR length = ReadStringLength(wide);
    if (wide)
    {
        text = ReadWideText(length);
        return *this;
    }
    // The check comes before the string is allocated, so a huge length in damaged data throws
    // endOfFile rather than allocating.
    RequireBytes(length);
    if (length > std::numeric_limits<UINT>::max())
        Fail(CArchiveException::endOfFile);
    std::string bytes(length, '\0');
    ReadExact(bytes.data(), static_cast<UINT>(length));
    text = CString(std::move(bytes));
    return *this;
}

void CArchive::WriteString(LPCTSTR text)
{
    if (text)
        Write(text, static_cast<UINT>(std::strlen(text)));
}

// Appends buffered chunks up to the next '\n', across refills. Example: "ab\r\ncd" yields "ab",
// then "cd" with TRUE at the end of the data, then FALSE with an empty text.
BOOL CArchive::ReadString(CString& text)
{
    CheckLoading();
    std::string line;
    bool any = false;
    for (;;)
    {
        if (m_cur == m_end && !FillBuffer(1))
            break;
        any = true;
        const BYTE* start = m_buffer.data() + m_cur;
        const void* found = std::memchr(start, '\n', m_end - m_cur);
        if (found)
        {
            std::size_t n = static_cast<const BYTE*>(found) - start;
            line.append(reinterpret_cast<const char*>(start), n);
            m_cur += n + 1;
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            text = CString(std::move(line));
            return TRUE;
        }
        line.append(reinterpret_cast<const char*>(start), m_end - m_cur);
        m_cur = m_end;
    }
    text = CString(std::move(line));
    return any ? TRUE : FALSE;
}

CArchive& CArchive::operator<<(const CStringArray& texts)
{
    WriteCount(static_cast<UINT_PTR>(texts.GetSize()));
    for (const CString& text : texts)
        *this << text;
    return *this;
}

CArchive& CArchive::operator>>(CStringArray& texts)
{
    // Each text has at least its one-byte prefix, so ReadCount(1) refuses counts larger than the
    // bytes left.
    UINT_PTR count = ReadCount(1);
    if (count > static_cast<UINT_PTR>(std::numeric_limits<int>::max()))
        Fail(CArchiveException::endOfFile);
    // Texts are collected in a local array and copied only at the end, so a failing read leaves
    // texts as it was.
    CStringArray result;
    for (UINT_PTR i = 0; i < count; i++)
    {
        CString text;
        *this >> text;
        result.Add(text);
    }
    texts.Copy(result);
    return *this;
}

CArchive& CArchive::operator<<(const COleDateTime& date)
{
    return *this << static_cast<int>(date.m_status) << date.m_dt;
}

CArchive& CArchive::operator>>(COleDateTime& date)
{
    int status = 0;
    double value = 0.0;
    *this >> status >> value;
    date.m_dt = value;
    // A status the program never writes counts as an invalid date.
    date.m_status = status == COleDateTime::valid  ? COleDateTime::valid
                    : status == COleDateTime::null ? COleDateTime::null
                                                   : COleDateTime::invalid;
    return *this;
}

// --- counts --------------------------------------------------------------------------------------------

void CArchive::WriteCount(UINT_PTR count)
{
    // Under 0xFFFF the count is a WORD; otherwise 0xFFFF and a UINT, with a further 0xFFFFFFFF and
    // 8 bytes for the largest counts. Example: 70000 is written as FF FF, 70 11 01 00.
    if (count < kWordEscape)
    {
        *this << static_cast<WORD>(count);
        return;
    }
    *this << kWordEscape;
    if (count < kDwordEscape)
    {
        *this << static_cast<UINT>(count);
        return;
    }
    *this << static_cast<UINT>(kDwordEscape) << static_cast<unsigned long>(count);
}

UINT_PTR CArchive::ReadCount(UINT minElementSize)
{
    CheckLoading();
    WORD wordCount = 0;
    *this >> wordCount;
    UINT_PTR count = wordCount;
    if (wordCount == kWordEscape)
    {
        UINT dwordCount = 0;
        *this >> dwordCount;
        count = dwordCount;
        if (dwordCount == kDwordEscape)
        {
            unsigned long longCount = 0;
            *this >> longCount;
            count = longCount;
        }
    }
    // A minElementSize of 0 skips the check; the product is guarded against overflow. Example:
    // 1,000,000 elements of 4 bytes need 4,000,000 bytes left.
    if (minElementSize > 0 && count > 0)
    {
        if (count > std::numeric_limits<ULONGLONG>::max() / minElementSize)
            Fail(CArchiveException::endOfFile);
        RequireBytes(static_cast<ULONGLONG>(count) * minElementSize);
    }
    return count;
}
