/*
 * Implements the CFileOperation operations on POSIX calls. Each public operation hands a lambda to
 * Run, which turns a thrown CFExeption into the kept error text and number and then clears the
 * depth limit. Copy and Move go through CopyOrMove, which sets a depth limit with SetDepth when
 * the target lies inside the source. CopyOrMove then descends through CopyFolderContents into
 * CopySingleFile and CopyLink, which take names from MakeCopyName unless overwrite is on.
 * DeleteRecursive walks a tree and asks through MakeDeletable before a read-only file goes. A kept
 * file sets m_bKeptInThisCall, which Move and Delete turn into FALSE after Run returns.
 */
#include "foundation/files/FileOperation.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/files/FExeption.h"
#include "foundation/files/FileInfo.h"
#include "foundation/files/PathText.h"
#include "foundation/files/SafeFileWrite.h"
#include "foundation/runtime/Interface.h"
#include "platform/UserInterface.h"

CFileOperation theFileOperation;
int theFileOperationInterfaceId = 0;

namespace
{
// Draws the interface id during static initialization, before main runs; the comma expression only
// gives the call a value to initialize a constant with.
[[maybe_unused]] const bool s_interfaceIdDrawn = (InitFileOperationInterfaceId(), true);

// Upper bound on copy-name attempts in CopySingleFile and CopyLink; once that many names are
// taken, the copy fails with EEXIST instead of looping on.
constexpr int kMaxCopyNames = 100000;

[[noreturn]] void ThrowNotFound(const CString& path)
{
    throw CFExeption(path + " not found");
}

[[noreturn]] void ThrowErrno(int error)
{
    throw CFExeption(error);
}

// The folder text passed through AppendBackslash in POSIX style, used wherever a name or pattern
// is appended directly to a folder.
CString WithSlash(const CString& folder)
{
    CString result(folder);
    AppendBackslash(result, PathStyle::posix);
    return result;
}

// The names in a folder, "." and ".." left out, read completely before anything is changed there.
std::vector<std::string> ListFolder(const CString& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    // An unreadable folder throws with its errno, which Run turns into the kept error.
    if (!dir)
        ThrowErrno(errno);
    std::vector<std::string> names;
    while (struct dirent* entry = ::readdir(dir))
    {
        std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(std::move(name));
    }
    ::closedir(dir);
    return names;
}

// The absolute form, normalized lexically without resolving links; when the current folder cannot
// be determined, the path is normalized as given. Example: with current folder /home/u,
// "a/./b/../c/" becomes /home/u/a/c/, and then /home/u/a/c.
std::filesystem::path AbsoluteNormal(const CString& path)
{
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path(path.str()), ec);
    if (ec)
        absolute = std::filesystem::path(path.str());
    absolute = absolute.lexically_normal();
    // "/a/b/" and "/a/b" name the same folder.
    if (!absolute.has_filename() && absolute.has_parent_path() && absolute != absolute.root_path())
        absolute = absolute.parent_path();
    return absolute;
}

// TRUE when the path lies inside the folder or is the folder itself, by their lexical absolute forms.
bool IsInsideOrSame(const CString& path, const CString& folder)
{
    std::string inner = AbsoluteNormal(path).string();
    std::string outer = AbsoluteNormal(folder).string();
    if (inner.compare(0, outer.size(), outer) != 0)
        return false;
    // The prefix must end at a separator: /a/bc is not inside /a/b, because the character after
    // the prefix is 'c'. After AbsoluteNormal, only the root "/" ends in a separator itself.
    return inner.size() == outer.size() || outer.back() == '/' || inner[outer.size()] == '/';
}

int CountSeparators(const std::string& text)
{
    int count = 0;
    for (char c : text)
        count += c == '/' ? 1 : 0;
    return count;
}

// Uses lstat, so a dangling link still counts as taken; any lstat failure, not only ENOENT, counts
// as free.
bool PathIsTaken(const CString& path)
{
    struct stat st
    {
    };
    return ::lstat(path.c_str(), &st) == 0;
}
}  // namespace

void InitFileOperationInterfaceId()
{
    NewInterfaceId(theFileOperationInterfaceId);
}

