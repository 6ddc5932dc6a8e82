#pragma once
// CStdioFile: a buffered file read and written line by line. Unless opened with CFile::typeBinary it is a text
// file: writing turns every "\n" into "\r\n", reading turns "\r\n" back into "\n".
//
// A file opened to be created or truncated and written only (modeCreate | modeWrite without modeNoTruncate)
// is written to a temporary file beside it, which replaces the file when it is closed. Until then the old
// file stays as it was, and a file that is aborted, or destroyed while an exception unwinds, leaves it so.
// Special files (devices, pipes) and files in folders that refuse new files are written in place. A symbolic link
// stays a link: the file it names is replaced.

#include <memory>
#include <string>
#include <string_view>

#include "platform/File.h"
#include "platform/FileReplacement.h"

class CStdioFile : public CFile
{
    DECLARE_DYNAMIC(CStdioFile)

public:
    CStdioFile() = default;
    // Opens at once; throws CFileException when that fails.
    CStdioFile(LPCTSTR fileName, UINT openFlags);
    // Closes the file; a replacing write is completed unless an exception is unwinding the stack.
    ~CStdioFile() override;

    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG newLength) override;
    ULONGLONG GetPosition() const override;
    // Hands the buffered bytes to the system.
    void Flush() override;
    void Close() override;
    void Abort() override;

    // The next line without its line feed (in text mode also without the carriage return before it); FALSE,
    // with the line empty, when nothing is left.
    virtual BOOL ReadString(CString& line);
    // At most maxChars - 1 bytes up to and including the next line feed, zero-terminated (in text mode
    // "\r\n" arrives as "\n"); null when nothing is left.
    virtual char* ReadString(char* buffer, UINT maxChars);
    // Writes the text up to its terminating zero.
    virtual void WriteString(LPCTSTR text);

    bool IsTextMode() const { return m_bTextMode; }

protected:
    // Appends the bytes up to and including the next line feed to out. With unitSize 2 the file is read in
    // two-byte units and the line ends after the unit 0A 00. A last line may lack the line feed; a last odd
    // byte of a two-byte file is appended alone. False when nothing was left to read.
    bool ReadLineBytes(std::string& out, int unitSize);
    // Up to count bytes from the current position without consuming them (fewer near the end).
    std::string_view PeekBytes(std::size_t count);
    // Consumes bytes that PeekBytes has shown.
    void SkipPeekedBytes(std::size_t count);
    // Writes bytes as they are, without line-end translation.
    void WriteRaw(std::string_view bytes);

private:
    bool FillReadBuffer();
    void DropReadBuffer();
    void FlushWriteBuffer();
    void CommitReplacement();
    void DiscardReplacement();

    bool m_bTextMode = false;
    std::string m_readBuffer;
    std::size_t m_readPos = 0;
    std::string m_writeBuffer;
    // The temporary file written in place of the target until Close; null when the file is written in place.
    std::unique_ptr<FileReplacement> m_pReplacement;
    int m_unwindingAtOpen = 0;
};
