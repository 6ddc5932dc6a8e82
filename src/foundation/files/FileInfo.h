#pragma once
// What the disk says about a path (whether it exists, what it is, its times and size), creating folder
// paths, and reading and writing a whole text file. None of these functions throws; failures show as FALSE,
// kind 0, null dates or size 0. They work on real "/" paths; a Windows path with a drive or network name
// names nothing on this platform.

#include "platform/OleDateTime.h"
#include "platform/String.h"

// Path kinds of GetPathKind.
constexpr int kPathMissing = 0;
constexpr int kPathFile = 1;
constexpr int kPathFolder = 2;
constexpr int kPathUnreadable = -1;

// TRUE when the file exists and can be opened for reading, and no file of this program holds it with
// reading denied. A folder is not readable in this sense.
BOOL IsFileReadable(const CString& path);
// 0 = does not exist, 1 = file, 2 = folder, -1 = cannot be asked (no permission on the way, for example).
int GetPathKind(const CString& path);
// TRUE for a UNC path and for a path on a network file system (NFS, SMB/CIFS, AFS, Coda, Ceph, NCP).
BOOL IsNetworkPath(const CString& path);

// Local times to the second; the null date (0.0, status null) for a path that is not a readable file.
COleDateTime GetFileCreationTime(const CString& path);
COleDateTime GetFileAccessTime(const CString& path);
COleDateTime GetFileModificationTime(const CString& path);
// The low 32 bits of the size; 0 for a path that is not a readable file.
int GetFileLength(const CString& path);

// Creates every missing folder of the path. Without isFolder, a path whose last element holds a dot and
// which does not end with "/" is taken as a file path, and the folder holding it is created. TRUE when the
// folder exists afterwards.
BOOL MakeFolderPath(const CString& path, BOOL isFolder);
// As MakeFolderPath, except that the backslashes of a relative Windows path are taken as separators.
BOOL CreateFolderPath(const CString& path, BOOL isFolder);
// Creates the folder of the file path; returns the path unchanged.
CString EnsureFolderOfFile(const CString& path);

// Reads the whole file in the code page (0 = the default code page of files), each line ended by "\r\n".
// FALSE, with the text empty, when the file cannot be read.
BOOL ReadFileText(const CString& path, CString& text, UINT codePage);
// Writes the text with every line feed written as "\r\n", replacing the file in one step; FALSE on any
// failure. The bytes are in the code page (0 = the default code page of files); with 65001 they are the text's
// own. When the code page lacks a character of the text, nothing is written and the result is FALSE.
BOOL WriteFileText(const CString& path, const CString& text, UINT codePage = 65001);
