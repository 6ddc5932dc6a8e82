/*
 * Answers questions about paths with stat, statx and statfs, creates chains of folders with mkdir,
 * and reads and writes whole text files. IsFileReadable gates the three times, the size and
 * reading, so folders and pipes give null or empty results. MakeFolderPath finds the deepest
 * existing level and creates each level below it. CreateFolderPath and EnsureFolderOfFile reach it
 * after turning backslashes into slashes. WriteFileText adds CR before line feeds and converts to
 * the code page before it replaces the file.
 */
#include "foundation/files/FileInfo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "foundation/files/PathStyle.h"
#include "foundation/files/PathText.h"
#include "foundation/files/SafeFileWrite.h"
#include "foundation/files/StdioFileEx.h"
#include "platform/CodePageConv.h"
#include "platform/File.h"

namespace
{
// The UTF-8 code page number; for it WriteFileText writes the text's bytes without conversion.
constexpr UINT kUtf8CodePage = 65001;

COleDateTime NullDate()
{
    COleDateTime date;
    date.m_dt = 0.0;
    date.SetStatus(COleDateTime::null);
    return date;
}

// A drive letter followed by either slash, or a leading double backslash. For example, c:/tmp and
// \\PC1\x match, but c:tmp does not.
bool IsWindowsRooted(std::string_view text)
{
    return (HasDriveLetter(text) && text.size() > 2 && (text[2] == '\\' || text[2] == '/')) ||
           text.substr(0, 2) == "\\\\";
}

enum class FileTime
{
    creation,
    access,
    modification
};

COleDateTime ReadFileTime(const CString& path, FileTime which)
{
    // Checked first, so a folder or an unreadable path gives the null date rather than its stat
    // times.
    if (!IsFileReadable(path))
        return NullDate();
    struct statx sx
    {
    };
    // STATX_BTIME is only requested; the mask in the result tells whether the file system supplied
    // it.
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &sx) != 0)
        return NullDate();
    std::time_t seconds = sx.stx_mtime.tv_sec;
    if (which == FileTime::access)
        seconds = sx.stx_atime.tv_sec;
    // File systems that keep no birth time: the last modification is the nearest we know.
    else if (which == FileTime::creation && (sx.stx_mask & STATX_BTIME))
        seconds = sx.stx_btime.tv_sec;
    // Only whole seconds are taken; the nanosecond parts of the statx times are dropped.
    return COleDateTime::FromLocalTime(seconds);
}

// stat follows symbolic links, so a link to a folder counts as a folder.
bool IsFolder(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool LastElementHasDot(const std::string& path)
{
    // For a/b.c/d the search starts after the last slash and finds no dot. For a/b/c.txt it finds
    // one. With no slash the whole path is searched.
    std::size_t slash = path.rfind('/');
    return path.find('.', slash == std::string::npos ? 0 : slash + 1) != std::string::npos;
}
}  // namespace

