#pragma once
// Joining a folder and a name, resolving "." and "..", and exchanging a leading folder, as plain text.
// Nothing here looks at the disk. The style (PathStyle.h) comes from the folder when it shows one, else
// from the name. In the POSIX style a relative name may still use "\" (as stored in projects made on
// Windows): its backslashes become "/" when it is joined.

#include "foundation/files/PathStyle.h"
#include "platform/SelfTest.h"
#include "platform/String.h"

// Joins a folder and a name and resolves "." and ".." lexically. An absolute name ("c:\x", "\\PC1\x",
// "/x") comes back exactly as given; a name with another drive ("d:x") is taken as it is; a name rooted
// without drive ("\x") goes to the folder's drive. An empty join stays empty.
CString BuildFilename(const CString& folder, const CString& name, PathStyle style = PathStyle::automatic);
// The join that CFilename and CDirectory use: a name with a drive or colon, a UNC name or an empty folder
// gives the name unchanged; otherwise folder and name are joined, doubled separators and "\.\" collapse,
// and every "\.." removes the element before it where there is one.
CString JoinPath(const CString& folder, const CString& name, PathStyle style = PathStyle::automatic);
// Resolves "\.\" and "dir\..\" inside the path; a ".." with no element before it stops the resolution.
CString NormalizePath(const CString& path, PathStyle style = PathStyle::automatic);
// When the path starts with the old folder (a whole folder name; Windows paths compared without regard to
// case), that folder is exchanged for the new one; otherwise the path comes back unchanged.
CString RebasePath(const CString& path, const CString& oldBase, const CString& newBase,
                   PathStyle style = PathStyle::automatic);
// The same exchange as RebasePath.
CString ReplaceFolderPrefix(const CString& path, const CString& oldFolder, const CString& newFolder,
                            PathStyle style = PathStyle::automatic);
// When the path starts with the folder (a whole folder name; Windows paths compared without regard to
// case), the folder and the separators after it are cut off; otherwise the path comes back unchanged.
CString StripFolderPrefix(const CString& path, const CString& folder, PathStyle style = PathStyle::automatic);
// A path on a drive written from the drive's root ("C:a\b" and "C:\a\b" both give "C:\a\b"); any other path
// comes back unchanged.
CString PathFromDriveRoot(const CString& path, PathStyle style = PathStyle::automatic);

// Checks BuildFilename on Windows drive, network and relative paths.
class CTest_BuildFilename : public CSelfTestBase
{
public:
    BOOL Test_BuildFilename();
};

// Checks BuildFilename on further Windows folders with and without trailing separator.
class CTest_TestBuildFilename : public CSelfTestBase
{
public:
    BOOL Test_TestBuildFilename();
};