CFileOperation::CFileOperation()
{
    Reset();
}

void CFileOperation::Reset()
{
    m_strError = "No error";
    m_nErrorCode = 0;
    m_bAskIfReadOnly = TRUE;
    m_bOverwrite = FALSE;
    m_bAborted = FALSE;
    m_nDepth = -1;
    m_bKeptInThisCall = FALSE;
}

// Clears m_bKeptInThisCall first, so callers see only what this call kept; only CFExeption is
// caught. The depth limit goes back to -1 after a normal return or a caught error, so the next
// operation starts without a limit.
BOOL CFileOperation::Run(const std::function<void()>& operation)
{
    m_bKeptInThisCall = FALSE;
    BOOL ok = TRUE;
    try
    {
        operation();
    }
    catch (const CFExeption& error)
    {
        m_strError = error.GetMessage();
        m_nErrorCode = error.GetErrorCode();
        ok = FALSE;
    }
    m_nDepth = -1;
    return ok;
}

BOOL CFileOperation::Copy(const CString& source, const CString& target)
{
    // Copying a folder onto the folder that holds it would drop it onto itself; this reports
    // success without touching the disk.
    if (IsParentFolder(source, target))
        return TRUE;
    return Run([&] { CopyOrMove(source, target); });
}

BOOL CFileOperation::Move(const CString& source, const CString& target)
{
    if (IsParentFolder(source, target))
        return TRUE;
    if (GetPathKind(source) == kPathFolder && IsInsideOrSame(target, source))
    {
        // Deleting the source afterwards would delete the copy with it.
        m_strError = "Wrong operation";
        m_nErrorCode = 0;
        return FALSE;
    }
    // Read-only source files are deleted without a prompt during the move; the caller's setting is
    // put back after Run, whether the move worked or not.
    const BOOL ask = m_bAskIfReadOnly;
    m_bAskIfReadOnly = FALSE;
    BOOL ok = Run(
        [&]
        {
            CopyOrMove(source, target);
            DeleteRecursive(source);
        });
    m_bAskIfReadOnly = ask;
    // DeleteRecursive returns normally when it keeps a read-only file, so a kept file is turned
    // into failure here; the finished copy at the target stays.
    if (ok && m_bKeptInThisCall)
    {
        m_strError = source + " could not be deleted completely";
        m_nErrorCode = 0;
        ok = FALSE;
    }
    return ok;
}

BOOL CFileOperation::Delete(const CString& path)
{
    BOOL ok = Run([&] { DeleteRecursive(path); });
    if (ok && m_bKeptInThisCall)
    {
        m_strError = path + " could not be deleted completely: a read-only file was kept";
        m_nErrorCode = 0;
        ok = FALSE;
    }
    return ok;
}

BOOL CFileOperation::Rename(const CString& source, const CString& target)
{
    return Run([&] { RenameFile(source, target); });
}

BOOL CFileOperation::Replace(const CString& source, const CString& target)
{
    // Only a readable target together with a regular-file source takes the direct path; anything
    // else, including a missing target, falls back to Copy with its copy-name rules.
    if (!IsFileReadable(target) || GetPathKind(source) != kPathFile)
        return Copy(source, target);
    BOOL ok = Run(
        [&]
        {
            // The target must be writable, or made so with the user's consent, before it is
            // overwritten; a refusal marks the instance aborted and fails the call.
            if (!MakeDeletable(target))
            {
                m_bAborted = TRUE;
                throw CFExeption(target + " is read only and was kept");
            }
            // The true argument lets CopyFileContents replace the existing target.
            int error = CopyFileContents(source.str(), target.str(), true);
            if (error != 0)
                ThrowErrno(error);
        });
    return ok;
}

