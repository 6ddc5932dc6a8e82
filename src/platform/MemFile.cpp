/*
 * Holds a whole file as a byte vector plus a read/write position. Write grows the vector through
 * Resize, which caps the size and turns allocation failures into the disk-full CFileException a
 * real file would raise. Seek may move past the end, and a later Write zero-fills the gap. Attach
 * and Detach move whole vectors in and out and rewind.
 */
#include "platform/MemFile.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <stdexcept>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

namespace
{
// Far beyond any real use; a corrupt seek position must not ask for terabytes.
constexpr ULONGLONG kMaxMemFileSize = 1ULL << 36;
}  // namespace

CMemFile::CMemFile(UINT) {}

// A null pointer gives an empty file whatever size says; otherwise the bytes are copied.
CMemFile::CMemFile(const BYTE* data, UINT size, UINT) : m_data(data, data + (data ? size : 0)) {}

CMemFile::CMemFile(std::vector<BYTE> bytes) : m_data(std::move(bytes)) {}

CMemFile::CMemFile(std::string_view bytes) : m_data(bytes.begin(), bytes.end()) {}

CMemFile::~CMemFile() = default;

// Always fails, filling in invalidFile for the given name when the caller asked for the error.
BOOL CMemFile::Open(LPCTSTR fileName, UINT, CFileException* error)
{
    if (error)
        *error = CFileException(CFileException::invalidFile, 0, fileName ? fileName : "");
    return FALSE;
}

void CMemFile::Resize(ULONGLONG newLength)
{
    // Requests over the cap and allocation failures alike surface as diskFull with ENOMEM.
    if (newLength > kMaxMemFileSize)
        CFileException::Throw(CFileException::diskFull, ENOMEM, m_strFileName);
    try
    {
        m_data.resize(static_cast<std::size_t>(newLength));
    }
    catch (const std::bad_alloc&)
    {
        CFileException::Throw(CFileException::diskFull, ENOMEM, m_strFileName);
    }
    catch (const std::length_error&)
    {
        CFileException::Throw(CFileException::diskFull, ENOMEM, m_strFileName);
    }
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    // At or past the end a read gives 0. Example: 10 bytes, position 8, count 5 copies 2 bytes and
    // leaves the position at 10.
    if (m_position >= m_data.size() || count == 0)
        return 0;
    std::size_t available = m_data.size() - static_cast<std::size_t>(m_position);
    std::size_t n = count < available ? count : available;
    std::memcpy(buffer, m_data.data() + m_position, n);
    m_position += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    // Example: 4 bytes, position 6, writing 2 resizes to 8, so bytes 4 and 5 become zeros.
    ULONGLONG endPos = m_position + count;
    if (endPos > m_data.size())
        Resize(endPos);
    std::memcpy(m_data.data() + m_position, buffer, count);
    m_position = endPos;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    LONGLONG base = from == current ? static_cast<LONGLONG>(m_position)
                    : from == end   ? static_cast<LONGLONG>(m_data.size())
                                    : 0;
    // Positions past the end are allowed; writing there fills the gap with zeros.
    if (offset < -base || offset > static_cast<LONGLONG>(kMaxMemFileSize) - base)
        CFileException::Throw(CFileException::badSeek, EINVAL, m_strFileName);
    m_position = static_cast<ULONGLONG>(base + offset);
    return m_position;
}

void CMemFile::SetLength(ULONGLONG newLength)
{
    Resize(newLength);
    // Example: position 7, SetLength(4) leaves the position at 4.
    if (m_position > newLength)
        m_position = newLength;
}

void CMemFile::Close()
{
    m_data.clear();
    // shrink_to_fit gives back the capacity too, not just the contents.
    m_data.shrink_to_fit();
    m_position = 0;
}

void CMemFile::Abort()
{
    Close();
}

void CMemFile::Attach(std::vector<BYTE> bytes)
{
    m_data = std::move(bytes);
    m_position = 0;
}

std::vector<BYTE> CMemFile::Detach()
{
    std::vector<BYTE> bytes = std::move(m_data);
    // A moved-from vector is only known to be valid, so it is cleared to leave the file empty.
    m_data.clear();
    m_position = 0;
    return bytes;
}
