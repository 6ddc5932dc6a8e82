#pragma once
// CFile: a binary file over a POSIX file descriptor, the base of the memory file and the text files.
// Failures of reading, writing and seeking throw CFileException; Open reports its failure through the
// result and an optional exception object. Share modes are kept as advisory locks between the files this
// program opens (any process of it); other programs are not held back by them.

#include <ctime>

#include "platform/Exception.h"
#include "platform/Object.h"
#include "platform/String.h"
#include "platform/Types.h"

class CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)

public:
    enum Cause
    {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    CFileException() = default;
    CFileException(int cause, int osError = 0, const CString& fileName = CString())
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
    {
    }

    // Why writing a file failed, where that reason says more than the failure's whole message.
    enum class WriteReason : unsigned char
    {
        None,
        DiskFull,       // no room left on the disk or in the user's quota
        FileSizeLimit,  // the file would outgrow the limit set for the size of files (ulimit -f)
    };

    BOOL GetErrorMessage(CString& message) const override;
    // The reason alone, for a sentence of the caller's that names the file and says that it could not be written
    // ("Die Zieldatei X konnte nicht geschrieben werden: <reason>."), where the whole message would say both again:
    // a full disk, a file-size limit, a missing folder. Empty where the whole message is to follow such a sentence.
    // The message of such an error is this reason followed by "; X konnte nicht geschrieben werden.".
    virtual CString GetWriteReason() const;
    // The cause that best describes a C library error number.
    static int OsErrorToCause(int osError);
    [[noreturn]] static void Throw(int cause, int osError, const CString& fileName);
    [[noreturn]] static void ThrowOsError(int osError, const CString& fileName);
    // Throws the failure of a write of the file's bytes, marked with its reason. Only a write knows that its error
    // number means a full disk or the file-size limit: a read that fails with the same number means something else.
    [[noreturn]] static void ThrowWriteError(int osError, const CString& fileName);

    int m_cause = none;
    int m_lOsError = 0;  // errno of the failed call, 0 when none
    CString m_strFileName;
    WriteReason m_writeReason = WriteReason::None;  // set where a write failed
};

// What follows "X konnte nicht geschrieben werden: " (or "... nicht erstellt: ") for an error while X was written:
// a file error's write reason with its full stop, or else the error's whole message.
CString WriteFailureText(const std::exception& error);

// What GetStatus reports about a file or folder.
struct CFileStatus
{
    std::time_t m_ctime = 0;  // time of the last status change
    std::time_t m_mtime = 0;  // time of the last change of the contents
    std::time_t m_atime = 0;  // time of the last access
    ULONGLONG m_size = 0;
    BYTE m_attribute = 0;  // CFile::Attribute bits
    CString m_szFullName;
};

class CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)

public:
    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,  // taken as shareDenyNone
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,  // every file is closed in child processes anyway
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum Attribute : BYTE
    {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20
    };
    enum SeekPosition : UINT
    {
        begin = 0,
        current = 1,
        end = 2
    };
    static constexpr int hFileNull = -1;

    CFile() = default;
    // Opens at once; throws CFileException when that fails.
    CFile(LPCTSTR fileName, UINT openFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    // Reads up to count bytes; fewer only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG newLength);
    virtual ULONGLONG GetPosition() const;
    // Writes the system's buffers of the file to the disk.
    virtual void Flush();
    virtual void Close();
    // Closes without reporting errors; safe on a closed file.
    virtual void Abort();

    // Full path of the open file (empty for a memory file).
    virtual CString GetFilePath() const { return m_strFileName; }
    virtual void SetFilePath(LPCTSTR path) { m_strFileName = path; }
    // The last component of the path.
    virtual CString GetFileName() const;
    bool IsOpen() const { return m_hFile != hFileNull; }
    int GetHandle() const { return m_hFile; }

    static BOOL GetStatus(LPCTSTR fileName, CFileStatus& status);
    // Both throw CFileException on failure.
    static void Remove(LPCTSTR fileName);
    static void Rename(LPCTSTR oldName, LPCTSTR newName);

protected:
    void CheckOpen() const;

    int m_hFile = hFileNull;
    int m_hShareLock = hFileNull;  // second descriptor holding the share locks when m_hFile cannot
    CString m_strFileName;

private:
    bool TakeShareLocks(UINT openFlags, int& osError);
};
