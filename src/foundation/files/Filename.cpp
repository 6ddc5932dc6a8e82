/*
 * Implements CFilename mostly by delegating to path-text helpers for the name parts and to
 * CFileOperation for changes on disk. Every disk change uses its own local CFileOperation, so
 * settings and errors never carry over between calls. The folder, title and extension setters
 * rebuild the whole text through a new CFilename.
 */
#include "foundation/files/Filename.h"

#include <sys/stat.h>

#include "foundation/files/FileInfo.h"
#include "foundation/files/FileOperation.h"
#include "foundation/files/PathJoin.h"
#include "foundation/files/PathText.h"
#include "foundation/files/WholeFileText.h"
#include "foundation/runtime/JobRemoveFile.h"
#include "foundation/system/SystemFolders.h"
#include "foundation/text/FieldSplitter.h"
#include "platform/File.h"

CFilename::CFilename(const CDirectory& folder, const CString& name) : CString(BuildFilename(folder, name)) {}

BOOL CFilename::Exists() const
{
    return FileExists(*this);
}

BOOL CFilename::CanOpenForWrite() const
{
    struct stat st
    {
    };
    // Read-only and non-regular files fail before any open is tried; the exclusive open then tests
    // that nobody else holds the file.
    if (IsEmpty() || ::stat(c_str(), &st) != 0 || !S_ISREG(st.st_mode) || !(st.st_mode & S_IWUSR))
        return FALSE;
    CFile file;
    if (!file.Open(*this, CFile::modeWrite | CFile::shareExclusive))
        return FALSE;
    // Closes the probe handle again; nothing was written.
    file.Abort();
    return TRUE;
}

CString CFilename::GetFolder() const
{
    return GetFileFolder(*this);
}

CDirectory CFilename::GetDirectory() const
{
    return CDirectory(GetFolder());
}

CString CFilename::GetTitle() const
{
    return GetFileBaseName(*this);
}

CString CFilename::GetExtension() const
{
    CString extension = GetFileExtension(*this);
    return extension.MakeLower();
}

CString CFilename::GetNameWithExtension() const
{
    return GetFileNameWithExtension(*this);
}

COleDateTime CFilename::GetModificationTime() const
{
    return GetFileModificationTime(*this);
}

BOOL CFilename::IsNewerThan(const CFilename& other) const
{
    if (!Exists())
        return FALSE;
    if (!other.Exists())
        return TRUE;
    COleDateTime mine = GetModificationTime();
    COleDateTime theirs = other.GetModificationTime();
    // An unreadable time on either side gives FALSE, never a guess.
    if (mine.GetStatus() != COleDateTime::valid || theirs.GetStatus() != COleDateTime::valid)
        return FALSE;
    return mine > theirs ? TRUE : FALSE;
}

void CFilename::SetFolderAndName(const CString& folder, const CString& name)
{
    *this = CFilename(JoinPath(folder, name));
}

void CFilename::SetFolder(const CString& folder)
{
    SetFolderAndName(folder, GetNameWithExtension());
}

void CFilename::SetTitle(const CString& title)
{
    // GetExtension is lower-cased, so retitling "Data.CSV" to "x" gives "x.csv".
    SetFolderAndName(GetFolder(), title + GetExtension());
}

void CFilename::ChangeExtension(const CString& extension)
{
    *this = CFilename(::ChangeExtension(*this, extension));
}

void CFilename::ReplacePrefix(const CString& oldPrefix, const CString& newPrefix)
{
    *this = CFilename(RebasePath(*this, oldPrefix, newPrefix));
}

BOOL CFilename::RenameTo(const CFilename& newName)
{
    // A failed rename leaves the text unchanged.
    CFileOperation operation;
    if (!operation.Rename(*this, newName))
        return FALSE;
    *this = newName;
    return TRUE;
}

void CFilename::Remove(int delayMs)
{
    // A nonzero delay, or a file that is read-only or held open, goes to RemoveFileLater; a failed
    // immediate Delete is not handed on.
    if (delayMs == 0 && CanOpenForWrite())
    {
        CFileOperation operation;
        operation.Delete(*this);
        return;
    }
    RemoveFileLater(*this, delayMs);
}

BOOL CFilename::ReadText(CString& text, UINT codePage) const
{
    // Starts the text empty before reading into it.
    text.Empty();
    return ReadFileText(*this, text, codePage);
}

BOOL CFilename::WriteText(const CString& text) const
{
    // The default code page, so that ReadText with code page 0 gives back what was written.
    return WriteFileText(*this, text, 0);
}

void CFilename::MakeTempName(const CString& extension)
{
    *this = CFilename(MakeTempFileName(extension));
}

BOOL CFilename::FindInPath(const CString& name)
{
    if (CFilename(name).Exists())
    {
        // A relative POSIX name found in the current folder gets "./", so the result names that
        // folder explicitly.
        const bool relative = DetectPathStyle(name.view()) == PathStyle::posix && !name.IsEmpty() && name[0] != '/';
        *this = CFilename(relative ? "./" + name : name);
        return TRUE;
    }
    CStringArray folders;
    // PATH is split at ':'; an empty entry is skipped rather than taken as the current folder.
    SplitFields(GetEnvironmentText("PATH"), &folders, ':', 32000);
    for (const CString& folder : folders)
    {
        if (folder.IsEmpty())
            continue;
        CFilename candidate;
        candidate.SetFolderAndName(folder, name);
        if (candidate.Exists())
        {
            *this = candidate;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CFilename::CreateFolder() const
{
    // The text names a file, also when its name has no dot: only the folder above it is made.
    return MakeFolderPath(GetFolder(), TRUE);
}

BOOL CFilename::CopyTo(const CFilename& target, int mode) const
{
    // Mode 1 skips the copy, with success, when this file is not newer, and also when it is
    // missing.
    if (mode == 1 && !IsNewerThan(target))
        return TRUE;
    CFileOperation operation;
    return operation.Replace(*this, target);
}

BOOL CFilename::CopyFrom(const CFilename& source, int mode) const
{
    return source.CopyTo(*this, mode);
}

BOOL CFilename::HasExtension(const CString& extension) const
{
    return HasFileExtension(*this, extension);
}

BOOL CFilename::IsOnNetworkDrive() const
{
    return IsNetworkPath(*this);
}

BOOL MoveFileOrCopy(const CString& source, const CString& target)
{
    if (!FileExists(source))
        return FALSE;
    CFileOperation operation;
    if (operation.Rename(source, target))
        return TRUE;
    if (!operation.Copy(source, target))
        return FALSE;
    // The source is deleted only after a successful copy; a failed delete still returns TRUE and
    // leaves both files.
    operation.Delete(source);
    return TRUE;
}
