#pragma once
// CScanner: the one tokenizer of the program. It is itself the text it reads, with a cursor, the character
// classes, the token rule, keyword matching and an error record that keeps the furthest failure of a parse.
//
// Positions, lengths and error columns count characters (code points), not the bytes of the UTF-8 text: scripts
// index texts with them and users read them. The scanner remembers the byte offset of every character it has
// reached, so stepping, reading and going back to a saved position never rescan the text from its start.
// Parsers save a position with GetPosition and go back to it with Backtrack.

#include <map>
#include <vector>

#include "platform/String.h"

class CScanner : public CString
{
public:
    CScanner();
    explicit CScanner(const CString& text);
    // Takes over only the other scanner's text; the copy starts at position 0 with no error.
    CScanner(const CScanner& other);
    CScanner& operator=(const CScanner& other);
    virtual ~CScanner();

    // First argument of the recorded error (the parsers always pass 1).
    virtual int GetErrorFlag() const;
    virtual void SetErrorFlag(int flag);
    // Furthest position at which an error was recorded; -1 when there is none.
    virtual int GetErrorPosition() const;
    virtual void SetErrorPosition(int position);
    virtual int GetErrorCode() const;
    virtual void SetErrorCode(int code);
    // The characters that separate tokens.
    virtual CString GetWhitespace() const;
    virtual void SetWhitespace(const CString& whitespace);
    virtual int GetPosition() const;
    // Positions past the end are taken as the end.
    virtual void SetPosition(int position);
    // Skips the run of this character at the position; returns how many characters were skipped.
    virtual int SkipRun(char32_t ch);
    // Returns to a position saved before; the same as SetPosition.
    virtual void Backtrack(int position);
    // Skips one comment at the position. The base scanner knows no comments.
    virtual BOOL SkipComment();
    virtual BOOL IsAtEnd() const;
    // Line (1-based) and column of the recorded error, as shown to the user.
    virtual int GetErrorColumn() const;
    virtual int GetErrorLine() const;
    virtual CString GetErrorMessage() const;
    // Appends the lines of a file, each followed by "\r\n"; throws CFileException when it cannot be read.
    virtual int LoadFile(const CString& fileName);
    // Skips; takes one character (0 at the end, then returning the start); else returns the new position.
    virtual int ReadChar(char32_t& ch);
    // Skips; takes the run of digits 0-9. Returns the start.
    virtual int ReadNumber(CString& number);
    // Reads count lines and returns them joined, without their line ends.
    virtual CString ReadLines(int count);
    // Takes up to count characters without skipping. Returns the start.
    virtual int ReadChars(int count, CString& text);
    // Takes the characters up to the delimiter (or the end) and steps over the delimiter. Returns the start.
    virtual int ReadUntil(CString& text, char32_t delimiter);
    // The text from the position to the end, without moving; returns the length of the whole text in characters.
    virtual int GetRest(CString& text) const;
    // Skips whitespace (not comments) and takes the characters up to the next whitespace. Returns the start.
    virtual int ReadWord(CString& word);
    // One token: after skipping, any one character followed by the identifier characters that directly follow
    // it. Returns the position before the skip.
    virtual int ReadToken(CString& token);
    virtual BOOL IsLetter(char32_t ch) const;
    virtual BOOL IsIdentifierChar(char32_t ch) const;
    virtual BOOL IsWhitespace(char32_t ch) const;
    // The upper-cased text at the position equals the keyword exactly: moves past it. No skipping.
    virtual BOOL MatchUpper(const CString& keyword);
    // Whether the next token equals the keyword (any case), without moving.
    virtual BOOL PeekToken(const CString& keyword);
    virtual BOOL IsDigit(char32_t ch) const;
    // The text at the position equals the keyword (any case): moves past it. No skipping.
    virtual BOOL MatchText(const CString& keyword);
    // The keyword test of every parser: skips, then compares as many characters as the keyword has, without
    // regard to case. There is no test of what follows, so "AND" also matches the start of "ANDERS".
    virtual BOOL MatchKeyword(const CString& keyword);
    // Skips whitespace and comments; returns the start.
    virtual int SkipWhitespace();
    // Reads tokens up to and including one that equals the keyword (any case); when the text ends first the
    // position stays where it was.
    virtual BOOL SkipPastToken(const CString& keyword);
    virtual CString NextToken();
    virtual void ClearError();
    virtual void SkipToken();
    // Records an error at the position, but only when it lies beyond the error recorded so far.
    virtual void SetError(int flag, int code);
    // Resets the scan state and appends the text.
    virtual int LoadText(const CString& text);
    // Back to the start; the error position becomes 0, so an error at the very start is not recorded.
    virtual void Rewind();

    // Name/value pairs a caller may keep with the text.
    CString GetSymbol(const CString& name) const;
    void SetSymbol(const CString& name, const CString& value);
    BOOL HasSymbolValue(const CString& name, const CString& value) const;
    // Resets the scan state and appends the other scanner's text.
    CScanner& ResetAndAppend(const CScanner& other);

protected:
    // The character at the position; 0 at the end.
    char32_t CurrentChar();
    // The "//" and "/*" comments of the script languages, for the subclasses that know them.
    BOOL SkipSlashComment();

private:
    void ResetState();
    // Byte offset of the character at a position; positions past the end give the text's length in bytes.
    int ByteOffset(int position);
    // Moves one character on; nothing at the end.
    void StepForward();
    // Moves on until the byte offset is reached (a character boundary found by searching the text).
    void StepToByte(int byteOffset);
    // The text between two positions.
    CString Between(int from, int to);

    std::map<CString, CString> m_symbols;
    int m_errorFlag = 0;
    int m_errorPosition = -1;
    int m_errorCode = 0;
    CString m_whitespace;
    int m_position = 0;
    // m_offsets[i] is the byte offset of character i, for every character up to the furthest position reached;
    // the last entry may be the end of the text.
    std::vector<int> m_offsets{0};
};
