/*
 * Keeps a character cursor over its own UTF-8 text and builds the byte-offset table lazily, one
 * decoded character at a time, as positions are reached. Every cursor move, character read and
 * substring goes through ByteOffset, so the const methods IsAtEnd and GetRest can rely on an entry
 * existing for the current position. The read methods share one pattern: skip whitespace where
 * asked, step while a character test holds, then cut the text with Between. LoadFile normalises
 * line ends and the code page before appending, and ResetState puts the cursor, error record and
 * whitespace set back to their defaults.
 */
#include "foundation/text/Scanner.h"

#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/CodePageConv.h"
#include "platform/File.h"

namespace
{
// Space, line feed, tab and carriage return; ResetState brings this set back after any
// SetWhitespace.
const char* const kDefaultWhitespace = " \n\t\r";

// The letters that count in every locale beside the ASCII ones: ß ä ü ö Ä Ü Ö.
bool IsGermanLetter(char32_t ch)
{
    // The cases are code points decoded from UTF-8, which for these characters equal their Latin-1
    // codes.
    switch (ch)
    {
        case 0xDF:
        case 0xE4:
        case 0xFC:
        case 0xF6:
        case 0xC4:
        case 0xDC:
        case 0xD6:
            return true;
        default:
            return false;
    }
}
}  // namespace

CScanner::CScanner() : m_whitespace(kDefaultWhitespace) {}

CScanner::CScanner(const CString& text) : CString(text), m_whitespace(kDefaultWhitespace) {}

// The symbols and any changed whitespace set are not taken over; the whitespace set is the
// default.
CScanner::CScanner(const CScanner& other)
    : CString(static_cast<const CString&>(other)), m_whitespace(kDefaultWhitespace)
{
}

// Assignment drops the symbols as well and restores the default whitespace set, unlike the
// appending loaders.
CScanner& CScanner::operator=(const CScanner& other)
{
    if (this != &other)
    {
        CString::operator=(other.GetString());
        m_symbols.clear();
        ResetState();
        // The offsets index the old text, so they must restart at character 0 before any position
        // is used.
        m_offsets.assign(1, 0);
    }
    return *this;
}

CScanner::~CScanner() = default;

void CScanner::ResetState()
{
    m_errorFlag = 0;
    m_errorPosition = -1;
    m_errorCode = 0;
    m_whitespace = kDefaultWhitespace;
    m_position = 0;
}

// Extends m_offsets by decoding one character from the last known offset per step. For "aé" (bytes
// 61 C3 A9), ByteOffset(2) pushes 1 and then 3, and returns 3, the length.
int CScanner::ByteOffset(int position)
{
    // A text changed behind the scanner's back (it is a CString after all) may have made the offsets stale.
    if (m_offsets.back() > GetLength())
    {
        m_offsets.assign(1, 0);
        m_position = 0;
    }
    const std::string_view text = view();
    // Stops once the position has an entry or the end of the text has been recorded.
    while (static_cast<int>(m_offsets.size()) <= position && m_offsets.back() < GetLength())
    {
        std::size_t next = static_cast<std::size_t>(m_offsets.back());
        DecodeUtf8At(text, next);
        m_offsets.push_back(static_cast<int>(next));
    }
    // A position beyond the recorded characters gets the last entry, which by then is the end.
    return position < static_cast<int>(m_offsets.size()) ? m_offsets[position] : m_offsets.back();
}

void CScanner::StepForward()
{
    if (ByteOffset(m_position) >= GetLength())
        return;
    // Records the next character's offset so that the const IsAtEnd and GetRest find an entry for
    // the new position.
    ByteOffset(m_position + 1);
    ++m_position;
}

void CScanner::StepToByte(int byteOffset)
{
    // Stops on the first character boundary at or past the byte offset, or at the end.
    while (ByteOffset(m_position) < byteOffset && !IsAtEnd())
        StepForward();
}

CString CScanner::Between(int from, int to)
{
    int fromByte = ByteOffset(from);
    return CString(GetString() + fromByte, ByteOffset(to) - fromByte);
}

char32_t CScanner::CurrentChar()
{
    std::size_t byte = static_cast<std::size_t>(ByteOffset(m_position));
    // Decodes a copy of the offset, so the cursor itself does not move.
    return byte < static_cast<std::size_t>(GetLength()) ? DecodeUtf8At(view(), byte) : 0;
}

