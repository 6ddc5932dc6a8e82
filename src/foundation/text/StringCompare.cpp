/*
 * Compares CString texts either byte for byte or with only the ASCII letters folded, and tests
 * texts for prefixes and contained parts. Every comparison ends in Sign, so callers get exactly
 * -1, 0 or 1. The case-insensitive prefix and containment tests compare upper-cased copies made by
 * Upper. BeginsWithNoCase differs: it uses CString's CompareNoCase on the leading characters.
 */
#include "foundation/text/StringCompare.h"

#include <cstring>

namespace
{
int Sign(int value)
{
    return value < 0 ? -1 : (value > 0 ? 1 : 0);
}

unsigned char FoldAscii(unsigned char c)
{
    // Adding 32 maps 'A'..'Z' onto 'a'..'z', so folded letters sort as lower case: '_' (95) comes
    // before both 'A' and 'a' (97).
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

CString Upper(CString text)
{
    text.MakeUpper();
    return text;
}
}  // namespace

int CompareStr(const CString& a, const CString& b)
{
    return Sign(a.str().compare(b.str()));
}

int CompareCStrNoCase(const char* a, const char* b)
{
    // A null pointer is read as an empty text. Reading unsigned bytes puts every byte from 0x80 up
    // after all of ASCII.
    const auto* pa = reinterpret_cast<const unsigned char*>(a ? a : "");
    const auto* pb = reinterpret_cast<const unsigned char*>(b ? b : "");
    for (;; ++pa, ++pb)
    {
        unsigned char ca = FoldAscii(*pa);
        unsigned char cb = FoldAscii(*pb);
        // Stops at the first difference or at the shared terminator; for "abc" and "ABD" it stops
        // at 'c' against 'd' and gives -1.
        if (ca != cb || ca == 0)
            return Sign(static_cast<int>(ca) - static_cast<int>(cb));
    }
}

int CompareStrNoCase(const CString& a, const CString& b)
{
    return CompareCStrNoCase(a.c_str(), b.c_str());
}

int CompareIgnoringCR(const CString& a, const CString& b)
{
    CString x(a), y(b);
    x.Remove('\r');
    y.Remove('\r');
    return CompareStr(x, y);
}

BOOL BeginsWith(const CString& text, const CString& prefix, BOOL ignoreCase)
{
    if (ignoreCase)
        return BeginsWithExact(Upper(text), Upper(prefix));
    return BeginsWithExact(text, prefix);
}

BOOL BeginsWithExact(const CString& text, const CString& prefix)
{
    // substr clamps the length, so a prefix longer than the text gives a shorter view that cannot
    // equal it.
    return text.view().substr(0, prefix.view().size()) == prefix.view() ? TRUE : FALSE;
}

BOOL BeginsWithNoCase(const CString& prefix, const CString& text)
{
    if (prefix.IsEmpty())
        return TRUE;
    int chars = CharCount(prefix);
    if (CharCount(text) < chars)
        return FALSE;
    return CharLeft(text, chars).CompareNoCase(prefix) == 0 ? TRUE : FALSE;
}

BOOL ContainsNoCase(const CString& text, const CString& part)
{
    return Upper(text).Find(Upper(part)) >= 0 ? TRUE : FALSE;
}

BOOL EitherContainsNoCase(const CString& a, const CString& b)
{
    CString ua = Upper(a), ub = Upper(b);
    if (!ua.IsEmpty() && ub.Find(ua) >= 0)
        return TRUE;
    return ua.Find(ub) >= 0 ? TRUE : FALSE;
}
