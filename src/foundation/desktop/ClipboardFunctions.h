#pragma once
// File names on the clipboard and in dragged data: the standard file-drop block and the program's own
// "FileName" format, plus the format test the editor views use before they paste. A data object, a data source
// and the clipboard are all an IClipboard here: a set of byte blocks under format names.

#include <vector>

#include "platform/Clipboard.h"
#include "platform/String.h"

// The format names under which the desktop's own formats travel through IClipboard.
extern const char* const kClipboardFormatText;      // text, zero-terminated UTF-8
extern const char* const kClipboardFormatFileDrop;  // the standard file-drop block
extern const char* const kClipboardFormatFileName;  // the program's "FileName" format

// The text held in the "FileName" format, up to its first zero; empty when the format is not offered.
CString GetFileNameFormatText(const IClipboard& data);

// Appends the path of every file in the file-drop data; TRUE when at least one path was appended, FALSE when
// there is no file-drop data or it cannot be read.
BOOL GetDroppedFiles(const IClipboard& data, CStringArray& files);
// Appends the dropped files when there are any; the array's size afterwards, earlier entries included.
int AppendDroppedFiles(const IClipboard& data, CStringArray& files);
// Offers the files in the file-drop format; FALSE when the data source does not take the block.
BOOL PutDroppedFiles(const CStringArray& files, IClipboard& source);

// The file-drop block: a 20-byte header whose first field is the offset 20 of the list (the other fields 0:
// narrow names, no drop point), each name with its terminating zero, and one more zero.
std::vector<BYTE> MakeFileDropBlock(const CStringArray& files);
// The names of a file-drop block; FALSE when the block is too short, its list lies outside it or its names
// are wide characters.
BOOL ReadFileDropBlock(const std::vector<BYTE>& block, CStringArray& files);
// A copy of a data block, for handing the same bytes to a second owner.
std::vector<BYTE> CopyGlobalBlock(const std::vector<BYTE>& block);

// TRUE when the data offers a format of exactly that name (letter case counts).
BOOL HasClipboardFormat(const IClipboard& data, const CString& formatName);
