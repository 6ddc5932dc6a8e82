/*
 * Cuts, pads, repeats and prefixes texts, counting in characters through CharLeft, CharCount and
 * CharToByteIndex so that a multi-byte UTF-8 character stays whole. CutStr is the base that
 * CutWithSuffix and both FixWidth functions build on. TrimRightChars walks back one whole
 * character at a time with LastCharStart. The remaining helpers join texts only when they are not
 * empty, scramble bytes reversibly, append to a C buffer or create an array on demand.
 */
#include "foundation/text/StringCut.h"

#include <cstring>

#include "foundation/text/GermanCase.h"
#include "platform/ObArray.h"

namespace
{
// Byte offset where the last character of the text begins (0 for an empty text).
std::size_t LastCharStart(std::string_view s)
{
    if (s.empty())
        return 0;
    std::size_t i = s.size() - 1;
    // Step back over continuation bytes, but never further than one sequence can be long.
    std::size_t limit = s.size() >= 4 ? s.size() - 4 : 0;
    // Continuation bytes have the bit pattern 10xxxxxx. For "aé" (3 bytes), i moves from the last
    // byte back to 1, where "é" starts.
    while (i > limit && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
        --i;
    if (Utf8SequenceLength(static_cast<unsigned char>(s[i])) != static_cast<int>(s.size() - i))
        return s.size() - 1;  // not one well-formed character: take the last byte alone
    return i;
}
}  // namespace

CString CutStr(const CString& text, int n)
{
    // A negative count is clamped to 0, giving an empty text.
    return CharLeft(text, n < 0 ? 0 : n);
}

CString CutWithSuffix(const CString& text, int maximum, const CString& suffix)
{
    // The result can be longer than maximum by the length of the suffix.
    if (CharCount(text) > maximum)
        return CutStr(text, maximum) + suffix;
    return text;
}

CString CutLeft(CString& text, int n)
{
    // The character count becomes a byte offset, since Left and Mid work in bytes.
    int bytes = CharToByteIndex(text, n < 0 ? 0 : n);
    CString head = text.Left(bytes);
    text = text.Mid(bytes);
    return head;
}

CString FixWidthStr(const CString& text, int width)
{
    CString result = CutStr(text, width);
    // For "abc" and width 5 two blanks are missing, giving "abc  ". For "abcdef" and width 3 the
    // cut leaves "abc" and missing is 0.
    int missing = width - CharCount(result);
    if (missing > 0)
        result += CString(' ', missing);
    return result;
}

CString FixWidthRightStr(const CString& text, int width)
{
    CString result = CutStr(text, width);
    int missing = width - CharCount(result);
    if (missing > 0)
        result = CString(' ', missing) + result;
    return result;
}

CString RepeatStr(const CString& text, int n)
{
    std::string result;
    if (n > 0)
    {
        // The full length is reserved once, so the appends do not reallocate.
        result.reserve(text.view().size() * static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            result += text.view();
    }
    return CString(std::move(result));
}

CString PrefixedStr(const CString& prefix, const CString& text, const CString& separator)
{
    if (prefix.IsEmpty())
        return text;
    if (text.IsEmpty())
        return CString();
    return prefix + separator + text;
}

CString PrefixIfNotEmpty(const CString& text, const CString& prefix)
{
    return text.IsEmpty() ? CString() : prefix + text;
}

CString WithTrailingBlank(const CString& text)
{
    return text.IsEmpty() ? CString() : text + ' ';
}

CString UpperFirstChar(const CString& text)
{
    if (text.IsEmpty())
        return text;
    // CharAt gives the whole first character, which may take several bytes. The rest starts after
    // its byte length.
    CString first = CharAt(text, 0);
    return MakeUpperGerman(first) + text.Mid(first.GetLength());
}

CString TrimRightChars(const CString& text, const CString& set)
{
    std::string_view s = text.view();
    std::string_view chars = set.view();
    while (!s.empty())
    {
        std::size_t start = LastCharStart(s);
        std::string_view last = s.substr(start);
        // A character of the set must match whole: "ä" in the set must not strip a lone byte of "ö".
        bool inSet = false;
        for (std::size_t pos = 0; pos < chars.size() && !inSet;)
        {
            std::size_t begin = pos;
            // DecodeUtf8At moves pos past one character of the set, so each set character is
            // compared whole with the last character of the text.
            DecodeUtf8At(chars, pos);
            inSet = chars.substr(begin, pos - begin) == last;
        }
        if (!inSet)
            break;
        // Drops the matched character and tries the new last one. A text made only of set
        // characters ends empty.
        s = s.substr(0, start);
    }
    return CString(s);
}

CString ToEmptyStr(const CString& /*text*/)
{
    return CString();
}

void AppendCStr(char* buffer, const char* text)
{
    if (!buffer || !text)
        return;
    std::size_t used = std::strlen(buffer);
    std::size_t add = std::strlen(text);
    // Copying add + 1 bytes carries the terminator of text along.
    std::memcpy(buffer + used, text, add + 1);
}

CString InvertChars(const CString& text, BOOL invert)
{
    if (!invert || text.IsEmpty())
        return text;
    // Byte-wise, so that any byte string comes back unchanged when scrambled twice.
    std::string s = text.str();
    // The bound i + 1 < size leaves the last byte as it is.
    for (std::size_t i = 0; i + 1 < s.size(); ++i)
        s[i] = static_cast<char>(~static_cast<unsigned char>(s[i]));
    return CString(std::move(s));
}

CObArray& EnsureObArray(CObArray*& array)
{
    if (!array)
        array = new CObArray;
    return *array;
}