int CScanner::GetErrorFlag() const
{
    return m_errorFlag;
}

void CScanner::SetErrorFlag(int flag)
{
    m_errorFlag = flag;
}

int CScanner::GetErrorPosition() const
{
    return m_errorPosition;
}

void CScanner::SetErrorPosition(int position)
{
    m_errorPosition = position;
}

int CScanner::GetErrorCode() const
{
    return m_errorCode;
}

void CScanner::SetErrorCode(int code)
{
    m_errorCode = code;
}

CString CScanner::GetWhitespace() const
{
    return m_whitespace;
}

void CScanner::SetWhitespace(const CString& whitespace)
{
    m_whitespace = whitespace;
}

int CScanner::GetPosition() const
{
    return m_position;
}

void CScanner::SetPosition(int position)
{
    if (position < 0)
        position = 0;
    // Fills the table up to the position or to the end, so its last index is then the end
    // position.
    ByteOffset(position);
    // Positions past the end stop at the end.
    const int last = static_cast<int>(m_offsets.size()) - 1;
    // For "ab", SetPosition(5) leaves offsets {0, 1, 2} and the position at 2, the end.
    m_position = position <= last ? position : last;
}

void CScanner::Backtrack(int position)
{
    SetPosition(position);
}

int CScanner::SkipRun(char32_t ch)
{
    int count = 0;
    while (!IsAtEnd() && CurrentChar() == ch)
    {
        StepForward();
        ++count;
    }
    return count;
}

BOOL CScanner::SkipComment()
{
    return FALSE;
}

BOOL CScanner::SkipSlashComment()
{
    // A comment needs at least three characters from its first one on: "//" or "/*" as the last two
    // characters of the text are read as tokens. Only ASCII is compared here, so bytes will do.
    const std::string& s = str();
    const int byte = ByteOffset(m_position);
    // Fewer than three bytes from here means no comment: in "x//" at byte 1, 1 >= 3 - 2 and FALSE
    // is returned.
    if (byte >= GetLength() - 2 || s[byte] != '/')
        return FALSE;
    std::size_t p = static_cast<std::size_t>(byte);
    if (s[p + 1] == '/')
    {
        std::size_t lf = s.find('\n', p + 2);
        // A line comment stops at its line feed, which the whitespace skip then takes; without one
        // it runs to the end.
        StepToByte(lf == std::string::npos ? GetLength() : static_cast<int>(lf));
        return TRUE;
    }
    if (s[p + 1] == '*')
    {
        std::size_t close = s.find("*/", p + 2);
        StepToByte(close == std::string::npos ? GetLength() : static_cast<int>(close + 2));
        return TRUE;
    }
    return FALSE;
}

BOOL CScanner::IsAtEnd() const
{
    const int last = static_cast<int>(m_offsets.size()) - 1;
    // Being const it cannot extend the table, so it clamps to the last recorded entry.
    return m_offsets[m_position <= last ? m_position : last] >= GetLength();
}

int CScanner::GetErrorLine() const
{
    if (m_errorPosition <= 0)
        return 1;
    // The character at position 0 is not examined; one at the error position is.
    int line = 1;
    std::size_t byte = 0;
    const std::string_view text = view();
    DecodeUtf8At(text, byte);
    for (int i = 1; i <= m_errorPosition && byte < text.size(); ++i)
        if (DecodeUtf8At(text, byte) == '\n')
            ++line;
    return line;
}

int CScanner::GetErrorColumn() const
{
    if (m_errorPosition <= 0)
        return 0;
    // Walk the characters after the first one up to and including the one at the error position; an error at
    // the end counts the end as one more character.
    int column = 0;
    std::size_t byte = 0;
    const std::string_view text = view();
    // For "ab\ncd" with the error at 4: 'b' gives 1, the line feed 0, 'c' 1, 'd' 2, so the column
    // is 2.
    DecodeUtf8At(text, byte);
    for (int i = 1; i <= m_errorPosition; ++i)
    {
        if (byte >= text.size())
        {
            ++column;
            break;
        }
        column = DecodeUtf8At(text, byte) == '\n' ? 0 : column + 1;
    }
    return column;
}

CString CScanner::GetErrorMessage() const
{
    return "Syntaxerror";
}

