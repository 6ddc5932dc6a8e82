/*
 * Converts between the program's narrow UTF-8 text and its UTF-16 forms (std::u16string,
 * caller-owned zero-terminated buffers and length-prefixed BSTR blocks), and runs round-trip
 * self-tests over them. The pair between multi-byte and UTF-8 only sanitizes, since both sides are
 * UTF-8; the wide conversions rest on Utf8ToUtf16 and Utf16ToUtf8. TextToBSTR, SysStringLen and
 * SysFreeString share one block layout, so a BSTR must come from TextToBSTR to be measured or
 * freed here. The four self-test classes are registered at the end of the file.
 */
#include "foundation/text/TextEncoding.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>

#include "platform/CodePageConv.h"

namespace
{
// Counts units up to the first zero unit, so the buffer must be zero-terminated, as
// AnsiToWideBuffer makes it.
std::size_t WideLength(const char16_t* text)
{
    std::size_t n = 0;
    while (text[n] != 0)
        ++n;
    return n;
}
}  // namespace

CString ConvertMultiByteToUTF8(const std::string& ansi)
{
    return CString(SanitizeUtf8(ansi));
}

std::string ConvertUTF8ToMultiByte(const std::string& utf8)
{
    return SanitizeUtf8(utf8);
}

CStringW ConvertUTF8ToUnicode(const CString& utf8)
{
    // An empty text skips validation and gives the same empty wide string that invalid input
    // gives.
    if (utf8.IsEmpty() || !IsValidUtf8(utf8.view()))
        return CStringW();
    return Utf8ToUtf16(utf8.view());
}

CString ConvertUnicodeToUTF8(const CStringW& wide)
{
    if (wide.empty())
        return CString();
    return CString(Utf16ToUtf8(wide));
}

BOOL AnsiToWideBuffer(char16_t*& buffer, const CString& text, int& unitCount)
{
    CStringW wide = Utf8ToUtf16(text.view());
    // The nothrow form of new makes a failed allocation reach the FALSE branch instead of
    // throwing.
    buffer = new (std::nothrow) char16_t[wide.size() + 1];
    if (!buffer)
    {
        unitCount = 0;
        return FALSE;
    }
    std::memcpy(buffer, wide.data(), wide.size() * sizeof(char16_t));
    buffer[wide.size()] = 0;
    // The count includes the terminator: "123456789äüö" gives nine digits and three umlauts, 12
    // units, plus 1, the 13 that Test_Utf8 checks.
    unitCount = static_cast<int>(wide.size() + 1);
    return TRUE;
}

CString WideBufferToAnsi(const char16_t* buffer, int /*unitCount*/)
{
    if (!buffer)
        return CString();
    return CString(Utf16ToUtf8(std::u16string_view(buffer, WideLength(buffer))));
}

// A BSTR points just past a 32-bit byte count, as COM lays it out, and ends with a zero unit.
BSTR TextToBSTR(const CString& text)
{
    CStringW wide = Utf8ToUtf16(text.view());
    // Two units in front hold the 32-bit byte count and one unit behind holds the terminator: a
    // two-character text gets a 5-unit block with the count 4, and the caller receives block + 2.
    auto* block = new char16_t[wide.size() + 3];
    auto bytes = static_cast<std::uint32_t>(wide.size() * sizeof(char16_t));
    std::memcpy(block, &bytes, sizeof(bytes));
    std::memcpy(block + 2, wide.data(), bytes);
    block[wide.size() + 2] = 0;
    return block + 2;
}

void SysFreeString(BSTR text)
{
    // Steps back over the two count units to the start of the array that new[] gave out in
    // TextToBSTR.
    if (text)
        delete[](text - 2);
}

UINT SysStringLen(BSTR text)
{
    if (!text)
        return 0;
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, text - 2, sizeof(bytes));
    // Turns the stored byte count into units: a count of 4 gives 2.
    return bytes / sizeof(char16_t);
}

std::string ToStdString(const CString& text)
{
    return text.str();
}

CString FromStdString(std::string text)
{
    return CString(std::move(text));
}

std::wstring WidenStdString(const std::string& text)
{
    std::wstring out;
    out.reserve(text.size());
    for (char c : text)
        out += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return out;
}

// --- self-tests ------------------------------------------------------------------------------------------

BOOL CTest_ConvertMultiByteToUTF8::Test_ConvertMultiByteToUTF8()
{
    for (const char* sample : {"Hallo Welt!", "äöüÄÖÜß", " Hola Mundo!"})
    {
        std::string back = ConvertUTF8ToMultiByte(ToStdString(ConvertMultiByteToUTF8(sample)));
        if (back != sample)
        {
            SetErrorText(CString("Hin und zurück verändert: ") + sample);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CTest_ConvertUTF8ToUnicode::Test_ConvertUTF8ToUnicode()
{
    struct Pair
    {
        const char* narrow;
        const char16_t* wide;
    };
    for (const Pair& pair : {Pair{"Hello World", u"Hello World"}, Pair{"Äpfel", u"Äpfel"}, Pair{"Mädchen", u"Mädchen"}})
    {
        if (ConvertUTF8ToUnicode(ConvertMultiByteToUTF8(pair.narrow)) != pair.wide)
        {
            SetErrorText(CString("Falsche UTF-16-Form: ") + pair.narrow);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CTest_Unicode::Test_Unicode()
{
    const CStringW sample = u"abcdef äüö";
    if (ConvertUTF8ToUnicode(ConvertUnicodeToUTF8(sample)) != sample)
    {
        SetErrorText("UTF-16 -> UTF-8 -> UTF-16 verändert den Text");
        return FALSE;
    }
    char16_t* widened = nullptr;
    int units = 0;
    if (!AnsiToWideBuffer(widened, "ä", units))
    {
        SetErrorText("Kein Speicher");
        return FALSE;
    }
    // The wide string copies the text up to the terminator, so the buffer can be freed right
    // after.
    CString utf8 = ConvertUnicodeToUTF8(CStringW(widened));
    delete[] widened;
    if (utf8 != "\xC3\xA4")
    {
        SetErrorText("ä ergibt nicht die Bytes C3 A4");
        return FALSE;
    }
    return TRUE;
}

BOOL CTest_Utf8::Test_Utf8()
{
    const CString sample = "123456789äüö";
    char16_t* buffer = nullptr;
    int units = 0;
    if (!AnsiToWideBuffer(buffer, sample, units))
    {
        SetErrorText("Kein Speicher");
        return FALSE;
    }
    CString back = WideBufferToAnsi(buffer, units);
    delete[] buffer;
    if (units != 13)
    {
        SetErrorText("Falsche Länge: " + CString(std::to_string(units)));
        return FALSE;
    }
    if (back != sample)
    {
        SetErrorText("Hin und zurück verändert: " + back);
        return FALSE;
    }
    return TRUE;
}

REGISTER_SELFTEST(CTest_ConvertMultiByteToUTF8, Test_ConvertMultiByteToUTF8)
REGISTER_SELFTEST(CTest_ConvertUTF8ToUnicode, Test_ConvertUTF8ToUnicode)
REGISTER_SELFTEST(CTest_Unicode, Test_Unicode)
REGISTER_SELFTEST(CTest_Utf8, Test_Utf8)
