#pragma once
// Walking a folder's contents: its files and sub-folders, the copy of a whole folder tree, and the recursive
// scan that counts (and can zip) the files passing an extension filter.

#include "foundation/files/Directory.h"
#include "foundation/files/Filename.h"

class CZipArchive;
class IProgressWindow;

// The files (everything but folders) of the folder whose names match the pattern, with their full paths, in
// the order the system lists them. "*" and "?" are wildcards matched without regard to case; "*.*" matches
// every name. An unreadable folder gives an empty list.
void ListFiles(const CDirectory& folder, const CString& pattern, CFilenameArray& files);
// The sub-folders of the folder with their full paths, dotted names ("Data.old") included.
void ListSubfolders(const CDirectory& folder, CDirectoryArray& folders);
// Copies the folder's files and sub-folders into the target, creating it; mode 1 copies a file only when it is
// newer than the one it replaces. A folder is never copied into itself: the target is left out of the walk.
// FALSE when a folder could not be created or a file could not be copied; the rest is copied all the same.
BOOL CopyTree(const CDirectory& source, const CDirectory& target, int mode);

// Counts the files below the folder whose extension (with its dot) passes the filter: included when include is
// empty or contains it, skipped when exclude is not empty and contains it (a file without extension has the
// empty extension, which every text contains). With an archive each counted file is added under its path
// relative to base, at compression level 9; with a progress window each shows its name and steps the bar.
int ScanFolder(CZipArchive* archive, IProgressWindow* progress, const CString& base, const CString& folder,
               const CString& include, const CString& exclude);
// Writes a new zip archive of the files below the folder that pass the filter, names relative to the folder,
// with the progress window of the installed factory. The fifth text is not used. FALSE when the archive could not
// be written or a file could not be added.
BOOL ZipFolder(const CString& archivePath, const CString& folder, const CString& include, const CString& exclude,
               const CString& unused);