BOOL CFileOperation::CopyIfNewer(const CString& source, const CString& target)
{
    // Only identical texts short-cut here; two spellings of the same file go on to the time
    // comparison.
    if (source == target)
        return TRUE;
    struct stat src
    {
    };
    struct stat dst
    {
    };
    // When either file is unreadable or stat fails, no times are compared and Replace decides.
    if (IsFileReadable(source) && IsFileReadable(target) && ::stat(source.c_str(), &src) == 0 &&
        ::stat(target.c_str(), &dst) == 0)
    {
        // Compares to the nanosecond: a source at 100.5 s and a target at 100.2 s make the target
        // older, so it is replaced; equal times keep the target.
        const bool targetOlder = dst.st_mtim.tv_sec < src.st_mtim.tv_sec || (dst.st_mtim.tv_sec == src.st_mtim.tv_sec &&
                                                                             dst.st_mtim.tv_nsec < src.st_mtim.tv_nsec);
        if (!targetOlder)
            return TRUE;
    }
    return Replace(source, target);
}

void CFileOperation::CopyOrMove(const CString& source, const CString& target)
{
    // SetDepth runs first, so a folder copied into its own source already finds its limit in
    // m_nDepth.
    SetDepth(source, target);
    const int sourceKind = GetPathKind(source);
    if (sourceKind == kPathMissing)
        ThrowNotFound(source);
    if (sourceKind == kPathUnreadable)
        ThrowErrno(EACCES);
    const int targetKind = GetPathKind(target);
    if (targetKind == kPathUnreadable)
        ThrowErrno(EACCES);

    if (sourceKind == kPathFolder)
    {
        // A folder cannot be copied onto an existing file.
        if (targetKind == kPathFile)
            throw CFExeption(CString("Wrong operation"));
        if (targetKind == kPathMissing)
        {
            // The new folder becomes the copy, as a rename would have made it.
            if (!MakeFolderPath(target, TRUE))
                ThrowNotFound(GetFileFolder(target, PathStyle::posix));
            CopyFolderContents(WithSlash(source), WithSlash(target), m_nDepth);
            return;
        }
        CString name = LastFolderName(WithSlash(source) + "*.*");
        CString targetFolder = WithSlash(target);
        if (!name.IsEmpty())
        {
            targetFolder += name + "/";
            // An existing folder of that name is merged into rather than replaced.
            if (::mkdir(targetFolder.c_str(), 0777) != 0 && errno != EEXIST)
                ThrowErrno(errno);
        }
        CopyFolderContents(WithSlash(source), targetFolder, m_nDepth);
        return;
    }

    if (targetKind == kPathFile)
    {
        CopySingleFile(source, target);
    }
    else if (targetKind == kPathFolder)
    {
        CopySingleFile(source, WithSlash(target) + GetFileNameWithExtension(source, PathStyle::posix));
    }
    else
    {
        // Missing target file: its folder must already exist (an empty folder text means the
        // current one); folders are not created for a single file.
        CString folder = GetFileFolder(target, PathStyle::posix);
        if (GetPathKind(folder.IsEmpty() ? CString(".") : folder) != kPathFolder)
            ThrowNotFound(folder);
        CopySingleFile(source, target);
    }
}

// Depth 0 copies the files of this level but skips its subfolders; a negative depth never reaches
// 0, so it means no limit.
void CFileOperation::CopyFolderContents(const CString& sourceFolder, const CString& targetFolder, int depth)
{
    for (const std::string& name : ListFolder(sourceFolder))
    {
        const CString source = sourceFolder + CString(name);
        struct stat st
        {
        };
        // lstat keeps links inside the tree from being followed; they reach CopyLink.
        if (::lstat(source.c_str(), &st) != 0)
            ThrowErrno(errno);
        if (S_ISDIR(st.st_mode))
        {
            if (depth == 0)
                continue;
            const CString target = targetFolder + CString(name) + "/";
            // An existing target subfolder is reused, and its contents are merged with the copied
            // ones.
            if (GetPathKind(target) == kPathMissing && ::mkdir(target.c_str(), 0777) != 0)
                ThrowErrno(errno);
            // Each branch counts its own levels.
            CopyFolderContents(source + "/", target, depth > 0 ? depth - 1 : depth);
        }
        else if (S_ISLNK(st.st_mode))
        {
            CopyLink(source, targetFolder + CString(name));
        }
        else if (S_ISREG(st.st_mode))
        {
            CopySingleFile(source, targetFolder + CString(name));
        }
        // Pipes, sockets and devices are no files to copy.
    }
}

