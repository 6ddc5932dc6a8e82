#pragma once
// Cutting, widening and building texts. Counts, widths and cuts are in characters (code points), so a
// character is never cut in two.

#include "platform/String.h"

class CObArray;

// The first n characters, or the whole text when it is not longer.
CString CutStr(const CString& text, int n);
// The first maximum characters followed by the suffix when the text is longer than maximum, else the text.
CString CutWithSuffix(const CString& text, int maximum, const CString& suffix);
// Gives the first n characters and removes them from the text.
CString CutLeft(CString& text, int n);
// Cut to the width, then padded with blanks on the right.
CString FixWidthStr(const CString& text, int width);
// Cut to the width, then padded with blanks on the left.
CString FixWidthRightStr(const CString& text, int width);
// The text n times; empty for n <= 0.
CString RepeatStr(const CString& text, int n);
// prefix + separator + text; the text alone when the prefix is empty; empty when the text is.
CString PrefixedStr(const CString& prefix, const CString& text, const CString& separator);
// prefix + text, or empty when the text is empty.
CString PrefixIfNotEmpty(const CString& text, const CString& prefix);
CString WithTrailingBlank(const CString& text);
// The first character upper-cased the German way, the rest unchanged.
CString UpperFirstChar(const CString& text);
// Removes characters from the end while they are in the set.
CString TrimRightChars(const CString& text, const CString& set);
CString ToEmptyStr(const CString& text);
// Appends text to buffer; the caller guarantees that buffer has room for both and the terminator.
void AppendCStr(char* buffer, const char* text);
// With the flag set, every byte except the last is complemented; applying it twice gives the text back. The
// result is a scrambled byte string, not readable text.
CString InvertChars(const CString& text, BOOL invert);

// The element count of an array, 0 for a null pointer.
template <typename Array>
int CountOrZero(const Array* array)
{
    return array ? static_cast<int>(array->GetSize()) : 0;
}

// The array the pointer points to; a null pointer first gets a new empty array, owned by the pointer's holder.
CObArray& EnsureObArray(CObArray*& array);
