/*
 * Opens, reads, writes and manages files through POSIX descriptors, and reports failures as
 * CFileException objects that carry a cause, the errno value and the path. Open turns the name
 * into an absolute path, opens without truncation, rejects folders, takes the share locks and only
 * then truncates. Read, Write, Seek, the length and position calls and Flush first check that the
 * descriptor is open. Write errors keep a disk-full or size-limit reason, which GetErrorMessage
 * and WriteFailureText put first. A second read-only descriptor may hold the share locks, and
 * Close or Abort closes it along with the file.
 */
#include "platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "platform/WriteFault.h"

IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CFile, CObject)

// --- CFileException ------------------------------------------------------------------------------------

BOOL CFileException::GetErrorMessage(CString& message) const
{
    // A file that cannot be found or a path that is no path, without any name: nobody gave one.
    if (m_strFileName.IsEmpty() && (m_cause == fileNotFound || m_cause == badPath))
    {
        message = "Es ist kein Dateiname angegeben.";
        return TRUE;
    }
    // The cause picks a text with %1 for the name. EISDIR, ENOMEM and EFBIG then replace that text
    // because they share a cause with other errors: OsErrorToCause maps EISDIR to accessDenied and
    // EFBIG to diskFull.
    const char* text = nullptr;
    switch (m_cause)
    {
        case none:
            text = "Bei %1 ist kein Fehler aufgetreten.";
            break;
        case fileNotFound:
            text = "Die Datei %1 wurde nicht gefunden.";
            break;
        case badPath:
            text = "Der Pfad %1 ist ungültig.";
            break;
        case tooManyOpenFiles:
            text = "Die Datei %1 konnte nicht geöffnet werden, weil zu viele Dateien geöffnet sind.";
            break;
        case accessDenied:
            text = "Der Zugriff auf %1 wurde verweigert.";
            break;
        case invalidFile:
            text = "Die Datei %1 ist nicht geöffnet oder kann so nicht verwendet werden.";
            break;
        case removeCurrentDir:
            text = "Der aktuelle Ordner %1 kann nicht entfernt werden.";
            break;
        case directoryFull:
            text = "Im Ordner von %1 ist kein Platz für weitere Einträge.";
            break;
        case badSeek:
            text = "Beim Positionieren in der Datei %1 ist ein Fehler aufgetreten.";
            break;
        case hardIO:
            text = "Beim Zugriff auf %1 ist ein Ein-/Ausgabefehler aufgetreten.";
            break;
        case sharingViolation:
            text = "Die Datei %1 wird gerade von einem anderen Programm verwendet.";
            break;
        case lockViolation:
            text = "Ein Bereich der Datei %1 ist gesperrt.";
            break;
        case endOfFile:
            text = "Beim Lesen von %1 wurde das Dateiende überschritten.";
            break;
        case diskFull:
            text = "Der Datenträger ist voll; %1 konnte nicht geschrieben werden.";
            break;
        default:
            text = "Beim Zugriff auf %1 ist ein unbekannter Fehler aufgetreten.";
            break;
    }
    // An error that shares its cause with others says what it is: a name that stands for a folder (one ending in
    // "/", say).
    if (m_lOsError == EISDIR)
        text = "%1 bezeichnet einen Ordner, keine Datei.";
    // A memory file that cannot grow, and a file too large for a read, share their cause with a full disk.
    else if (m_lOsError == ENOMEM)
        text = "Der Arbeitsspeicher reicht für %1 nicht aus.";
    else if (m_lOsError == EFBIG)
        text = "Die Datei %1 ist zu groß.";
    // Without a name, "eine unbenannte Datei" takes the place of %1, so no %1 is left in the
    // message.
    const CString name = m_strFileName.IsEmpty() ? CString("eine unbenannte Datei") : m_strFileName;
    // A full disk, a file-size limit and a missing folder say their reason first.
    if (const CString reason = GetWriteReason(); !reason.IsEmpty())
    {
        // ThrowWriteError sets the reason for ENOSPC, EDQUOT and EFBIG. The reason plus the name
        // then replaces the cause text, so an EFBIG write reads as a size limit, not as "zu groß".
        message = reason + "; " + name + " konnte nicht geschrieben werden.";
        return TRUE;
    }
    message = text;
    message.Replace("%1", name);
    return TRUE;
}

