#pragma once
// CStdioFileEx: the program's text file in a Windows code page or in UTF-16 (little-endian). Lines are read
// into the program's UTF-8 text and written from it; the file is always opened in binary mode, so line ends
// pass through as the text carries them (ReadString only drops the line feed and one carriage return).
//
// Code pages: -1 (none set) and 0 stand for the default code page of files, Windows-1252. Reading never
// loses a line: bytes the code page does not define become U+FFFD. Writing puts the replacement character
// in place of every character the code page lacks. A byte-order mark is skipped on reading when it is there
// (FF FE for UTF-16, EF BB BF for code page 65001) and written at the start of a new file on request.

#include <string>

#include "platform/StdioFile.h"

class CStdioFileEx : public CStdioFile
{
public:
    // Open flag: write UTF-16 (little-endian) rather than a code page.
    static constexpr UINT modeWriteUtf16 = 0x200000;

    CStdioFileEx() = default;
    // Opens as Open does; throws CFileException when the file cannot be opened.
    CStdioFileEx(LPCTSTR fileName, UINT openFlags);
    ~CStdioFileEx() override = default;

    // Always opens in binary mode. A file opened only for reading is UTF-16 when it starts with FF FE.
    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    // A null path throws CInvalidArgException.
    void SetFilePath(LPCTSTR path) override;
    // Seeking back to 0 lets the next read skip the byte-order mark again.
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    // The next line in the program's text; FALSE at the end of the file, with the line empty.
    BOOL ReadString(CString& line) override;
    using CStdioFile::ReadString;
    // Writes the text converted for the file; the text carries its own line ends.
    void WriteString(LPCTSTR text) override;

    // Call before the first read or write.
    void SetCodePage(int codePage) { m_nCodePage = codePage; }
    int GetCodePage() const { return m_nCodePage; }
    // The byte written for a character the file's code page lacks.
    void SetDefaultChar(char ch) { m_chDefault = ch; }
    void SetWriteByteOrderMark(bool write) { m_bWriteBom = write; }
    bool IsUtf16() const { return m_bUtf16; }

    // Characters in the file: 0 when it is not open, the byte count for a code-page file, the UTF-16 units
    // after the mark for a UTF-16 file.
    LONGLONG GetCharCount() const;

    // TRUE when the file starts with FF FE; false when it cannot be read.
    static bool IsUnicodeFile(LPCTSTR path);

private:
    // The code page the file's bytes are in: the default code page of files when none is set.
    int EffectiveCodePage() const;
    std::string EncodeForFile(const std::string& text) const;

    bool m_bUtf16 = false;
    UINT m_nOpenFlags = 0;
    int m_nCodePage = -1;
    char m_chDefault = '#';
    bool m_bWriteBom = true;
    bool m_bCheckBom = true;
    std::string m_lineBytes;  // reused for every line read
};
