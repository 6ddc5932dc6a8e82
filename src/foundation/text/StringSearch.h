#pragma once
// Taking texts apart: fields between separators, splitting at a delimiter, searching outside brackets, and
// reading quoted multi-line CSV records. Positions are byte offsets into the text, as everywhere in CString;
// separators, quotes and brackets are single bytes, so no result ever starts or ends inside a character.

#include "platform/SelfTest.h"
#include "platform/String.h"

class CArchive;

// The field with the 0-based index; separators between double quotes do not count and the quotes stay in the
// field. Empty when there is no such field.
CString GetField(const CString& text, int index, char separator);
// The number of separators plus 1; quotes are not considered.
int CountFields(const CString& text, char separator);
// The position just after the n-th separator counted from position 1 (position 0 never counts); 1 for
// n <= 0, 0 when the text ends first, has fewer than 2 bytes or leaves a double quote open.
int FieldEnd(const CString& text, char separator, int n);
// Splits at the first occurrence of the one-character separator; FALSE, outs untouched, when it is missing.
BOOL SplitOnce(const CString& text, CString& left, CString& right, const CString& separator);
// Splits around the first start delimiter and the first end delimiter; FALSE, outs untouched, when either is
// missing or the end delimiter comes first.
BOOL SplitAtDelimiters(const CString& text, const CString& startDelimiter, const CString& endDelimiter, CString& before,
                       CString& between, CString& after);
// The text after the first occurrence of the delimiter; empty when there is none.
CString TextAfter(const CString& text, const CString& delimiter);
// The first position at or after start where the needle stands outside every bracket of the pair (opening and
// closing character); -1 when there is none.
int FindOutsideBrackets(const CString& text, const CString& needle, const CString& bracketPair, int start);
// Reads one record: a line, and further lines joined with "\n" while the number of double quotes read is odd.
// FALSE, text empty, when nothing is left, and also for a last record whose quote the file never closes.
BOOL ReadCsvRecord(CArchive& archive, CString& text);

class CTest_Find : public CSelfTestBase
{
public:
    BOOL Test_Find();
};

class CTest_Split : public CSelfTestBase
{
public:
    BOOL Test_Split();
};