// Maps the write reason to a sentence fragment without a final full stop, which GetErrorMessage
// and WriteFailureText complete. None gives an empty text.
CString CFileException::GetWriteReason() const
{
    switch (m_writeReason)
    {
        case WriteReason::DiskFull:
            return "Der Datenträger ist voll";
        case WriteReason::FileSizeLimit:
            return "Die Größenbeschränkung für Dateien ist erreicht";
        case WriteReason::None:
            break;
    }
    return CString();
}

// Text for a failed write. A file error with a write reason gives that reason with a full stop.
// Any other exception gives its what(), which for a CException is its user text or its class name.
CString WriteFailureText(const std::exception& error)
{
    if (const auto* fileError = dynamic_cast<const CFileException*>(&error))
    {
        const CString reason = fileError->GetWriteReason();
        if (!reason.IsEmpty())
            return reason + ".";
    }
    return CString(error.what());
}

// Maps errno to the nearest cause, and unlisted values give genericException. Several errors share
// a cause, and GetErrorMessage tells some of them apart by m_lOsError. EWOULDBLOCK is also the
// value TakeShareLocks reports for a share conflict.
int CFileException::OsErrorToCause(int osError)
{
    switch (osError)
    {
        case 0:
            return none;
        case ENOENT:
            return fileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return badPath;
        case EMFILE:
        case ENFILE:
            return tooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
            return accessDenied;
        case EBADF:
            return invalidFile;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return diskFull;
        case EIO:
            return hardIO;
        case ESPIPE:
            return badSeek;
        case EWOULDBLOCK:
            return sharingViolation;
        case EBUSY:
            return removeCurrentDir;
        default:
            return genericException;
    }
}

void CFileException::Throw(int cause, int osError, const CString& fileName)
{
    throw CFileException(cause, osError, fileName);
}

void CFileException::ThrowOsError(int osError, const CString& fileName)
{
    throw CFileException(OsErrorToCause(osError), osError, fileName);
}

// Works like ThrowOsError but also records a write reason: ENOSPC and EDQUOT give DiskFull, and
// EFBIG gives FileSizeLimit. Other errors are thrown with no reason.
void CFileException::ThrowWriteError(int osError, const CString& fileName)
{
    CFileException error(OsErrorToCause(osError), osError, fileName);
    if (osError == ENOSPC || osError == EDQUOT)
        error.m_writeReason = WriteReason::DiskFull;
    else if (osError == EFBIG)
        error.m_writeReason = WriteReason::FileSizeLimit;
    throw error;
}

// --- share locks ---------------------------------------------------------------------------------------
// Each open file marks what it does and what it denies with shared locks on single bytes far beyond any real
// data: one byte for reading, one for writing, one for "denies reading" and one for "denies writing". An
// opener first asks whether another open file holds a byte that conflicts with its own wishes. The locks
// belong to the open file description, so they go away with the file, also when a process dies.

