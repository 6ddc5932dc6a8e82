#pragma once
// CString: the program's text type. It holds UTF-8; positions and lengths are byte offsets, like the
// multibyte strings the program was designed around. Where the characters of user text must be counted,
// cut or padded, the code-point helpers at the end of this header are used instead.

#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Object.h"
#include "platform/Types.h"

class CString
{
public:
    CString() = default;
    CString(const char* text) : m_str(text ? text : "") {}
    CString(const char* text, int length) : m_str(text ? std::string(text, length < 0 ? 0 : length) : std::string()) {}
    CString(std::string text) : m_str(std::move(text)) {}
    CString(std::string_view text) : m_str(text) {}
    CString(char ch, int repeat = 1) : m_str(repeat > 0 ? repeat : 0, ch) {}

    // --- access
    int GetLength() const { return static_cast<int>(m_str.size()); }
    bool IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    char GetAt(int index) const;
    void SetAt(int index, char ch);
    char operator[](int index) const { return GetAt(index); }
    operator const char*() const { return m_str.c_str(); }
    const char* GetString() const { return m_str.c_str(); }
    const char* c_str() const { return m_str.c_str(); }
    const std::string& str() const { return m_str; }
    std::string& str() { return m_str; }
    std::string_view view() const { return m_str; }

    // --- pieces (byte positions; out-of-range arguments are clamped, as callers rely on)
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(const char* charSet) const;
    CString SpanExcluding(const char* charSet) const;
    CString Tokenize(const char* delimiters, int& start) const;

    // --- searching (-1 when not found)
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* charSet) const;

    // --- changing
    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);
    CString& Trim();
    CString& Trim(char target);
    CString& Trim(const char* targets);
    CString& TrimLeft();
    CString& TrimLeft(char target);
    CString& TrimLeft(const char* targets);
    CString& TrimRight();
    CString& TrimRight(char target);
    CString& TrimRight(const char* targets);
    // Upper- and lower-casing map every character, umlauts included; "ß" stays as it is.
    CString& MakeUpper();
    CString& MakeLower();
    // Reverses the characters, not the bytes, so multibyte characters survive.
    CString& MakeReverse();

    // printf-style formatting. Numbers are always written with a '.' decimal mark, whatever the C locale.
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);
    void AppendFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Append(const char* text) { m_str += text; }
    void AppendChar(char ch) { m_str += ch; }

    // --- comparison
    int Compare(const char* other) const;
    // Case-insensitive comparison over whole characters (umlauts included).
    int CompareNoCase(const char* other) const;

    CString& operator=(const char* text)
    {
        m_str = text ? text : "";
        return *this;
    }
    CString& operator=(char ch)
    {
        m_str.assign(1, ch);
        return *this;
    }
    CString& operator+=(const CString& other)
    {
        m_str += other.m_str;
        return *this;
    }
    CString& operator+=(const char* text)
    {
        if (text)
            m_str += text;
        return *this;
    }
    CString& operator+=(char ch)
    {
        m_str += ch;
        return *this;
    }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_str + b.m_str); }
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_str + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_str); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_str + b); }
    friend CString operator+(char a, const CString& b) { return CString(a + b.m_str); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
    friend bool operator==(const CString& a, const char* b) { return a.m_str == (b ? b : ""); }
    friend bool operator==(const char* a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
    friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }
    friend bool operator>(const CString& a, const CString& b) { return a.m_str > b.m_str; }
    friend bool operator<=(const CString& a, const CString& b) { return a.m_str <= b.m_str; }
    friend bool operator>=(const CString& a, const CString& b) { return a.m_str >= b.m_str; }

private:
    std::string m_str;
};

struct CStringHash
{
    std::size_t operator()(const CString& s) const { return std::hash<std::string>()(s.str()); }
};

// --- code points ---------------------------------------------------------------------------------------

// Number of bytes of the UTF-8 sequence that starts with lead byte c (1 for stray or invalid bytes).
int Utf8SequenceLength(unsigned char c);
// True when text is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);
// Decodes the code point at byte position pos and advances pos; invalid bytes decode as U+FFFD, one byte each.
char32_t DecodeUtf8At(std::string_view text, std::size_t& pos);
// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t cp);
// Replaces every invalid byte sequence by U+FFFD.
std::string SanitizeUtf8(std::string_view text);

// Number of characters (code points).
int CharCount(const CString& text);
// Byte offset of the character with the given index (the length for indexes at or past the end).
int CharToByteIndex(const CString& text, int charIndex);
// Character index of the character that contains the given byte offset.
int ByteToCharIndex(const CString& text, int byteIndex);
// Character-based counterparts of Left, Mid and Right: they never cut a character in two.
CString CharLeft(const CString& text, int count);
CString CharMid(const CString& text, int first, int count = -1);
CString CharRight(const CString& text, int count);
// The character at a character index as its own string (empty when out of range).
CString CharAt(const CString& text, int charIndex);
// The value of a hexadecimal digit, or -1 for any other character.
inline int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
// Code point upper- and lower-casing of a single character.
char32_t UpperCodePoint(char32_t cp);
char32_t LowerCodePoint(char32_t cp);

// --- CStringArray --------------------------------------------------------------------------------------

// A serial object, so string lists can travel in archives as objects of their own.
class CStringArray : public CObject
{
    DECLARE_SERIAL(CStringArray)

public:
    CStringArray() = default;
    CStringArray(const CStringArray& other) : CObject(other), m_items(other.m_items) {}
    CStringArray& operator=(const CStringArray& other)
    {
        m_items = other.m_items;
        return *this;
    }
    void Serialize(CArchive& ar) override;

    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }
    void SetSize(int size) { m_items.resize(size < 0 ? 0 : size); }
    const CString& GetAt(int index) const { return m_items.at(index); }
    CString& ElementAt(int index) { return m_items.at(index); }
    void SetAt(int index, const CString& value) { m_items.at(index) = value; }
    // Sets the element, growing the array as needed.
    void SetAtGrow(int index, const CString& value);
    int Add(const CString& value)
    {
        m_items.push_back(value);
        return GetSize() - 1;
    }
    int Append(const CStringArray& other);
    void Copy(const CStringArray& other) { m_items = other.m_items; }
    void InsertAt(int index, const CString& value, int count = 1);
    void RemoveAt(int index, int count = 1);
    void RemoveAll() { m_items.clear(); }
    const CString& operator[](int index) const { return m_items.at(index); }
    CString& operator[](int index) { return m_items.at(index); }

    std::vector<CString>::iterator begin() { return m_items.begin(); }
    std::vector<CString>::iterator end() { return m_items.end(); }
    std::vector<CString>::const_iterator begin() const { return m_items.begin(); }
    std::vector<CString>::const_iterator end() const { return m_items.end(); }
    friend bool operator==(const CStringArray& a, const CStringArray& b) { return a.m_items == b.m_items; }

private:
    std::vector<CString> m_items;
};
