/*
 * Buffered line-oriented reading and writing over CFile, with text-mode line-end translation and
 * the replacing write. Read bytes wait in m_readBuffer from m_readPos on, and written bytes
 * collect in m_writeBuffer until it reaches kChunk or a call needs the system position. Reads
 * flush pending writes and writes drop unread buffered bytes by seeking back, so at most one
 * buffer holds bytes at a time, which GetPosition relies on. Open decides whether writes go to a
 * FileReplacement temporary; Close commits it, while Abort and a destructor run during unwinding
 * drop it.
 */
#include "platform/StdioFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/FileReplacement.h"

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

namespace
{
// Size of each read from the system, and the write-buffer size at which pending bytes are handed
// on.
constexpr std::size_t kChunk = 64 * 1024;

// The file a name stands for: absolute, and through a symbolic link to the file it points at, so that
// replacing it keeps the link.
std::string ResolveTarget(const char* name)
{
    std::error_code ec;
    // When absolute() fails the name is used as given.
    std::filesystem::path path = std::filesystem::absolute(std::filesystem::path(name), ec);
    if (ec)
        path = name;
    // Only a link is resolved; weakly_canonical follows the links along the path and accepts a
    // target that does not exist yet, and any error falls back to the normalized absolute path.
    if (std::filesystem::is_symlink(path, ec))
    {
        std::filesystem::path resolved = std::filesystem::weakly_canonical(path, ec);
        if (!ec)
            return resolved.string();
    }
    return path.lexically_normal().string();
}

}  // namespace

CStdioFile::CStdioFile(LPCTSTR fileName, UINT openFlags)
{
    CFileException error;
    // A constructed object is therefore always open.
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CStdioFile::~CStdioFile()
{
    if (!IsOpen())
        return;
    // A file left behind by an exception keeps the old contents rather than a half-written new one.
    if (m_pReplacement && std::uncaught_exceptions() > m_unwindingAtOpen)
    {
        Abort();
        return;
    }
    // Close may throw while flushing or committing; the destructor must not let that escape, so a
    // failure aborts instead.
    try
    {
        Close();
    }
    catch (...)
    {
        Abort();
    }
}

BOOL CStdioFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    // Reopening an object drops the buffers and any uncommitted replacement of the previous open.
    Abort();
    m_bTextMode = (openFlags & typeBinary) == 0;
    m_unwindingAtOpen = std::uncaught_exceptions();

    // Replacement only when the access bits are exactly modeWrite: modeCreate | modeWrite
    // replaces, while modeCreate | modeReadWrite, or any flags with modeNoTruncate, write in
    // place.
    const bool replacing = fileName && *fileName && (openFlags & modeCreate) && !(openFlags & modeNoTruncate) &&
                           (openFlags & 0x3) == modeWrite;
    if (!replacing)
        return CFile::Open(fileName, openFlags, error);

    const std::string target = ResolveTarget(fileName);
    struct stat existing = {};
    // stat follows links, so existing describes the resolved target.
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // Devices and pipes are written to, never replaced.
    if (exists && !S_ISREG(existing.st_mode))
        return CFile::Open(fileName, openFlags, error);
    if (exists)
    {
        // The old file must be one we may write and that no other open file denies to writers.
        CFile probe;
        // The target is opened for writing with the caller's bits under 0x70 and abandoned at
        // once, so a file that could not be written in place fails here, with that error, before
        // any temporary is made.
        if (!probe.Open(target.c_str(), modeWrite | (openFlags & 0x70), error))
            return FALSE;
        probe.Abort();
    }

    auto replacement = std::make_unique<FileReplacement>();
    const ReplaceStatus status = replacement->Begin(target);
    if (!status.Ok())
    {
        // A folder that takes no new files may still let us write the existing file itself.
        const int osError = status.ErrorNumber();
        // Permission and read-only errors fall back to writing an existing file in place; for a
        // file that does not exist yet they are reported.
        if (exists && (osError == EACCES || osError == EPERM || osError == EROFS))
            return CFile::Open(fileName, openFlags, error);
        if (error)
        {
            // ENOENT becomes badPath; the error names the resolved target.
            int cause = osError == ENOENT ? CFileException::badPath : CFileException::OsErrorToCause(osError);
            *error = CFileException(cause, osError, CString(target));
        }
        return FALSE;
    }
    // The temporary gets the caller's flags; an error would name the temporary, so its name is
    // replaced by the target's.
    if (!CFile::Open(replacement->TemporaryPath().c_str(), openFlags, error))
    {
        if (error)
            error->m_strFileName = target;
        return FALSE;
    }
    m_pReplacement = std::move(replacement);
    // Later errors, including those from committing, name the real file, not the temporary.
    m_strFileName = target;
    return TRUE;
}

