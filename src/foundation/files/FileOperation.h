#pragma once
// CFileOperation copies, moves, deletes, renames and replaces files and whole folder trees. It picks free
// copy names ("Copy of x", "Copy (1) of x", ...) instead of overwriting, asks the user before it deletes a
// read-only file (one without the owner's write bit), and keeps the last error as a text and an error
// number instead of throwing. An instance serves one operation on one thread; theFileOperation serves the
// user-interface thread.
//
// Links are never followed when deleting: a link is removed, not what it points to. Inside a copied folder a
// link is copied as a link.

#include <functional>

#include "platform/String.h"

class CFileOperation
{
public:
    CFileOperation();

    // Copies a file or a folder tree. A folder copied into an existing folder lands there under its own
    // name; a folder copied to a path that does not exist becomes that folder. Copying a folder onto the
    // folder that holds it does nothing.
    BOOL Copy(const CString& source, const CString& target);
    // Copies as Copy does and deletes the source only once the whole copy stands. Read-only files of the
    // source are deleted without asking. A folder cannot be moved into itself.
    BOOL Move(const CString& source, const CString& target);
    // Deletes a file or a folder tree. FALSE also when the user cancels or a read-only file is kept.
    BOOL Delete(const CString& path);
    // Renames without replacing an existing target; a file may change file systems on the way.
    BOOL Rename(const CString& source, const CString& target);
    // Copies the source file over the target in one step, so the old target stays whole when the copy
    // fails; a read-only target is replaced only when the user agrees. Other sources are copied as by Copy.
    BOOL Replace(const CString& source, const CString& target);
    // Replaces the target unless it is at least as new as the source.
    BOOL CopyIfNewer(const CString& source, const CString& target);
    // Back to the initial state: no error, ask on, overwrite off, not aborted, no depth limit.
    void Reset();

    // The text and error number of the last error caught; a success does not clear them.
    CString GetErrorString() const { return m_strError; }
    int GetErrorCode() const { return m_nErrorCode; }
    BOOL GetAskIfReadOnly() const { return m_bAskIfReadOnly; }
    void SetAskIfReadOnly(BOOL ask) { m_bAskIfReadOnly = ask; }
    // With overwrite on, copies replace existing target files instead of taking copy names.
    BOOL GetOverwriteMode() const { return m_bOverwrite; }
    void SetOverwriteMode(BOOL overwrite) { m_bOverwrite = overwrite; }
    // Set once the user cancelled or a read-only file was kept; only Reset clears it.
    BOOL IsAborted() const { return m_bAborted; }
    // How many folder levels a copy may still descend; -1 = no limit. -1 between operations.
    int GetDepth() const { return m_nDepth; }

    // The next free-looking copy name: "x.txt" -> "Copy of x.txt" -> "Copy (1) of x.txt" -> "Copy (2) of x.txt".
    static CString MakeCopyName(const CString& path);
    // TRUE when the source is an existing folder and the target is the folder that holds it.
    static BOOL IsParentFolder(const CString& source, const CString& target);
    // The name of the folder a listing pattern ("/a/b/*.*") lists: "b"; empty when there is none.
    static CString LastFolderName(const CString& pattern);

private:
    // Runs an operation; a CFExeption becomes the kept error and FALSE.
    BOOL Run(const std::function<void()>& operation);
    void CopyOrMove(const CString& source, const CString& target);
    void CopyFolderContents(const CString& sourceFolder, const CString& targetFolder, int depth);
    void CopySingleFile(const CString& source, const CString& target);
    void CopyLink(const CString& source, const CString& target);
    void DeleteRecursive(const CString& path);
    void RenameFile(const CString& source, const CString& target);
    // TRUE when the file may be deleted; asks when it is read-only. Throws when the user cancels.
    BOOL MakeDeletable(const CString& path);
    // Limits the depth of a copy into a folder inside its own source, so it never copies its own copy.
    void SetDepth(const CString& source, const CString& target);

    CString m_strError;
    int m_nErrorCode = 0;
    BOOL m_bAskIfReadOnly = TRUE;
    BOOL m_bOverwrite = FALSE;
    BOOL m_bAborted = FALSE;
    int m_nDepth = -1;
    BOOL m_bKeptInThisCall = FALSE;  // a read-only file stayed during the running public operation
};

// The process-wide instance.
extern CFileOperation theFileOperation;

// The interface id of the file operations, drawn at program start.
extern int theFileOperationInterfaceId;
void InitFileOperationInterfaceId();