namespace
{
// The four lock bytes sit at base+0 to base+3, which stays within the largest off_t offset and far
// past real data.
constexpr off_t kShareLockBase = std::numeric_limits<off_t>::max() - 16;
enum ShareByte
{
    kReading = 0,
    kWriting = 1,
    kDeniesReading = 2,
    kDeniesWriting = 3
};

// Asks with F_OFD_GETLK whether a write lock could be placed on the byte. Holders take read locks,
// so another open file description holding the byte shows up as a conflict, while the caller's own
// description does not. A failing query counts as "nobody".
bool SomeoneHolds(int fd, int byte)
{
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kShareLockBase + byte;
    lock.l_len = 1;
    if (fcntl(fd, F_OFD_GETLK, &lock) != 0)
        return false;  // no locking on this file system: nothing to respect
    return lock.l_type != F_UNLCK;
}

// Takes a shared (read) lock so that several openers can hold the same byte. A failure is ignored,
// and that wish then goes unmarked.
void Hold(int fd, int byte)
{
    struct flock lock = {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kShareLockBase + byte;
    lock.l_len = 1;
    fcntl(fd, F_OFD_SETLK, &lock);
}
}  // namespace

// Turns the access and share flags into four wishes, refuses with EWOULDBLOCK when another open
// file holds a conflicting byte, and otherwise marks its own bytes. Example: modeRead with
// shareDenyWrite checks kDeniesReading and kWriting, then holds kReading and kDeniesWriting.
bool CFile::TakeShareLocks(UINT openFlags, int& osError)
{
    // Bits 0-1 hold the access mode and bits 4-6 the share mode. Each is compared as a whole
    // value, so only shareExclusive, shareDenyRead and shareDenyWrite deny anything.
    UINT access = openFlags & 0x3;
    bool reads = access == modeRead || access == modeReadWrite;
    bool writes = access == modeWrite || access == modeReadWrite;
    UINT share = openFlags & 0x70;
    bool deniesReading = share == shareExclusive || share == shareDenyRead;
    bool deniesWriting = share == shareExclusive || share == shareDenyWrite;

    // Shared locks need a descriptor open for reading.
    int lockFd = m_hFile;
    // The second descriptor lives in m_hShareLock until Close or Abort closes it, and its locks go
    // with it.
    if (!reads)
    {
        m_hShareLock = ::open(m_strFileName, O_RDONLY | O_CLOEXEC);
        if (m_hShareLock < 0)
        {
            m_hShareLock = hFileNull;
            return true;  // a file we may only write: go without the advisory locks
        }
        lockFd = m_hShareLock;
    }

    // A single conflict refuses the open. Nothing has been held yet at this point.
    if ((reads && SomeoneHolds(lockFd, kDeniesReading)) || (writes && SomeoneHolds(lockFd, kDeniesWriting)) ||
        (deniesReading && SomeoneHolds(lockFd, kReading)) || (deniesWriting && SomeoneHolds(lockFd, kWriting)))
    {
        osError = EWOULDBLOCK;
        return false;
    }
    if (reads)
        Hold(lockFd, kReading);
    if (writes)
        Hold(lockFd, kWriting);
    if (deniesReading)
        Hold(lockFd, kDeniesReading);
    if (deniesWriting)
        Hold(lockFd, kDeniesWriting);
    return true;
}

// --- CFile ---------------------------------------------------------------------------------------------

CFile::CFile(LPCTSTR fileName, UINT openFlags)
{
    // A constructor cannot return a status, so a failed Open is reported by throwing the filled
    // exception.
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    // Abort ignores close errors, so destruction never throws.
    Abort();
}

// Each failure goes through fail, which closes whatever is open, fills *error when one is given
// and returns FALSE.
BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    // Any file already open is closed first, so one CFile can be opened again.
    Abort();
    CString name = fileName ? fileName : "";
    auto fail = [&](int osError, int cause) -> BOOL
    {
        Abort();
        if (error)
            *error = CFileException(cause, osError, name);
        return FALSE;
    };

    // A null or empty name fails as badPath with ENOENT, which GetErrorMessage turns into its "no
    // file name" text.
    if (name.IsEmpty())
        return fail(ENOENT, CFileException::badPath);

    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(name.str()), ec);
    // When absolute fails, the name is kept as given. Setting m_strFileName before opening lets
    // every error text carry the full path. Example: "a/../b.txt" in /home/u becomes
    // /home/u/b.txt.
    m_strFileName = ec ? name : CString(full.lexically_normal().string());
    name = m_strFileName;

    int flags = O_CLOEXEC;
    // Any access value other than modeWrite or modeReadWrite opens for reading.
    switch (openFlags & 0x3)
    {
        case modeWrite:
            flags |= O_WRONLY;
            break;
        case modeReadWrite:
            flags |= O_RDWR;
            break;
        default:
            flags |= O_RDONLY;
            break;
    }
    // modeNoTruncate matters only together with modeCreate. Without modeCreate, a missing file
    // fails and an existing one is never truncated.
    if (openFlags & modeCreate)
    {
        flags |= O_CREAT;
        if (!(openFlags & modeNoTruncate))
            flags |= O_TRUNC;
    }

    // Truncating must wait until the share locks allow it.
    int fd = ::open(name, flags & ~O_TRUNC, 0666);
    if (fd < 0)
    {
        int osError = errno;
        int cause = CFileException::OsErrorToCause(osError);
        // A missing folder on the way is a bad path, not a missing file.
        if (osError == ENOENT && !std::filesystem::is_directory(full.parent_path(), ec))
            cause = CFileException::badPath;
        // Example: /x/missing/f.txt fails with ENOENT and is reported as badPath because
        // /x/missing is no folder.
        return fail(osError, cause);
    }
    m_hFile = fd;

    struct stat st = {};
    // A folder can be opened read-only, so it is caught here and refused as accessDenied with
    // EISDIR, which selects the "bezeichnet einen Ordner" text.
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
        return fail(EISDIR, CFileException::accessDenied);

    int osError = 0;
    // A share conflict fails before any truncation, so a refused open leaves the other opener's
    // data untouched.
    if (!TakeShareLocks(openFlags, osError))
        return fail(osError, CFileException::sharingViolation);

    // A file opened for reading only cannot be truncated through its descriptor.
    bool readOnly = (flags & O_ACCMODE) == O_RDONLY;
    // Only regular files are truncated, and a read-only open truncates by path instead. Example:
    // modeCreate|modeRead on an existing file opens with O_RDONLY and then calls truncate(name,
    // 0).
    if ((flags & O_TRUNC) && S_ISREG(st.st_mode) && (readOnly ? ::truncate(name, 0) : ftruncate(fd, 0)) != 0)
    {
        osError = errno;
        return fail(osError, CFileException::OsErrorToCause(osError));
    }
    return TRUE;
}