bool CStdioFile::FillReadBuffer()
{
    // Pending writes go out first so the system position lies past them.
    FlushWriteBuffer();
    if (m_readPos > 0)
    {
        // Consumed bytes are dropped, so the buffer holds only unread bytes followed by the new
        // chunk.
        m_readBuffer.erase(0, m_readPos);
        m_readPos = 0;
    }
    const std::size_t old = m_readBuffer.size();
    m_readBuffer.resize(old + kChunk);
    UINT got = 0;
    try
    {
        got = CFile::Read(m_readBuffer.data() + old, static_cast<UINT>(kChunk));
    }
    catch (...)
    {
        // A throwing read must not leave the unfilled tail counted as data.
        m_readBuffer.resize(old);
        throw;
    }
    m_readBuffer.resize(old + got);
    // False only when the system read returned nothing, that is at end of file.
    return got > 0;
}

void CStdioFile::DropReadBuffer()
{
    // The system position is ahead of the logical one by the unread bytes; after reading 65536
    // bytes and consuming 100 it seeks back 65436.
    const std::size_t unread = m_readBuffer.size() - m_readPos;
    m_readBuffer.clear();
    m_readPos = 0;
    if (unread > 0)
        CFile::Seek(-static_cast<LONGLONG>(unread), current);
}

void CStdioFile::FlushWriteBuffer()
{
    if (m_writeBuffer.empty())
        return;
    std::string pending;
    // The swap empties m_writeBuffer before writing, so a throwing Write leaves it empty.
    pending.swap(m_writeBuffer);
    std::string_view rest = pending;
    while (!rest.empty())
    {
        // Parts of at most 2^30 bytes keep each count within UINT.
        const std::size_t part = std::min<std::size_t>(rest.size(), 1u << 30);
        CFile::Write(rest.data(), static_cast<UINT>(part));
        rest.remove_prefix(part);
    }
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    CheckOpen();
    FlushWriteBuffer();
    auto* out = static_cast<char*>(buffer);
    UINT done = 0;
    const std::size_t buffered = std::min<std::size_t>(count, m_readBuffer.size() - m_readPos);
    if (buffered > 0)
    {
        std::memcpy(out, m_readBuffer.data() + m_readPos, buffered);
        m_readPos += buffered;
        done = static_cast<UINT>(buffered);
    }
    if (done < count)
    {
        // Buffered bytes are used up; the rest is read straight into the caller's buffer and may
        // be short at end of file.
        m_readBuffer.clear();
        m_readPos = 0;
        done += CFile::Read(out + done, count - done);
    }
    return done;
}

void CStdioFile::Write(const void* buffer, UINT count)
{
    CheckOpen();
    DropReadBuffer();
    m_writeBuffer.append(static_cast<const char*>(buffer), count);
    // Smaller writes wait for the threshold, Flush, Close, a read or a seek.
    if (m_writeBuffer.size() >= kChunk)
        FlushWriteBuffer();
}

void CStdioFile::WriteRaw(std::string_view bytes)
{
    CheckOpen();
    DropReadBuffer();
    m_writeBuffer.append(bytes);
    if (m_writeBuffer.size() >= kChunk)
        FlushWriteBuffer();
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from)
{
    CheckOpen();
    FlushWriteBuffer();
    // A relative seek starts from the logical position: with 1000 bytes buffered and 300 consumed,
    // Seek(0, current) becomes CFile::Seek(-700, current).
    if (from == current)
        offset -= static_cast<LONGLONG>(m_readBuffer.size() - m_readPos);
    m_readBuffer.clear();
    m_readPos = 0;
    return CFile::Seek(offset, from);
}

// Pending bytes may reach past the system's length: length 10, position 8 and 5 buffered bytes
// give 13.
ULONGLONG CStdioFile::GetLength() const
{
    // Buffered bytes always follow the system's position directly.
    return std::max(CFile::GetLength(), CFile::GetPosition() + m_writeBuffer.size());
}

void CStdioFile::SetLength(ULONGLONG newLength)
{
    CheckOpen();
    // Flushing then dropping puts the system position where the logical one is before the length
    // changes.
    FlushWriteBuffer();
    DropReadBuffer();
    CFile::SetLength(newLength);
}

ULONGLONG CStdioFile::GetPosition() const
{
    // At most one of the two corrections is non-zero.
    return CFile::GetPosition() - (m_readBuffer.size() - m_readPos) + m_writeBuffer.size();
}

void CStdioFile::Flush()
{
    CheckOpen();
    // This does not call CFile::Flush; only CommitReplacement does.
    FlushWriteBuffer();
}

void CStdioFile::CommitReplacement()
{
    CFile::Flush();
    // The temporary must be flushed and closed before Commit puts it in place.
    CFile::Close();
    const ReplaceStatus status = m_pReplacement->Commit();
    // Reset before throwing, so a failed commit is not tried again and the object no longer
    // replaces.
    m_pReplacement.reset();
    if (!status.Ok())
        status.Throw(m_strFileName);
}

void CStdioFile::DiscardReplacement()
{
    m_pReplacement.reset();
}

void CStdioFile::Close()
{
    // Nothing is buffered on a closed file; the rest is left to CFile::Close.
    if (!IsOpen())
    {
        CFile::Close();
        return;
    }
    try
    {
        FlushWriteBuffer();
        m_readBuffer.clear();
        m_readPos = 0;
        if (!m_pReplacement)
            CFile::Close();
        else
            CommitReplacement();
    }
    catch (...)
    {
        // Any failure drops the buffers and the uncommitted replacement before the exception goes
        // on.
        Abort();
        throw;
    }
}