int CScanner::LoadFile(const CString& fileName)
{
    // The deleter closes the file on every exit, the thrown errors included.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fileName.c_str(), "rb"), &std::fclose);
    if (!file)
        CFileException::ThrowOsError(errno, fileName);
    std::string bytes;
    char buffer[8192];
    std::size_t count;
    // Reads 8 KiB chunks until fread gives 0; ferror then tells a read failure from the end of the
    // file.
    while ((count = std::fread(buffer, 1, sizeof buffer, file.get())) > 0)
        bytes.append(buffer, count);
    if (std::ferror(file.get()))
        CFileException::ThrowOsError(errno, fileName);

    // Every line, the last one too, ends in "\r\n", whatever line ends the file has.
    std::string content;
    content.reserve(bytes.size() + 64);
    std::size_t start = 0;
    // "a\r\nb" becomes "a\r\nb\r\n" and "a\n" becomes "a\r\n"; an empty file adds nothing.
    while (start < bytes.size())
    {
        std::size_t lf = bytes.find('\n', start);
        std::size_t end = lf == std::string::npos ? bytes.size() : lf;
        // The end > start test keeps an empty line from reading the byte before its start.
        std::size_t lineEnd = end > start && bytes[end - 1] == '\r' ? end - 1 : end;
        content.append(bytes, start, lineEnd - start);
        content += "\r\n";
        start = end + 1;
    }
    ResetState();
    // Script files written on Windows machines are in the default code page of files.
    str() += IsValidUtf8(content) ? content : DecodeFromCodePage(0, content);
    return 1;
}

int CScanner::ReadChar(char32_t& ch)
{
    // At the end ch is 0 and the position before the skip is returned, so callers can tell the two
    // cases apart.
    int start = SkipWhitespace();
    if (IsAtEnd())
    {
        ch = 0;
        return start;
    }
    ch = CurrentChar();
    StepForward();
    return m_position;
}

int CScanner::ReadNumber(CString& number)
{
    int start = SkipWhitespace();
    int from = m_position;
    while (!IsAtEnd() && IsDigit(CurrentChar()))
        StepForward();
    // The number is empty when no digit follows the whitespace.
    number = Between(from, m_position);
    return start;
}

CString CScanner::ReadLines(int count)
{
    CString result;
    // ReadUntil takes each line feed, so "ab\r\ncd\r\n" with count 2 gives "ab\r" and "cd\r",
    // joined to "abcd" once the carriage returns are removed.
    for (int i = 0; i < count && !IsAtEnd(); ++i)
    {
        CString line;
        ReadUntil(line, '\n');
        result += line;
    }
    result.Remove('\r');
    result.Remove('\n');
    return result;
}

int CScanner::ReadChars(int count, CString& text)
{
    int start = m_position;
    for (int i = 0; i < count && !IsAtEnd(); ++i)
        StepForward();
    text = Between(start, m_position);
    return start;
}

int CScanner::ReadUntil(CString& text, char32_t delimiter)
{
    int start = m_position;
    while (!IsAtEnd() && CurrentChar() != delimiter)
        StepForward();
    text = Between(start, m_position);
    // Step over the delimiter when there is one.
    StepForward();
    return start;
}

int CScanner::GetRest(CString& text) const
{
    const int last = static_cast<int>(m_offsets.size()) - 1;
    const int byte = m_offsets[m_position <= last ? m_position : last];
    text = byte < GetLength() ? CString(GetString() + byte) : CString();
    return m_position + CharCount(text);
}

int CScanner::ReadWord(CString& word)
{
    // At the end the word is left as it was, not emptied.
    if (IsAtEnd())
        return m_position;
    int start = m_position;
    while (!IsAtEnd() && IsWhitespace(CurrentChar()))
        StepForward();
    int from = m_position;
    while (!IsAtEnd() && !IsWhitespace(CurrentChar()))
        StepForward();
    word = Between(from, m_position);
    return start;
}

int CScanner::ReadToken(CString& token)
{
    int start = SkipWhitespace();
    if (IsAtEnd())
    {
        token.Empty();
        return start;
    }
    int from = m_position;
    // The first character is taken whatever it is, so "abc+x" reads as "abc" and then "+x", and
    // "12ab" as one token.
    StepForward();
    while (!IsAtEnd() && IsIdentifierChar(CurrentChar()))
        StepForward();
    token = Between(from, m_position);
    return start;
}

