#pragma once
// The association of ".quorv" files with the program, for the current user: a MIME type "Quorvel-Datei XML"
// for the extension (mime/packages/ below the user's data folder) and a desktop entry that opens such a
// file with the program, the file's path as its only argument (applications/). Each file is written only
// when it is missing.

#include "platform/String.h"

// The Exec line's program part: the path in double quotes, escaped as desktop entries require.
CString DesktopExecQuote(const CString& programPath);
CString QuorvelDesktopEntry(const CString& programPath);
CString QuorvelMimePackage();
// Writes the two files into the data folder where they are missing. Returns the number of files written;
// failures are ignored, the files are tried again at the next start.
int WriteFileAssociation(const CString& dataFolder, const CString& programPath);