BOOL IsFileReadable(const CString& path)
{
    struct stat st
    {
    };
    // Only regular files: opening a pipe would wait for a writer.
    if (path.IsEmpty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return FALSE;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return FALSE;
    // Abort closes the file without raising errors; opening it was the whole test.
    file.Abort();
    return TRUE;
}

int GetPathKind(const CString& path)
{
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? kPathMissing : kPathUnreadable;
    return S_ISDIR(st.st_mode) ? kPathFolder : kPathFile;
}

BOOL IsNetworkPath(const CString& path)
{
    // A leading double backslash counts as a network path without any lookup.
    if (path.view().substr(0, 2) == "\\\\")
        return TRUE;
    // Other Windows-style texts, like empty ones, name nothing here and so are never network
    // paths.
    if (path.IsEmpty() || DetectPathStyle(path.view()) == PathStyle::windows)
        return FALSE;
    // A path that does not exist yet lies where its nearest existing folder lies.
    std::string probe = path.str();
    struct statfs fs
    {
    };
    // Walks up until statfs succeeds. For example, /mnt/s/new/f.txt is tried as itself, then
    // /mnt/s/new, then /mnt/s. A name without a slash falls back to ".". Failing at "/" or "."
    // gives FALSE.
    while (::statfs(probe.c_str(), &fs) != 0)
    {
        if (probe == "/" || probe == ".")
            return FALSE;
        std::size_t slash = probe.rfind('/');
        probe = slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : probe.substr(0, slash);
    }
    switch (static_cast<unsigned long>(fs.f_type))
    {
        case 0x6969UL:      // NFS
        case 0x517BUL:      // SMB
        case 0xFF534D42UL:  // CIFS
        case 0xFE534D42UL:  // SMB2
        case 0x5346414FUL:  // AFS
        case 0x73757245UL:  // Coda
        case 0x00C36400UL:  // Ceph
        case 0x564CUL:      // NCP
            return TRUE;
        default:
            return FALSE;
    }
}

COleDateTime GetFileCreationTime(const CString& path)
{
    return ReadFileTime(path, FileTime::creation);
}

COleDateTime GetFileAccessTime(const CString& path)
{
    return ReadFileTime(path, FileTime::access);
}

COleDateTime GetFileModificationTime(const CString& path)
{
    return ReadFileTime(path, FileTime::modification);
}

int GetFileLength(const CString& path)
{
    if (!IsFileReadable(path))
        return 0;
    CFileStatus status;
    if (!CFile::GetStatus(path, status))
        return 0;
    return static_cast<int>(static_cast<std::uint32_t>(status.m_size & 0xFFFFFFFFULL));
}

BOOL MakeFolderPath(const CString& path, BOOL isFolder)
{
    if (IsWindowsRooted(path.view()))
        return FALSE;
    std::string target = path.str();
    if (!isFolder)
    {
        // A trailing "/" is added when the last element has no dot, so that element is kept as a
        // folder. For example, a/b stands for the folder a/b, while a/b.txt leaves its folder a.
        if (!target.empty() && target.back() != '/' && !LastElementHasDot(target))
            target += '/';
        target = GetFileFolder(CString(target), PathStyle::posix).str();
    }
    // The current folder is there already.
    if (target.empty())
        return TRUE;

    std::string part = target;
    // Shortens the path to the longest prefix that is not missing; a prefix that cannot be asked
    // also stops the walk. For example, for a/b/c with only a present, part becomes a. If nothing
    // exists, part becomes empty.
    while (!part.empty() && GetPathKind(CString(part)) == kPathMissing)
    {
        std::size_t slash = part.rfind('/');
        part.resize(slash == std::string::npos ? 0 : slash);
    }
    // Creates each level downward. With part a, the next slash after a/b gives a/b, then the end
    // gives a/b/c. Searching from part.size()+1 skips the leading "/" of an absolute path when
    // part is empty.
    while (part != target)
    {
        std::size_t next = target.find('/', part.size() + 1);
        part = next == std::string::npos ? target : target.substr(0, next);
        // Failures show in the final check; an existing folder on the way is no failure.
        ::mkdir(part.c_str(), 0777);
    }
    // Success rests on the folder being there now, not on the results of mkdir, so a level that
    // already existed counts too.
    return IsFolder(target) ? TRUE : FALSE;
}

BOOL CreateFolderPath(const CString& path, BOOL isFolder)
{
    if (IsWindowsRooted(path.view()))
        return FALSE;
    CString converted(path);
    // Done only after the rooted check, so a relative a\b\c becomes a/b/c, while x:\a is still
    // refused.
    converted.Replace('\\', '/');
    return MakeFolderPath(converted, isFolder);
}

CString EnsureFolderOfFile(const CString& path)
{
    // Whether the folder could be made is ignored; the caller gets the path back either way.
    CreateFolderPath(GetFolderOfPath(path), FALSE);
    return path;
}

BOOL ReadFileText(const CString& path, CString& text, UINT codePage)
{
    text.Empty();
    if (!IsFileReadable(path))
        return FALSE;
    CStdioFileEx file;
    file.SetCodePage(static_cast<int>(codePage));
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyNone))
        return FALSE;
    try
    {
        CString line;
        CString result;
        // Every line read gets "\r\n" appended, including a last line that had no line end in the
        // file.
        while (file.ReadString(line))
        {
            result += line;
            result += "\r\n";
        }
        // The text is assigned only when the whole file has been read, so an exception partway
        // leaves it empty, as cleared above.
        text = std::move(result);
    }
    catch (const CException&)
    {
        return FALSE;
    }
    return TRUE;
}

BOOL WriteFileText(const CString& path, const CString& text, UINT codePage)
{
    if (path.IsEmpty())
        return FALSE;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.GetLength()) + 64);
    char previous = '\0';
    // Example: a\nb\r\nc becomes a\r\nb\r\nc. A lone \r is copied as it is.
    for (char c : text.view())
    {
        // A line end written as "\r\n" already stays as it is.
        if (c == '\n' && previous != '\r')
            bytes += '\r';
        bytes += c;
        previous = c;
    }
    if (codePage != kUtf8CodePage)
    {
        // A character put in place of one the code page lacks would read back as something else, so such a text
        // is refused rather than changed.
        bool lossy = false;
        bytes = EncodeToCodePage(static_cast<int>(codePage), bytes, &lossy);
        if (lossy)
            return FALSE;
    }
    return WriteFileAtomically(path.str(), bytes) == 0 ? TRUE : FALSE;
}