void CFile::CheckOpen() const
{
    if (m_hFile == hFileNull)
        CFileException::Throw(CFileException::invalidFile, EBADF, m_strFileName);
}

// Loops until count bytes are read or the file ends, retrying on EINTR. A short count means end of
// file, not an error. EBADF means the descriptor is not open for reading and is reported as
// accessDenied.
UINT CFile::Read(void* buffer, UINT count)
{
    CheckOpen();
    auto* out = static_cast<char*>(buffer);
    UINT done = 0;
    while (done < count)
    {
        ssize_t n = ::read(m_hFile, out + done, count - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            int osError = errno;
            CFileException::Throw(
                osError == EBADF ? CFileException::accessDenied : CFileException::OsErrorToCause(osError), osError,
                m_strFileName);
        }
        if (n == 0)
            break;
        done += static_cast<UINT>(n);
    }
    return done;
}

// Loops over partial writes. Failures go through ThrowWriteError so that full-disk and size-limit
// reasons are kept, except EBADF, a descriptor without write access, which is reported as
// accessDenied.
void CFile::Write(const void* buffer, UINT count)
{
    CheckOpen();
    const auto* in = static_cast<const char*>(buffer);
    UINT done = 0;
    while (done < count)
    {
        // A nonzero value from InjectedWriteFault is thrown as a write error with that errno. The
        // check runs before each round of writing.
        if (const int fault = InjectedWriteFault())
            CFileException::ThrowWriteError(fault, m_strFileName);
        ssize_t n = ::write(m_hFile, in + done, count - done);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            const int osError = errno;
            if (osError == EBADF)
                CFileException::Throw(CFileException::accessDenied, osError, m_strFileName);
            CFileException::ThrowWriteError(osError, m_strFileName);
        }
        // A write that takes no bytes makes no progress, so it is reported as a full disk instead
        // of looping forever.
        if (n == 0)
            CFileException::ThrowWriteError(ENOSPC, m_strFileName);
        done += static_cast<UINT>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    CheckOpen();
    // Any value of from other than current or end seeks from the start.
    int whence = from == current ? SEEK_CUR : from == end ? SEEK_END : SEEK_SET;
    off_t pos = ::lseek(m_hFile, static_cast<off_t>(offset), whence);
    if (pos < 0)
        CFileException::Throw(CFileException::badSeek, errno, m_strFileName);
    return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const
{
    CheckOpen();
    struct stat st = {};
    if (fstat(m_hFile, &st) != 0)
        CFileException::ThrowOsError(errno, m_strFileName);
    return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG newLength)
{
    CheckOpen();
    // A length beyond off_t cannot be passed to ftruncate, so it is reported as a size-limit write
    // error.
    if (newLength > static_cast<ULONGLONG>(std::numeric_limits<off_t>::max()))
        CFileException::ThrowWriteError(EFBIG, m_strFileName);
    if (ftruncate(m_hFile, static_cast<off_t>(newLength)) != 0)
    {
        int osError = errno;
        // ftruncate gives EINVAL for a descriptor not open for writing or for a file that is not
        // regular, and this is reported as accessDenied.
        CFileException::Throw(
            osError == EINVAL ? CFileException::accessDenied : CFileException::OsErrorToCause(osError), osError,
            m_strFileName);
    }
}

ULONGLONG CFile::GetPosition() const
{
    CheckOpen();
    off_t pos = ::lseek(m_hFile, 0, SEEK_CUR);
    if (pos < 0)
        CFileException::Throw(CFileException::badSeek, errno, m_strFileName);
    return static_cast<ULONGLONG>(pos);
}

void CFile::Flush()
{
    CheckOpen();
    // Pipes and terminals cannot be synchronised; that is no failure of the write.
    if (fsync(m_hFile) != 0 && errno != EINVAL && errno != EROFS)
        CFileException::ThrowWriteError(errno, m_strFileName);
}

// Both handles are cleared before closing, so the CFile counts as closed even when close throws,
// and the destructor's Abort has nothing left to do. EINTR is not reported.
void CFile::Close()
{
    int fd = m_hFile;
    m_hFile = hFileNull;
    if (m_hShareLock != hFileNull)
    {
        ::close(m_hShareLock);
        m_hShareLock = hFileNull;
    }
    if (fd != hFileNull && ::close(fd) != 0 && errno != EINTR)
        CFileException::ThrowOsError(errno, m_strFileName);
}

// Closes both descriptors and ignores errors. The destructor, Open and Open's fail path use it,
// where a throw would be wrong or a first error is already being reported.
void CFile::Abort()
{
    if (m_hFile != hFileNull)
        ::close(m_hFile);
    if (m_hShareLock != hFileNull)
        ::close(m_hShareLock);
    m_hFile = hFileNull;
    m_hShareLock = hFileNull;
}

CString CFile::GetFileName() const
{
    const std::string& path = m_strFileName.str();
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? m_strFileName : CString(path.substr(slash + 1));
}

// Fills status from stat, which follows links. On any failure status stays default-constructed and
// FALSE is returned. readOnly is set only when no write bit is set for anyone. The full name is
// built as Open builds it.
BOOL CFile::GetStatus(LPCTSTR fileName, CFileStatus& status)
{
    status = CFileStatus();
    if (!fileName || !*fileName)
        return FALSE;
    struct stat st = {};
    if (::stat(fileName, &st) != 0)
        return FALSE;
    status.m_ctime = st.st_ctime;
    status.m_mtime = st.st_mtime;
    status.m_atime = st.st_atime;
    status.m_size = static_cast<ULONGLONG>(st.st_size);
    if (S_ISDIR(st.st_mode))
        status.m_attribute |= directory;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        status.m_attribute |= readOnly;
    std::error_code ec;
    std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(fileName), ec);
    status.m_szFullName = ec ? CString(fileName) : CString(full.lexically_normal().string());
    return TRUE;
}