void CFileOperation::CopySingleFile(const CString& source, const CString& target)
{
    if (m_bOverwrite)
    {
        int error = CopyFileContents(source.str(), target.str(), true);
        if (error != 0)
            ThrowErrno(error);
        return;
    }
    // Without overwrite, the target name is tried first, then "Copy of x", "Copy (1) of x" and so
    // on. The false argument makes CopyFileContents refuse a name that appeared after the check.
    CString name = target;
    for (int attempt = 0; attempt < kMaxCopyNames; ++attempt)
    {
        if (!PathIsTaken(name))
        {
            int error = CopyFileContents(source.str(), name.str(), false);
            if (error == 0)
                return;
            // Someone took the name in the meantime: on to the next copy name.
            if (error != EEXIST)
                ThrowErrno(error);
        }
        name = MakeCopyName(name);
    }
    ThrowErrno(EEXIST);
}

void CFileOperation::CopyLink(const CString& source, const CString& target)
{
    // readlink does not end the text with a terminator, so the returned length bounds the string;
    // one byte of the buffer is held back.
    std::vector<char> buffer(PATH_MAX + 1);
    ssize_t length = ::readlink(source.c_str(), buffer.data(), buffer.size() - 1);
    if (length < 0)
        ThrowErrno(errno);
    std::string destination(buffer.data(), static_cast<std::size_t>(length));
    CString name = target;
    for (int attempt = 0; attempt < kMaxCopyNames; ++attempt)
    {
        if (::symlink(destination.c_str(), name.c_str()) == 0)
            return;
        if (errno != EEXIST)
            ThrowErrno(errno);
        // With overwrite, an existing entry is unlinked and the same name is tried again; if
        // unlink fails, the next copy name is tried.
        if (m_bOverwrite && ::unlink(name.c_str()) == 0)
            continue;
        name = MakeCopyName(name);
    }
    ThrowErrno(EEXIST);
}

void CFileOperation::DeleteRecursive(const CString& path)
{
    struct stat st
    {
    };
    // An empty path fails as ENOENT.
    if (path.IsEmpty() || ::lstat(path.c_str(), &st) != 0)
        ThrowErrno(path.IsEmpty() ? ENOENT : errno);
    // Links and other non-folders are unlinked themselves, never what they point to.
    if (!S_ISDIR(st.st_mode))
    {
        // A refused read-only file is kept and the walk goes on with its siblings; the flag makes
        // the public call return FALSE.
        if (!MakeDeletable(path))
        {
            m_bAborted = TRUE;
            m_bKeptInThisCall = TRUE;
            return;
        }
        if (::unlink(path.c_str()) != 0)
            ThrowErrno(errno);
        return;
    }
    const CString folder = WithSlash(path);
    for (const std::string& name : ListFolder(folder))
        DeleteRecursive(folder + CString(name));
    // A folder that still holds a kept file stays, without another error.
    if (::rmdir(path.c_str()) != 0 && !m_bKeptInThisCall)
        ThrowErrno(errno);
}

void CFileOperation::RenameFile(const CString& source, const CString& target)
{
    // RENAME_NOREPLACE lets the kernel refuse an existing target with EEXIST in one step, with no
    // gap between a check and the rename.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return;
    int error = errno;
    if (error == EINVAL || error == ENOSYS)
    {
        // A file system that cannot refuse to replace: look first.
        if (PathIsTaken(target))
            ThrowErrno(EEXIST);
        if (::rename(source.c_str(), target.c_str()) == 0)
            return;
        error = errno;
    }
    // Only regular files are copied across file systems; a folder fails here with EXDEV.
    if (error == EXDEV && GetPathKind(source) == kPathFile)
    {
        // Another file system: a file moves by copy and delete.
        error = CopyFileContents(source.str(), target.str(), false);
        // The source is unlinked only after the copy succeeded; a failed unlink leaves both files
        // and reports its errno.
        if (error == 0 && ::unlink(source.c_str()) != 0)
            error = errno;
    }
    if (error != 0)
        ThrowErrno(error);
}

