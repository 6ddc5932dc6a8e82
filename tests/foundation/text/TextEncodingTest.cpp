/*
 * Checks conversions between the narrow, UTF-8 and UTF-16 forms. Between the narrow and UTF-8
 * forms, valid text passes through and each bad sequence becomes the replacement character U+FFFD.
 * UTF-8 to UTF-16 gives an empty result for bad input, while UTF-16 to UTF-8 replaces a lone
 * surrogate. Heap buffers, BSTRs and standard strings are covered as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/text/TextEncoding.h"

namespace
{
TEST(TextEncoding, NarrowAndUtf8FormsAreValidatedPassThroughs)
{
    EXPECT_EQ(ConvertMultiByteToUTF8("äöü€"), "äöü€");
    // A lone 0xE4 is a lead byte with no continuation, so it becomes the three UTF-8 bytes of
    // U+FFFD.
    EXPECT_EQ(ConvertMultiByteToUTF8("\xE4"), "\xEF\xBF\xBD");
    EXPECT_EQ(ConvertUTF8ToMultiByte("a\xC3x"), "a\xEF\xBF\xBDx");
    EXPECT_EQ(ConvertUTF8ToMultiByte("€ 中"), "€ 中");
    // The length is given explicitly, so the embedded NUL is kept rather than ending the text.
    EXPECT_EQ(ConvertUTF8ToMultiByte(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(TextEncoding, WideForms)
{
    EXPECT_EQ(ConvertUTF8ToUnicode(""), u"");
    // Any bad byte, even after valid text as in "ok\xE4", empties the whole result instead of
    // giving a partial one.
    EXPECT_EQ(ConvertUTF8ToUnicode("\xE4"), u"");
    EXPECT_EQ(ConvertUTF8ToUnicode("ok\xE4"), u"");
    EXPECT_EQ(ConvertUTF8ToUnicode("Äpfel"), u"Äpfel");
    EXPECT_EQ(ConvertUTF8ToUnicode("😀"), u"\U0001F600");
    EXPECT_EQ(ConvertUnicodeToUTF8(u"ä"), "\xC3\xA4");
    EXPECT_EQ(ConvertUnicodeToUTF8(u"\U0001F600"), "😀");
    // A lone high surrogate has no pair, so it becomes U+FFFD.
    EXPECT_EQ(ConvertUnicodeToUTF8(CStringW(1, u'\xD800')), "\xEF\xBF\xBD");
    EXPECT_EQ(ConvertUnicodeToUTF8(u""), "");
}

TEST(TextEncoding, WideBuffers)
{
    struct Case
    {
        const char* text;
        int units;
    };
    // The unit count includes the terminating zero. So "" gives 1, twelve characters give 13, and
    // the emoji, a surrogate pair, gives 3.
    for (const Case& c : {Case{"", 1}, Case{"123456789äüö", 13}, Case{"😀", 3}})
    {
        char16_t* buffer = nullptr;
        int units = 0;
        ASSERT_TRUE(AnsiToWideBuffer(buffer, c.text, units));
        EXPECT_EQ(units, c.units) << c.text;
        EXPECT_EQ(buffer[units - 1], 0);
        // A length of 0 reads up to the terminating zero and gives back the original text.
        EXPECT_EQ(WideBufferToAnsi(buffer, 0), c.text);
        // The buffer made by AnsiToWideBuffer is freed by the caller with delete[].
        delete[] buffer;
    }
    // A null buffer gives an empty text even when a length is passed.
    EXPECT_EQ(WideBufferToAnsi(nullptr, 5), "");

    BSTR text = TextToBSTR("Äpfel 😀");
    // "Äpfel " is 6 code units and the emoji adds a surrogate pair, 8 in all.
    EXPECT_EQ(SysStringLen(text), 8u);
    EXPECT_EQ(CStringW(text), u"Äpfel 😀");
    SysFreeString(text);
    // SysFreeString and SysStringLen both accept a null BSTR.
    SysFreeString(nullptr);
    EXPECT_EQ(SysStringLen(nullptr), 0u);
}

TEST(TextEncoding, StandardStrings)
{
    const std::string withNul("a\0b", 3);
    // The round trip keeps the embedded NUL and all three bytes.
    EXPECT_EQ(ToStdString(FromStdString(withNul)), withNul);
    EXPECT_EQ(WidenStdString("abc"), L"abc");
    // The byte 0xE4 becomes the wide unit 0xE4, not a failed UTF-8 decode.
    EXPECT_EQ(WidenStdString("\xE4"), std::wstring(1, L'\xE4'));
}
}  // namespace
