/*
 * Implements CString over a std::string of UTF-8 bytes, plus the code-point helpers that decode,
 * validate, re-encode and case-map that text. Byte-based members clamp or reject out-of-range
 * positions rather than failing, so callers get empty or shortened results. Case mapping, reversal
 * and case-insensitive comparison all step through the text with DecodeUtf8At, which turns each
 * malformed byte into U+FFFD and advances one byte, so a broken byte is handled as a one-byte
 * character of its own. The character-based helpers turn character indexes into byte offsets with
 * CharToByteIndex and then reuse the byte-based Left and Mid. Formatting switches the calling
 * thread to the C locale only for the duration of the call.
 */
#include "platform/String.h"

#include <utf8proc.h>

#include <locale.h>
#include <algorithm>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace
{
int Clamp(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

bool InSet(char ch, const char* set)
{
    // '\0' is excluded because strchr would also find the set's terminating null; a null set
    // matches nothing, so SpanExcluding then takes the whole string.
    return set && ch != '\0' && std::strchr(set, ch) != nullptr;
}

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

// The "C" locale, made once; formatting switches the calling thread to it so that GTK's or the
// user's LC_NUMERIC never turns a decimal point into a comma.
locale_t CLocale()
{
    // Created on the first call and kept for the life of the process; the static initialisation
    // runs once even when several threads call at the same time.
    static locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
    return loc;
}

template <typename Pred>
CString& TrimLeftIf(std::string& s, CString& self, Pred pred)
{
    // Counts the leading matches first and erases them in one call, so the remaining bytes are
    // moved only once.
    std::size_t i = 0;
    while (i < s.size() && pred(s[i]))
        ++i;
    s.erase(0, i);
    return self;
}

template <typename Pred>
CString& TrimRightIf(std::string& s, CString& self, Pred pred)
{
    std::size_t n = s.size();
    while (n > 0 && pred(s[n - 1]))
        --n;
    s.erase(n);
    return self;
}

template <typename Map>
void MapCodePoints(std::string& s, Map map)
{
    // ASCII-only text is the common case and is mapped in place.
    bool ascii = std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
    {
        for (char& c : s)
            c = static_cast<char>(map(static_cast<unsigned char>(c)));
        return;
    }
    // A mapped code point can have a UTF-8 form of a different length from the original, so the
    // result is built in a new string instead of in place.
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    while (pos < s.size())
    {
        std::size_t start = pos;
        char32_t cp = DecodeUtf8At(s, pos);
        // A genuine U+FFFD in the text is three bytes starting with 0xEF and is mapped like any
        // other character; any other U+FFFD came from a malformed byte that DecodeUtf8At consumed
        // alone, so pos - start is 1.
        if (cp == 0xFFFD && !(pos - start == 3 && static_cast<unsigned char>(s[start]) == 0xEF))
        {
            out.append(s, start, pos - start);  // keep invalid bytes as they are
            continue;
        }
        AppendUtf8(out, map(cp));
    }
    s.swap(out);
}
}  // namespace

char CString::GetAt(int index) const
{
    // Out-of-range reads give '\0' instead of failing, and operator[] goes through the same check.
    if (index < 0 || index >= GetLength())
        return '\0';
    return m_str[index];
}

void CString::SetAt(int index, char ch)
{
    // Out-of-range writes are ignored.
    if (index >= 0 && index < GetLength())
        m_str[index] = ch;
}

CString CString::Left(int count) const
{
    return CString(m_str.substr(0, Clamp(count, 0, GetLength())));
}

CString CString::Right(int count) const
{
    int n = Clamp(count, 0, GetLength());
    // Example: "abcdef".Right(2) clamps n to 2 and takes the substring from byte 4, "ef"; a count
    // above the length returns the whole string.
    return CString(m_str.substr(GetLength() - n));
}

CString CString::Mid(int first) const
{
    // Passing the full length as count takes everything from first on, because the two-argument
    // Mid clamps count to the bytes that remain.
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    first = Clamp(first, 0, GetLength());
    // first is clamped before count so that count is limited to the bytes after it:
    // "abcdef".Mid(4, 10) gives "ef".
    count = Clamp(count, 0, GetLength() - first);
    return CString(m_str.substr(first, count));
}

CString CString::SpanIncluding(const char* charSet) const
{
    std::size_t n = 0;
    // Stops at the first byte outside the set, so the result is the longest prefix made only of
    // set bytes; a null or empty set gives an empty result.
    while (n < m_str.size() && InSet(m_str[n], charSet))
        ++n;
    return CString(m_str.substr(0, n));
}

CString CString::SpanExcluding(const char* charSet) const
{
    std::size_t n = 0;
    while (n < m_str.size() && !InSet(m_str[n], charSet))
        ++n;
    return CString(m_str.substr(0, n));
}

// Example with delimiter ",": on "a,,b" start 0 yields "a" and start 2; the next call skips the
// comma, yields "b" and leaves start at 4; the third call finds nothing, sets start to -1 and
// returns empty, which ends a calling loop.
CString CString::Tokenize(const char* delimiters, int& start) const
{
    // A start of -1 marks that an earlier call reached the end, so every later call returns empty.
    if (start < 0)
        return CString();
    int n = GetLength();
    int i = start;
    while (i < n && InSet(m_str[i], delimiters))
        ++i;
    if (i >= n)
    {
        start = -1;
        return CString();
    }
    int j = i;
    while (j < n && !InSet(m_str[j], delimiters))
        ++j;
    // Skips the delimiter that ended the token so the next call begins after it; at the end start
    // stays at the length, so the next call reports the end.
    start = j < n ? j + 1 : j;
    return CString(m_str.substr(i, j - i));
}

int CString::Find(char ch, int start) const
{
    // A start equal to the length gives -1 here, unlike the substring Find, which accepts it.
    if (start < 0 || start >= GetLength())
        return -1;
    auto pos = m_str.find(ch, start);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* sub, int start) const
{
    // start may equal the length, so an empty sub is found there: "abc".Find("", 3) returns 3.
    if (!sub || start < 0 || start > GetLength())
        return -1;
    auto pos = m_str.find(sub, start);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const
{
    auto pos = m_str.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::FindOneOf(const char* charSet) const
{
    // An empty set would match nothing; it is checked together with null, which find_first_of must
    // not receive.
    if (!charSet || !*charSet)
        return -1;
    auto pos = m_str.find_first_of(charSet);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Replace(char oldCh, char newCh)
{
    int count = 0;
    for (char& c : m_str)
    {
        if (c == oldCh)
        {
            c = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    // An empty oldText is refused because it would match at every position.
    if (!oldText || !*oldText)
        return 0;
    std::string_view from(oldText);
    std::string_view to(newText ? newText : "");
    std::size_t pos = m_str.find(from);
    if (pos == std::string::npos)
        return 0;
    // The result is built in a new string and swapped in, so each match costs one append instead
    // of shifting the rest of the text.
    std::string out;
    out.reserve(m_str.size());
    std::size_t last = 0;
    int count = 0;
    while (pos != std::string::npos)
    {
        out.append(m_str, last, pos - last);
        out.append(to);
        last = pos + from.size();
        ++count;
        // The search resumes after the replaced text, so matches never overlap and inserted text
        // is never searched: replacing "aa" by "b" in "aaa" gives "ba" and returns 1.
        pos = m_str.find(from, last);
    }
    out.append(m_str, last, std::string::npos);
    m_str.swap(out);
    return count;
}

int CString::Remove(char ch)
{
    auto oldSize = m_str.size();
    // The erase-remove idiom compacts the kept bytes in one pass; the size difference is the
    // number of bytes removed.
    m_str.erase(std::remove(m_str.begin(), m_str.end(), ch), m_str.end());
    return static_cast<int>(oldSize - m_str.size());
}

int CString::Insert(int index, char ch)
{
    // An index past the end appends and a negative one prepends; the return value is the new
    // length.
    index = Clamp(index, 0, GetLength());
    m_str.insert(m_str.begin() + index, ch);
    return GetLength();
}

int CString::Insert(int index, const char* text)
{
    index = Clamp(index, 0, GetLength());
    if (text)
        m_str.insert(index, text);
    return GetLength();
}

int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    // count is cut to the bytes left after index, so Delete(3, 100) on "abcdef" leaves "abc".
    if (index < GetLength() && count > 0)
        m_str.erase(index, std::min(count, GetLength() - index));
    return GetLength();
}

CString& CString::Trim()
{
    // Trimming the end first means the front erase then shifts fewer bytes; the result is the same
    // in either order.
    return TrimRight().TrimLeft();
}
CString& CString::Trim(char target)
{
    return TrimRight(target).TrimLeft(target);
}
CString& CString::Trim(const char* targets)
{
    return TrimRight(targets).TrimLeft(targets);
}
CString& CString::TrimLeft()
{
    return TrimLeftIf(m_str, *this, IsBlank);
}
CString& CString::TrimLeft(char target)
{
    return TrimLeftIf(m_str, *this, [target](char c) { return c == target; });
}
CString& CString::TrimLeft(const char* targets)
{
    return TrimLeftIf(m_str, *this, [targets](char c) { return InSet(c, targets); });
}
CString& CString::TrimRight()
{
    return TrimRightIf(m_str, *this, IsBlank);
}
CString& CString::TrimRight(char target)
{
    return TrimRightIf(m_str, *this, [target](char c) { return c == target; });
}
CString& CString::TrimRight(const char* targets)
{
    return TrimRightIf(m_str, *this, [targets](char c) { return InSet(c, targets); });
}

CString& CString::MakeUpper()
{
    MapCodePoints(m_str, UpperCodePoint);
    return *this;
}

CString& CString::MakeLower()
{
    MapCodePoints(m_str, LowerCodePoint);
    return *this;
}

CString& CString::MakeReverse()
{
    // Each character is recorded as a view of its byte range, so multibyte characters move as a
    // unit: the bytes 61 C3 A4 ("aä") come out as C3 A4 61.
    std::vector<std::string_view> chars;
    std::size_t pos = 0;
    while (pos < m_str.size())
    {
        std::size_t start = pos;
        DecodeUtf8At(m_str, pos);
        chars.emplace_back(m_str.data() + start, pos - start);
    }
    std::string out;
    out.reserve(m_str.size());
    for (auto it = chars.rbegin(); it != chars.rend(); ++it)
        out.append(*it);
    // The views point into m_str, so all of them are read into out before the swap replaces it.
    m_str.swap(out);
    return *this;
}

void CString::FormatV(const char* format, va_list args)
{
    // uselocale changes only the calling thread, and the previous locale is restored at the end,
    // so other threads and later code see no change.
    locale_t old = uselocale(CLocale());
    va_list copy;
    // vsnprintf consumes the va_list it is given; the first attempt uses a copy so that args is
    // still intact for the second call.
    va_copy(copy, args);
    char buffer[256];
    // Most results fit the stack buffer; n is the length the full text needs whether or not it
    // fitted.
    int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    // A formatting error leaves the string empty instead of keeping the old text.
    if (n < 0)
        m_str.clear();
    else if (n < static_cast<int>(sizeof buffer))
        m_str.assign(buffer, n);
    else
    {
        // One byte more than n leaves room for the terminator vsnprintf always writes; the resize
        // then drops it.
        std::string big(static_cast<std::size_t>(n) + 1, '\0');
        std::vsnprintf(big.data(), big.size(), format, args);
        big.resize(n);
        m_str.swap(big);
    }
    uselocale(old);
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::AppendFormat(const char* format, ...)
{
    // Formatting into a separate CString keeps the existing text, since FormatV replaces the whole
    // content.
    CString piece;
    va_list args;
    va_start(args, format);
    piece.FormatV(format, args);
    va_end(args);
    m_str += piece.m_str;
}

int CString::Compare(const char* other) const
{
    int r = std::strcmp(m_str.c_str(), other ? other : "");
    // The strcmp result is reduced to -1, 0 or 1, and a null pointer counts as the empty string.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* other) const
{
    std::string_view a(m_str);
    std::string_view b(other ? other : "");
    std::size_t i = 0, j = 0;
    // The two texts keep separate positions because characters that are equal once lowercased can
    // have UTF-8 forms of different lengths.
    while (i < a.size() && j < b.size())
    {
        char32_t ca = LowerCodePoint(DecodeUtf8At(a, i));
        char32_t cb = LowerCodePoint(DecodeUtf8At(b, j));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // Order follows the lowercased code point values, and a text that is a prefix of the other
    // sorts first.
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

// --- code points ---------------------------------------------------------------------------------------

int Utf8SequenceLength(unsigned char c)
{
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        return 2;
    if (c >= 0xE0 && c <= 0xEF)
        return 3;
    if (c >= 0xF0 && c <= 0xF4)
        return 4;
    // Continuation bytes 0x80 to 0xBF, 0xC0 and 0xC1 (which could only start overlong two-byte
    // forms) and 0xF5 to 0xFF start no valid sequence and count as one stray byte.
    return 1;
}

char32_t DecodeUtf8At(std::string_view text, std::size_t& pos)
{
    unsigned char c = static_cast<unsigned char>(text[pos]);
    if (c < 0x80)
    {
        ++pos;
        return c;
    }
    int len = Utf8SequenceLength(c);
    // A sequence that would run past the end is treated as one bad byte, so the bytes after it are
    // decoded again on their own.
    if (len == 1 || pos + len > text.size())
    {
        ++pos;
        return 0xFFFD;
    }
    // The lead byte keeps 7 - len payload bits: for C3 A4, len is 2 and the mask 0x1F leaves 0x03,
    // then (0x03 << 6) | 0x24 gives 0xE4, "ä".
    char32_t cp = c & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k)
    {
        unsigned char cc = static_cast<unsigned char>(text[pos + k]);
        // A missing continuation byte rejects only the lead byte; the byte that broke the sequence
        // is read again as the start of the next character.
        if ((cc & 0xC0) != 0x80)
        {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are not characters.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
    {
        // Two-byte forms need no overlong test because lead bytes 0xC0 and 0xC1 were already
        // refused by Utf8SequenceLength.
        ++pos;
        return 0xFFFD;
    }
    pos += len;
    return cp;
}

bool IsValidUtf8(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size())
    {
        // Runs of ASCII, the common case, are passed eight bytes at a time.
        std::uint64_t word = 0;
        // The mask tests the top bit of all eight bytes at once; memcpy reads them without any
        // alignment or aliasing requirement.
        while (pos + sizeof word <= text.size() &&
               (std::memcpy(&word, text.data() + pos, sizeof word), (word & 0x8080808080808080ULL) == 0))
            pos += sizeof word;
        // Finishes the ASCII run one byte at a time, covering a tail shorter than eight bytes and
        // a word that held a non-ASCII byte.
        while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80)
            ++pos;
        if (pos == text.size())
            break;
        std::size_t start = pos;
        // A decoded U+FFFD counts as valid only when it came from the three bytes EF BF BD
        // actually present in the text.
        if (DecodeUtf8At(text, pos) == 0xFFFD &&
            !(pos - start == 3 && text.substr(start, 3) == std::string_view("\xEF\xBF\xBD")))
            return false;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    // Example: 0xE4 takes the two-byte branch and appends 0xC3 0xA4.
    if (cp < 0x80)
        out += static_cast<char>(cp);
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        // Surrogates have no UTF-8 form, so they are written as U+FFFD.
        if (cp >= 0xD800 && cp <= 0xDFFF)
            cp = 0xFFFD;
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp <= 0x10FFFF)
    {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
        AppendUtf8(out, 0xFFFD);
}

std::string SanitizeUtf8(std::string_view text)
{
    // Valid text is copied unchanged, so a genuine U+FFFD in it is kept.
    if (IsValidUtf8(text))
        return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    std::size_t pos = 0;
    // Each malformed byte decodes to U+FFFD and is written as three bytes, so the result can be
    // longer than the input.
    while (pos < text.size())
        AppendUtf8(out, DecodeUtf8At(text, pos));
    return out;
}

int CharCount(const CString& text)
{
    // A malformed byte counts as one character, in step with how the other helpers walk the text.
    int count = 0;
    std::size_t pos = 0;
    std::string_view v = text.view();
    while (pos < v.size())
    {
        DecodeUtf8At(v, pos);
        ++count;
    }
    return count;
}

int CharToByteIndex(const CString& text, int charIndex)
{
    std::string_view v = text.view();
    std::size_t pos = 0;
    // A negative index gives 0, and an index at or past the last character gives the byte length
    // because the loop stops at the end of the text.
    for (int i = 0; i < charIndex && pos < v.size(); ++i)
        DecodeUtf8At(v, pos);
    return static_cast<int>(pos);
}

int ByteToCharIndex(const CString& text, int byteIndex)
{
    std::string_view v = text.view();
    std::size_t pos = 0;
    // Counts the characters that end at or before byteIndex: in "aä" (bytes 61 C3 A4), byte 2 lies
    // inside "ä", so the result is 1; an offset past the end gives the character count.
    int index = 0;
    while (pos < v.size())
    {
        std::size_t next = pos;
        DecodeUtf8At(v, next);
        if (static_cast<int>(next) > byteIndex)
            break;
        pos = next;
        ++index;
    }
    return index;
}

CString CharLeft(const CString& text, int count)
{
    return text.Left(CharToByteIndex(text, count < 0 ? 0 : count));
}

CString CharMid(const CString& text, int first, int count)
{
    if (first < 0)
        first = 0;
    // first is converted on the whole text and count on the rest after it, so both are measured in
    // characters.
    int from = CharToByteIndex(text, first);
    // A negative count, the default, takes everything to the end.
    if (count < 0)
        return text.Mid(from);
    CString rest = text.Mid(from);
    return rest.Left(CharToByteIndex(rest, count));
}

CString CharRight(const CString& text, int count)
{
    int total = CharCount(text);
    // A count at or above the character count returns the whole text; a negative one counts as 0
    // and yields an empty string.
    if (count >= total)
        return text;
    return CharMid(text, total - (count < 0 ? 0 : count));
}

CString CharAt(const CString& text, int charIndex)
{
    // An index past the end yields an empty string, since CharMid then starts at the byte length.
    if (charIndex < 0)
        return CString();
    return CharMid(text, charIndex, 1);
}

char32_t UpperCodePoint(char32_t cp)
{
    // ASCII letters are mapped directly without calling utf8proc.
    if (cp < 0x80)
        return (cp >= 'a' && cp <= 'z') ? cp - 32 : cp;
    // "ß" has no capital in the code pages our files use; upper-casing keeps it.
    if (cp == 0xDF)
        return cp;
    return static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(cp)));
}

char32_t LowerCodePoint(char32_t cp)
{
    if (cp < 0x80)
        return (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
    return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(cp)));
}

// --- CStringArray --------------------------------------------------------------------------------------

void CStringArray::SetAtGrow(int index, const CString& value)
{
    if (index < 0)
        return;
    // Growing pads the gap with empty strings; a negative index is ignored.
    if (index >= GetSize())
        m_items.resize(index + 1);
    m_items[index] = value;
}

int CStringArray::Append(const CStringArray& other)
{
    // Returns the index the first appended element gets, which is the old size.
    int first = GetSize();
    m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
    return first;
}

void CStringArray::InsertAt(int index, const CString& value, int count)
{
    if (count <= 0)
        return;
    // An index past the end first pads with empty strings so the new elements land exactly at
    // index; a negative index inserts at the front.
    if (index >= GetSize())
        m_items.resize(index);
    m_items.insert(m_items.begin() + (index < 0 ? 0 : index), count, value);
}

void CStringArray::RemoveAt(int index, int count)
{
    if (index < 0 || index >= GetSize() || count <= 0)
        return;
    // count is cut at the end of the array, and an invalid index or count removes nothing.
    int end = std::min(GetSize(), index + count);
    m_items.erase(m_items.begin() + index, m_items.begin() + end);
}