BOOL CFileOperation::MakeDeletable(const CString& path)
{
    struct stat st
    {
    };
    // A path that lstat cannot read counts as not deletable.
    if (::lstat(path.c_str(), &st) != 0)
        return FALSE;
    // A link has no write bit of its own, and removing it leaves what it points to alone.
    if (S_ISLNK(st.st_mode) || (st.st_mode & S_IWUSR))
        return TRUE;
    // With asking off, a read-only file is made writable without a question.
    if (m_bAskIfReadOnly)
    {
        const CString question = GetNameOfPath(path, PathStyle::posix) + " is read olny. Do you want delete it?";
        // The default answer keeps the file, so a run without a user never deletes one.
        const int answer =
            GetUserInterface().MessageBox(question, "Warning", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
        if (answer == IDCANCEL)
        {
            m_bAborted = TRUE;
            throw CFExeption(CString("Operation cancelled"));
        }
        if (answer != IDYES)
            return FALSE;
    }
    // Keeps the permission bits and adds only the owner's write bit, so 0444 becomes 0644.
    return ::chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0 ? TRUE : FALSE;
}

// Only a target inside or equal to the source gets a limit. Copying /a into /a/b/c counts 1 and 3
// separators, which gives depth 2. The copy then enters /a/b/c but skips its subfolders, among
// them the new copy.
void CFileOperation::SetDepth(const CString& source, const CString& target)
{
    if (!IsInsideOrSame(target, source))
        return;
    const int sourceLevels = CountSeparators(AbsoluteNormal(source).string());
    const int targetLevels = CountSeparators(AbsoluteNormal(target).string());
    if (targetLevels >= sourceLevels)
        m_nDepth = targetLevels - sourceLevels;
}

CString CFileOperation::MakeCopyName(const CString& path)
{
    CString drive, folder, name, extension;
    SplitPathParts(path, drive, folder, name, extension);
    CString newName;
    if (name.Left(6) == "Copy (")
    {
        // "Copy (n) of x" -> "Copy (n+1) of x"; anything else that starts so is taken as a name of its own.
        const int close = name.Find(')');
        const CString digits = close > 6 ? name.Mid(6, close - 6) : CString();
        // At most nine digits keep atoi plus one inside int; "Copy () of x" has no digits and
        // takes the plain path below.
        bool numeric = !digits.IsEmpty() && digits.GetLength() <= 9;
        for (char c : digits.view())
            numeric = numeric && c >= '0' && c <= '9';
        if (numeric && name.Mid(close, 5) == ") of ")
            newName.Format("%s%d%s%s", "Copy (", std::atoi(digits) + 1, ") of ", name.Mid(close + 5).c_str());
    }
    if (newName.IsEmpty())
    {
        if (name.Left(8) == "Copy of ")
            newName = "Copy (1) of " + name.Mid(8);
        else
            newName = "Copy of " + name;
    }
    // Drive, folder and extension are kept, so the prefix goes before the title: "/d/x.txt"
    // becomes "/d/Copy of x.txt".
    return drive + folder + newName + extension;
}

BOOL CFileOperation::IsParentFolder(const CString& source, const CString& target)
{
    if (GetPathKind(source) != kPathFolder)
        return FALSE;
    // The separator and the case rule follow the path style; Windows-style paths compare without
    // regard to case.
    const PathStyle style = DetectPathStyle(source.view());
    const int slash = source.ReverseFind(PathSeparator(style));
    if (slash < 0)
        return FALSE;
    // The parent is the text before the last separator ("/a/b" gives "/a") and is compared as
    // text, so "/a/" does not match "/a".
    const CString parent = source.Left(slash);
    const BOOL same = style == PathStyle::windows ? parent.CompareNoCase(target) == 0 : parent == target;
    return same ? TRUE : FALSE;
}

CString CFileOperation::LastFolderName(const CString& pattern)
{
    const PathStyle style = DetectPathStyle(pattern.view());
    const char separator = PathSeparator(style);
    const int last = pattern.ReverseFind(separator);
    if (last < 0)
        return CString();
    const CString folder = pattern.Left(last);
    return folder.Mid(folder.ReverseFind(separator) + 1);
}
