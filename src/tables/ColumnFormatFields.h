#pragma once
// What the seven column formats share in their archive form and their properties by name: the head of the
// archive form (the format's class version, then the base part) and the text forms of the common keys.

#include "platform/String.h"
#include "platform/Types.h"

class CAbstractColumnFormat;
class CArchive;

// The version every format writes and is able to read.
inline constexpr int kColumnFormatVersion = 1;

// Writes the format's class version and, when it is the one this program writes, the base part. FALSE when
// the store version is another one: then only the version is written, which a reader skips as unknown.
BOOL WriteColumnFormatHead(CAbstractColumnFormat& format, CArchive& ar, int storeVersion);
// Reads the class version (with the switch "NOUPDATE" it becomes the store version) and, when it is known,
// the base part. An unknown version leaves the format reset to its defaults and answers FALSE: nothing of
// the format's own fields follows that this program could read.
BOOL ReadColumnFormatHead(CAbstractColumnFormat& format, CArchive& ar, int& storeVersion);

// "DataNoteId": the data note's id, "-" without a data note.
CString DataNoteIdText(const CAbstractColumnFormat& format);
// An integer key read by name: plain decimal.
CString IntPropertyText(int value);
// An integer key set by name: leading blanks and a sign are read, reading stops at the first other
// character, and a text without a number gives 0.
int IntPropertyValue(const CString& text);