BOOL CScanner::IsLetter(char32_t ch) const
{
    // Letters are judged as in the "C" locale, so a token never depends on the user's settings.
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || IsGermanLetter(ch);
}

BOOL CScanner::IsIdentifierChar(char32_t ch) const
{
    return IsLetter(ch) || IsDigit(ch) || ch == '_';
}

BOOL CScanner::IsWhitespace(char32_t ch) const
{
    std::string encoded;
    AppendUtf8(encoded, ch);
    // The character is encoded to UTF-8 and searched for in the set, so multibyte separators work
    // too.
    return m_whitespace.str().find(encoded) != std::string::npos;
}

BOOL CScanner::MatchUpper(const CString& keyword)
{
    int start = m_position;
    CString text;
    ReadChars(CharCount(keyword), text);
    // Only the text is upper-cased, so a keyword given in lower case never matches.
    if (text.MakeUpper() == keyword)
        return TRUE;
    m_position = start;
    return FALSE;
}

BOOL CScanner::PeekToken(const CString& keyword)
{
    CString token;
    int start = ReadToken(token);
    // Goes back to the position before the whitespace skip.
    m_position = start;
    return token.CompareNoCase(keyword) == 0;
}

BOOL CScanner::IsDigit(char32_t ch) const
{
    return ch >= '0' && ch <= '9';
}

BOOL CScanner::MatchText(const CString& keyword)
{
    CString text;
    int start = ReadChars(CharCount(keyword), text);
    if (text.CompareNoCase(keyword) == 0)
        return TRUE;
    m_position = start;
    return FALSE;
}

BOOL CScanner::MatchKeyword(const CString& keyword)
{
    int start = SkipWhitespace();
    CString text;
    ReadChars(CharCount(keyword), text);
    // The comparison ignores the case of every letter, umlauts included.
    if (text.CompareNoCase(keyword) == 0)
        return TRUE;
    // On failure the skipped whitespace is given back as well.
    m_position = start;
    return FALSE;
}

int CScanner::SkipWhitespace()
{
    int start = m_position;
    // Alternates whitespace runs and comments until neither is found; with the base SkipComment
    // only whitespace is skipped.
    while (!IsAtEnd())
    {
        if (IsWhitespace(CurrentChar()))
        {
            while (!IsAtEnd() && IsWhitespace(CurrentChar()))
                StepForward();
        }
        else if (!SkipComment())
            break;
    }
    return start;
}

BOOL CScanner::SkipPastToken(const CString& keyword)
{
    int start = m_position;
    CString token;
    for (;;)
    {
        ReadToken(token);
        // ReadToken gives an empty token only at the end of the text.
        if (token.IsEmpty())
            break;
        if (token.CompareNoCase(keyword) == 0)
            return TRUE;
    }
    m_position = start;
    return FALSE;
}

CString CScanner::NextToken()
{
    CString token;
    ReadToken(token);
    return token;
}

void CScanner::ClearError()
{
    m_errorPosition = -1;
    m_errorCode = 0;
    m_errorFlag = 0;
}

void CScanner::SkipToken()
{
    CString token;
    ReadToken(token);
}

void CScanner::SetError(int flag, int code)
{
    // Strictly beyond: a second error at the same position keeps the first one's flag and code.
    if (m_position > m_errorPosition)
    {
        m_errorFlag = flag;
        m_errorCode = code;
        m_errorPosition = m_position;
    }
}

int CScanner::LoadText(const CString& text)
{
    ResetState();
    *this += text;
    return 1;
}

void CScanner::Rewind()
{
    m_position = 0;
    m_errorFlag = 0;
    // Unlike ResetState this keeps the whitespace set and the offsets already found.
    m_errorPosition = 0;
    m_errorCode = 0;
}

CString CScanner::GetSymbol(const CString& name) const
{
    auto it = m_symbols.find(name);
    return it == m_symbols.end() ? CString() : it->second;
}

void CScanner::SetSymbol(const CString& name, const CString& value)
{
    // Inserts the name or overwrites its value.
    m_symbols[name] = value;
}

BOOL CScanner::HasSymbolValue(const CString& name, const CString& value) const
{
    auto it = m_symbols.find(name);
    // A name never set matches no value.
    return it != m_symbols.end() && it->second == value;
}

CScanner& CScanner::ResetAndAppend(const CScanner& other)
{
    ResetState();
    *this += static_cast<const CString&>(other);
    return *this;
}
