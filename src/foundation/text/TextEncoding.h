#pragma once
// Conversions between the program's narrow text and the other text forms it meets: UTF-16 wide text (wide
// strings, wide buffers, BSTR) and UTF-8 bytes. The machine's "ANSI code page" is UTF-8 here, so converting
// between ANSI and UTF-8 validates the text and otherwise passes it through; malformed sequences become U+FFFD.
// Reading and writing files in other code pages is the text-file class's business, not this unit's.

#include <string>

#include "platform/SelfTest.h"
#include "platform/String.h"

// Wide text: UTF-16 code units.
using CStringW = std::u16string;
// A length-prefixed wide string as COM passes it; made by TextToBSTR, freed with SysFreeString.
using BSTR = char16_t*;

CString ConvertMultiByteToUTF8(const std::string& ansi);
std::string ConvertUTF8ToMultiByte(const std::string& utf8);
// Strict: a text that is not valid UTF-8 gives an empty result.
CStringW ConvertUTF8ToUnicode(const CString& utf8);
// Unpaired surrogates become U+FFFD.
CString ConvertUnicodeToUTF8(const CStringW& wide);

// Allocates a zero-terminated wide copy of the text; unitCount includes the terminator. The caller owns the
// buffer and frees it with delete[]. FALSE (and a null buffer) when no memory could be had.
BOOL AnsiToWideBuffer(char16_t*& buffer, const CString& text, int& unitCount);
// Converts a zero-terminated wide buffer; the count is not consulted, the terminator ends the text.
CString WideBufferToAnsi(const char16_t* buffer, int unitCount);

// Throws std::bad_alloc when no memory could be had.
BSTR TextToBSTR(const CString& text);
void SysFreeString(BSTR text);
// Number of UTF-16 units of a BSTR (0 for null).
UINT SysStringLen(BSTR text);

std::string ToStdString(const CString& text);
CString FromStdString(std::string text);
// One wide character per byte, no code-page conversion: for ASCII text only.
std::wstring WidenStdString(const std::string& text);

class CTest_ConvertMultiByteToUTF8 : public CSelfTestBase
{
public:
    BOOL Test_ConvertMultiByteToUTF8();
};

class CTest_ConvertUTF8ToUnicode : public CSelfTestBase
{
public:
    BOOL Test_ConvertUTF8ToUnicode();
};

class CTest_Unicode : public CSelfTestBase
{
public:
    BOOL Test_Unicode();
};

class CTest_Utf8 : public CSelfTestBase
{
public:
    BOOL Test_Utf8();
};