void CStdioFile::Abort()
{
    m_readBuffer.clear();
    m_readPos = 0;
    // Unwritten bytes are thrown away, and the replacement is dropped without Commit after its
    // handle is closed.
    m_writeBuffer.clear();
    CFile::Abort();
    DiscardReplacement();
}

std::string_view CStdioFile::PeekBytes(std::size_t count)
{
    CheckOpen();
    // Refills until count bytes are buffered or the file ends; nothing is consumed.
    while (m_readBuffer.size() - m_readPos < count && FillReadBuffer())
    {
    }
    const std::size_t available = std::min(count, m_readBuffer.size() - m_readPos);
    return std::string_view(m_readBuffer.data() + m_readPos, available);
}

void CStdioFile::SkipPeekedBytes(std::size_t count)
{
    // Never skips past the buffered bytes.
    m_readPos += std::min(count, m_readBuffer.size() - m_readPos);
}

bool CStdioFile::ReadLineBytes(std::string& out, int unitSize)
{
    CheckOpen();
    FlushWriteBuffer();
    bool any = false;
    for (;;)
    {
        const std::size_t left = m_readBuffer.size() - m_readPos;
        // With two-byte units a single leftover byte is moved to the front by FillReadBuffer and
        // completed, keeping units aligned with m_readPos.
        if (left < static_cast<std::size_t>(unitSize) && !FillReadBuffer())
        {
            // End of the file; a last odd byte of a two-byte file is still part of the line.
            if (m_readPos < m_readBuffer.size())
            {
                out.append(m_readBuffer, m_readPos, std::string::npos);
                m_readPos = m_readBuffer.size();
                any = true;
            }
            return any;
        }
        const char* data = m_readBuffer.data();
        const std::size_t size = m_readBuffer.size();
        if (unitSize == 1)
        {
            const void* hit = std::memchr(data + m_readPos, '\n', size - m_readPos);
            if (hit)
            {
                const std::size_t end = static_cast<const char*>(hit) - data + 1;
                out.append(data + m_readPos, end - m_readPos);
                m_readPos = end;
                return true;
            }
            out.append(data + m_readPos, size - m_readPos);
            m_readPos = size;
            // Part of a line is taken and the loop refills; any makes the call succeed if the file
            // then ends.
            any = true;
            continue;
        }
        std::size_t pos = m_readPos;
        // Only whole pairs are scanned: of 5 bytes without 0A 00, 4 are appended and the odd one
        // waits for the next fill.
        while (pos + 1 < size)
        {
            if (data[pos] == '\n' && data[pos + 1] == '\0')
            {
                out.append(data + m_readPos, pos + 2 - m_readPos);
                m_readPos = pos + 2;
                return true;
            }
            pos += 2;
        }
        if (pos > m_readPos)
        {
            out.append(data + m_readPos, pos - m_readPos);
            m_readPos = pos;
            any = true;
        }
    }
}

BOOL CStdioFile::ReadString(CString& line)
{
    std::string& text = line.str();
    text.clear();
    if (!ReadLineBytes(text, 1))
        return FALSE;
    if (!text.empty() && text.back() == '\n')
    {
        text.pop_back();
        // A carriage return is kept in binary mode, and a lone one at the end of the file stays in
        // text mode too.
        if (m_bTextMode && !text.empty() && text.back() == '\r')
            text.pop_back();
    }
    return TRUE;
}

char* CStdioFile::ReadString(char* buffer, UINT maxChars)
{
    if (!buffer || maxChars == 0)
        return nullptr;
    UINT count = 0;
    // One place is kept for the terminator, so with maxChars 1 nothing fits and the result is null
    // even when bytes remain.
    while (count + 1 < maxChars)
    {
        std::string_view next = PeekBytes(m_bTextMode ? 2 : 1);
        if (next.empty())
            break;
        // Two bytes are peeked in text mode to recognize "\r\n"; the '\r' is skipped and the '\n'
        // is copied on the next pass, while a '\r' that is the file's last byte is kept.
        if (m_bTextMode && next[0] == '\r' && next.size() == 2 && next[1] == '\n')
        {
            SkipPeekedBytes(1);
            continue;
        }
        buffer[count++] = next[0];
        SkipPeekedBytes(1);
        if (next[0] == '\n')
            break;
    }
    buffer[count] = '\0';
    return count == 0 ? nullptr : buffer;
}

void CStdioFile::WriteString(LPCTSTR text)
{
    if (!text)
        return;
    std::string_view rest(text);
    if (!m_bTextMode)
    {
        WriteRaw(rest);
        return;
    }
    CheckOpen();
    DropReadBuffer();
    for (char c : rest)
    {
        // A carriage return is added before every line feed, so "\r\n" in the text becomes
        // "\r\r\n".
        if (c == '\n')
            m_writeBuffer += '\r';
        m_writeBuffer += c;
    }
    // Checked once after the whole text, so a long text may leave the buffer well above kChunk
    // until this flush.
    if (m_writeBuffer.size() >= kChunk)
        FlushWriteBuffer();
}
