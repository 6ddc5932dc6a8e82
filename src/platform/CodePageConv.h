#pragma once
// Conversion between the program's UTF-8 text and the bytes of files written in Windows code pages.
//
// Code page 0 stands for the default code page of files, Windows-1252. Windows-1252, ISO-8859-1, US-ASCII,
// UTF-8, UTF-16 and UTF-32 are converted by our own tables; every other code page goes through iconv, with
// descriptors cached per thread. All functions may be called from any thread. Byte-order marks are the
// business of the text-file class: these functions neither add nor strip them.

#include <string>
#include <string_view>

// The code page of files that do not name one: Windows-1252, as on the machines the projects come from.
int GetDefaultAnsiCodePage();

// True when text can be converted to and from the code page on this machine (0 counts as the default).
bool IsSupportedCodePage(int codePage);

// The iconv name of a code page ("CP850"), or null when the code page is unknown.
const char* CodePageIconvName(int codePage);

// Bytes in the code page to UTF-8. Nothing is lost: a byte or sequence the code page does not define
// becomes U+FFFD. A code page that cannot be converted is read as the default code page.
std::string DecodeFromCodePage(int codePage, std::string_view bytes);

// True for the code pages whose characters carry a state from one to the next (escape sequences that switch the
// character set, UTF-7): their text can only be converted whole, not in pieces cut at line ends.
bool IsShiftingCodePage(int codePage);

// The UTF-8 form of each byte, for the code pages whose every byte stands for one character by itself.
struct SingleByteCodePage
{
    char utf8[256][3];
    unsigned char length[256];
};
// Fills the table, as DecodeFromCodePage decodes each byte, for every code page whose bytes each stand for one
// character (U+FFFD where the code page leaves a byte undefined) whatever bytes surround them: Windows-1252,
// ISO-8859-1 and US-ASCII, the DOS, Windows and ISO-8859 pages of iconv, EBCDIC, and the code pages that are read as
// the default one. False for double-byte pages, the UTF forms, pages that shift with escape sequences, and pages
// whose letters and accents iconv joins into one character (1255, 1258). Each code page is probed once, at first use.
bool GetSingleByteCodePage(int codePage, SingleByteCodePage& table);

// UTF-8 to bytes in the code page. A character the code page lacks becomes "#"; invalid UTF-8 bytes are
// taken as U+FFFD (so they become "#" too unless the code page is a Unicode form). lossy, when given, tells
// whether anything was replaced. A code page that cannot be converted is written as the default code page.
std::string EncodeToCodePage(int codePage, std::string_view utf8, bool* lossy = nullptr);

// UTF-8 to UTF-16 code units and back; invalid UTF-8 bytes and unpaired surrogates become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
