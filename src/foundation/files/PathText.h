#pragma once
// Taking paths apart and replacing their parts, as plain text. Nothing here looks at the disk. Every
// function works in a path style (PathStyle.h), read from the text unless the caller names one; the Windows
// style knows drives and splits at "\" and "/", the POSIX style splits at "/".

#include "foundation/files/PathStyle.h"
#include "platform/String.h"

// Splits a path into drive ("C:", Windows only), folder (with its leading and trailing separator), title and
// extension (with its dot). A name that is only an extension (".txt") has an empty title. Null pointers are
// allowed for the parts not wanted.
void SplitPath(const CString& path, CString* drive, CString* folder, CString* title, CString* extension,
               PathStyle style = PathStyle::automatic);
// As SplitPath, except that a name that is only an extension (".txt") is taken as the name, with no extension.
void SplitPathParts(const CString& path, CString& drive, CString& folder, CString& name, CString& extension,
                    PathStyle style = PathStyle::automatic);

// The drive, upper-cased.
CString GetDriveOfPath(const CString& path, PathStyle style = PathStyle::automatic);
// Drive and folder.
CString GetFolderOfPath(const CString& path, PathStyle style = PathStyle::automatic);
// The file name without folder and extension.
CString GetTitleOfPath(const CString& path, PathStyle style = PathStyle::automatic);
// The extension with its dot.
CString GetExtensionOfPath(const CString& path, PathStyle style = PathStyle::automatic);
// Everything after the last separator; the whole path when there is none.
CString GetNameOfPath(const CString& path, PathStyle style = PathStyle::automatic);
// The extensions are equal once every dot is removed from both and both are upper-cased.
BOOL HasExtension(const CString& path, const CString& extension, PathStyle style = PathStyle::automatic);

// The same parts as SplitPathParts gives them: ".txt" is a base name without extension.
CString GetFileDrive(const CString& path, PathStyle style = PathStyle::automatic);
CString GetFileExtension(const CString& path, PathStyle style = PathStyle::automatic);
CString GetFileBaseName(const CString& path, PathStyle style = PathStyle::automatic);
CString GetFileNameWithExtension(const CString& path, PathStyle style = PathStyle::automatic);
CString GetFileFolder(const CString& path, PathStyle style = PathStyle::automatic);
BOOL HasFileExtension(const CString& path, const CString& extension, PathStyle style = PathStyle::automatic);

// Every dot is removed from the new extension; an empty one removes the extension.
CString ChangeExtension(const CString& path, const CString& extension, PathStyle style = PathStyle::automatic);
CString ChangeExtensionOfPath(const CString& path, const CString& extension, PathStyle style = PathStyle::automatic);
// Drive, folder, title, "." and the extension exactly as given.
CString ChangeExtensionKeepDots(const CString& path, const CString& extension, PathStyle style = PathStyle::automatic);
// Drive, folder, the new title and the old extension.
CString ReplaceTitleOfPath(const CString& path, const CString& title, PathStyle style = PathStyle::automatic);
// The new folder, a separator unless it ends with one, then title and extension. An empty folder leaves
// the bare name.
CString ChangeFolderOfPath(const CString& path, const CString& folder, PathStyle style = PathStyle::automatic);
// Appends the style's separator unless the text already ends with one.
void AppendBackslash(CString& path, PathStyle style = PathStyle::automatic);

// Makes a file title of any text: trimmed, every character that has no place in a file name (the dot too)
// replaced by "_", German and French letters transliterated ("Größe" gives "Groesse").
CString SanitizeFileName(const CString& text);
