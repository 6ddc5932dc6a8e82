#pragma once
// Reading and writing a whole text file in one call, copying a file when it is newer, and existence tests.
// Every function reports failure through its result only. Files are written to a temporary file beside the
// target and renamed into place, so a failed write never leaves a half-written file where a good one stood.

#include "platform/String.h"

// Reads the file into the text with every line end turned into "\n"; with utf8 the bytes are taken as UTF-8
// and converted to the program's text. The third argument is not used. FALSE, text untouched, on failure.
BOOL ReadTextFile(const CString& path, CString* text, int ignored, BOOL utf8);
// Reads the file and splits it into lines at "\n"; a file that ends with a line feed gives a last empty line.
BOOL ReadTextFileLines(const CString& path, CStringArray* lines);
// Writes the text with "\n" line ends when lf is set, else with "\r\n"; with utf8 the text is written as UTF-8
// without byte-order mark.
BOOL WriteTextFile(const CString& path, const CString* text, BOOL lf, BOOL utf8);
// Writes every line followed by "\r\n" (a line feed inside a line becomes "\r\n" as well).
BOOL WriteLines(const CString& path, const CStringArray* lines);
// Copies source over target unless both exist and the target is not older; the copy keeps the source's
// modification time.
BOOL CopyFileIfNewer(const CString& source, const CString& target);
// TRUE when something matches the path; "*" and "?" in its last component are wildcards.
BOOL FileExists(const CString& path);
// TRUE when a file or folder exists at the path.
BOOL PathExists(const CString& path);