// lstat is used, so a link to a folder is unlinked as a link, while a real folder throws
// accessDenied with EISDIR. A null name becomes empty, and unlink then fails.
void CFile::Remove(LPCTSTR fileName)
{
    CString name = fileName ? fileName : "";
    struct stat st = {};
    // Only files: a folder is not removed by this call.
    if (::lstat(name, &st) == 0 && S_ISDIR(st.st_mode))
        CFileException::Throw(CFileException::accessDenied, EISDIR, name);
    if (::unlink(name) != 0)
        CFileException::ThrowOsError(errno, name);
}

// Every error names the old path.
void CFile::Rename(LPCTSTR oldName, LPCTSTR newName)
{
    CString from = oldName ? oldName : "";
    CString to = newName ? newName : "";
    // An existing target is never replaced; callers remove it first when they mean to.
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return;
    int osError = errno;
    // EINVAL or ENOSYS means the call or its flag is unavailable, so the target is checked with
    // lstat and then the plain rename is used.
    if (osError == EINVAL || osError == ENOSYS)
    {
        // A file system without the no-replace rename.
        struct stat st = {};
        if (::lstat(to, &st) == 0)
            CFileException::Throw(CFileException::accessDenied, EEXIST, from);
        if (::rename(from, to) == 0)
            return;
        osError = errno;
    }
    // An existing target is reported as accessDenied with EEXIST, so GetErrorMessage words it as
    // denied access to the old name.
    if (osError == EEXIST)
        CFileException::Throw(CFileException::accessDenied, EEXIST, from);
    CFileException::ThrowOsError(osError, from);
}
