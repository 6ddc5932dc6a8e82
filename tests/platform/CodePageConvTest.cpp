#include <gtest/gtest.h>

#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/CodePageConv.h"
#include "platform/String.h"

namespace
{
std::string ByteString(std::initializer_list<unsigned char> list)
{
    return std::string(list.begin(), list.end());
}
}  // namespace

TEST(CodePageConv, EveryWindows1252ByteRoundTrips)
{
    for (int cp : {0, 1252})
    {
        for (int b = 0; b < 256; ++b)
        {
            std::string byte(1, static_cast<char>(b));
            std::string text = DecodeFromCodePage(cp, byte);
            EXPECT_TRUE(IsValidUtf8(text)) << b;
            EXPECT_EQ(CharCount(CString(text)), 1) << b;
            bool lossy = true;
            EXPECT_EQ(EncodeToCodePage(cp, text, &lossy), byte) << "byte " << b << " code page " << cp;
            EXPECT_FALSE(lossy) << b;
        }
    }
}

TEST(CodePageConv, Windows1252Mapping)
{
    struct Case
    {
        unsigned char byte;
        const char* utf8;
    };
    const Case cases[] = {
        {0x80, "€"}, {0x81, "\u0081"}, {0x8D, "\u008D"}, {0x8F, "\u008F"}, {0x90, "\u0090"}, {0x9D, "\u009D"},
        {0x9F, "Ÿ"}, {0x8A, "Š"},      {0xA0, "\u00A0"}, {0xE4, "ä"},      {0xDF, "ß"},      {0xFF, "ÿ"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(DecodeFromCodePage(1252, std::string(1, c.byte)), c.utf8) << int(c.byte);
        EXPECT_EQ(EncodeToCodePage(1252, c.utf8), std::string(1, c.byte)) << int(c.byte);
    }
    // A whole line with ASCII runs between the mapped bytes.
    EXPECT_EQ(DecodeFromCodePage(0,
                                 "Gr\xF6\xDF"
                                 "e: 5\x80;M\xFC"
                                 "ller"),
              "Größe: 5€;Müller");
    EXPECT_EQ(EncodeToCodePage(0, "Größe: 5€;Müller"),
              "Gr\xF6\xDF"
              "e: 5\x80;M\xFC"
              "ller");
}

TEST(CodePageConv, EncodeReplacesWhatTheCodePageLacks)
{
    struct Case
    {
        int codePage;
        std::string utf8;
        std::string expected;
        bool lossy;
    };
    const Case cases[] = {
        {1252, "a€b",
         "a\x80"
         "b",
         false},
        {1252, "日本", "##", true},
        {1252, "x😀y", "x#y", true},
        {1252, "\u0080", "#", true},  // the C1 control that 0x80 does not stand for
        {1252,
         "a\xFF"
         "b\xC3",
         "a#b#", true},  // invalid UTF-8 input
        {65001,
         "a\xFF"
         "b",
         "a\xEF\xBF\xBD"
         "b",
         true},
        {65001, "€", "€", false},
        {20127, "aäb", "a#b", true},
        {28591, "ä€\u0080", "\xE4#\x80", true},
        {850, "äÄ€", "\x84\x8E#", true},
        {1250, "Łł€", "\xA3\xB3\x80", false},
        {866, "Жж", "\x86\xA6", false},
        {37, "A日#", "\xC1\x7B\x7B", true},  // the "#" is written in the code page's own form
        {1200, "A€😀", ByteString({0x41, 0, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE}), false},
        {1201, "A€", ByteString({0, 0x41, 0x20, 0xAC}), false},
        {12000, "A😀", ByteString({0x41, 0, 0, 0, 0x00, 0xF6, 0x01, 0x00}), false},
        {12001, "\xFF", ByteString({0, 0, 0xFF, 0xFD}), true},
        {57002, "ä", "\xE4", false},  // a code page this machine cannot convert is written as the default
    };
    for (const Case& c : cases)
    {
        bool lossy = !c.lossy;
        EXPECT_EQ(EncodeToCodePage(c.codePage, c.utf8, &lossy), c.expected) << c.codePage << " " << c.utf8;
        EXPECT_EQ(lossy, c.lossy) << c.codePage << " " << c.utf8;
    }
}

TEST(CodePageConv, DecodeKeepsEverythingAndMarksInvalidBytes)
{
    struct Case
    {
        int codePage;
        std::string bytes;
        std::string expected;
    };
    const Case cases[] = {
        {850, "\x84\x81\xE1", "äüß"},
        {1250, "\xA3\xB3", "Łł"},
        {932,
         "\x82\xA0"
         "a",
         "あa"},
        {932, "a\x82", "a\uFFFD"},  // a lead byte without its trail byte
        {936, "\xC4\xE3", "你"},
        {65000, "+AOQ-x", "äx"},
        {37, "\xC1\x7B", "A#"},
        {65001, "a\xC3", "a\uFFFD"},
        {20127, "a\x80", "a\uFFFD"},
        {28591, "\x80\xE4", "\u0080ä"},
        {1200, ByteString({0x41, 0, 0xAC, 0x20, 0x3D, 0xD8, 0x00, 0xDE}), "A€😀"},
        {1200, ByteString({0x00, 0xD8, 0x41, 0x00}), "\uFFFDA"},  // a high surrogate without its partner
        {1200, ByteString({0x00, 0xDC}), "\uFFFD"},
        {1200, ByteString({0x41, 0x00, 0x42}), "A\uFFFD"},  // an odd byte at the end
        {1201, ByteString({0x00, 0x41, 0x20, 0xAC}), "A€"},
        {12000, ByteString({0x00, 0x00, 0x11, 0x00, 0x41, 0, 0, 0}), "\uFFFDA"},
        {12001, ByteString({0, 0, 0, 0x41, 0}), "A\uFFFD"},
        {57002, "\xE4", "ä"},  // read as the default code page
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeFromCodePage(c.codePage, c.bytes), c.expected) << c.codePage;
}

TEST(CodePageConv, SupportedCodePagesRoundTripWhatTheyCanHold)
{
    const int codePages[] = {0,     37,    437,   500,   708,   737,   775,   850,   852,   857,   860,   861,   862,
                             863,   864,   865,   866,   869,   870,   874,   932,   936,   949,   950,   1026,  1047,
                             1140,  1141,  1149,  1200,  1201,  1250,  1251,  1252,  1253,  1254,  1255,  1256,  1257,
                             1258,  10000, 10029, 12000, 12001, 20106, 20127, 20273, 20866, 20936, 21866, 28591, 28592,
                             28595, 28597, 28599, 28605, 38598, 50220, 51936, 54936, 65000, 65001};
    const std::string samples[] = {"Hallo Welt 123", "Größe;Müller;€ 5,00", "日本語 и Жж", std::string("a\0b", 3)};
    for (int cp : codePages)
    {
        ASSERT_TRUE(IsSupportedCodePage(cp)) << cp;
        for (const std::string& text : samples)
        {
            bool lossy = false;
            std::string bytes = EncodeToCodePage(cp, text, &lossy);
            std::string back = DecodeFromCodePage(cp, bytes);
            EXPECT_TRUE(IsValidUtf8(back)) << cp;
            if (!lossy)
                EXPECT_EQ(back, text) << "code page " << cp;
            else
                EXPECT_NE(back.find('#'), std::string::npos) << "code page " << cp;
        }
    }
}

TEST(CodePageConv, TableAndDefaults)
{
    EXPECT_EQ(GetDefaultAnsiCodePage(), 1252);
    EXPECT_STREQ(CodePageIconvName(0), "CP1252");
    EXPECT_STREQ(CodePageIconvName(850), "CP850");
    EXPECT_STREQ(CodePageIconvName(1200), "UTF-16LE");
    EXPECT_EQ(CodePageIconvName(4242), nullptr);
    for (int cp : {-1, 1, 4242, 50227, 57002, 99999})
        EXPECT_FALSE(IsSupportedCodePage(cp)) << cp;
}

TEST(CodePageConv, LongAndStatefulTexts)
{
    // Output far larger than the input makes the converter grow its buffer several times.
    std::string thai(100000, '\xA1');
    std::string decoded = DecodeFromCodePage(874, thai);
    EXPECT_EQ(CharCount(CString(decoded)), 100000);
    EXPECT_EQ(decoded.substr(0, 3), "ก");

    // ISO-2022-JP switches character sets by escape sequences; a replaced character must not disturb them,
    // and the text must end back in ASCII.
    std::string mixed;
    for (int i = 0; i < 5000; ++i)
        mixed += "日a";
    mixed += "本€本";
    bool lossy = false;
    std::string jis = EncodeToCodePage(50220, mixed, &lossy);
    EXPECT_TRUE(lossy);
    EXPECT_EQ(jis.substr(jis.size() - 3), "\x1B(B");
    // (compared as a truth value: the texts are too long to print)
    EXPECT_TRUE(DecodeFromCodePage(50220, jis) == mixed.substr(0, mixed.size() - 9) + "本#本");
    EXPECT_EQ(DecodeFromCodePage(50220, "\x1B$BF|\x1B(Ba"), "日a");
}

TEST(CodePageConv, ConvertsFromSeveralThreads)
{
    const std::string line =
        "\x84\x94\x81;\xE1;Stra\xE1"
        "e";
    const std::string expected = DecodeFromCodePage(850, line);
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [&, t]
            {
                for (int i = 0; i < 500; ++i)
                {
                    std::string text = DecodeFromCodePage(850, line);
                    SingleByteCodePage table;
                    if (text != expected || EncodeToCodePage(850, text) != line ||
                        DecodeFromCodePage(932, "\x82\xA0") != "あ" || !GetSingleByteCodePage(866, table) ||
                        std::string(table.utf8[0x80], table.length[0x80]) != "А")
                        ++failures[t];
                }
            });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

TEST(CodePageConv, Utf16Helpers)
{
    EXPECT_EQ(Utf8ToUtf16("A€😀"), u"A€\U0001F600");
    EXPECT_EQ(Utf16ToUtf8(u"A€\U0001F600"), "A€😀");
    EXPECT_EQ(Utf8ToUtf16("a\xFF"), u"a\uFFFD");
    const std::u16string unpaired[] = {u"\xD800", u"\xDC00", std::u16string{0xDC00, 0xD800},
                                       std::u16string{0xD83D, 'x'}};
    const char* expected[] = {"\uFFFD", "\uFFFD", "\uFFFD\uFFFD", "\uFFFDx"};
    for (std::size_t i = 0; i < std::size(unpaired); ++i)
        EXPECT_EQ(Utf16ToUtf8(unpaired[i]), expected[i]) << i;
}

// The pages whose bytes each stand for one character have a byte table; pages of several bytes to a character, the
// UTF forms, those that shift with escape sequences and those that join a letter and its accent have none.
TEST(CodePageConv, SingleByteCodePagesAreThoseOfOneCharacterToAByte)
{
    // 0 and 4242 are read as the default code page. The EBCDIC pages are single-byte too.
    const int singleByte[] = {0,     4242,  850,   437,   866,   1250,  1251,  1252,  1253,  1254,
                              1256,  1257,  28591, 28592, 28593, 28594, 28595, 28596, 28597, 28598,
                              28599, 28603, 28605, 20127, 37,    1141,  20866, 10000, 874};
    // iconv joins a Hebrew or Vietnamese letter and a following accent of 1255 and 1258 into one character, as
    // ISO 6937 (20269) joins an accent and the letter after it.
    const int others[] = {932,  936,   949,   950,   20936, 51936, 54936, 65001, 1200,
                          1201, 12000, 12001, 50220, 65000, 1255,  1258,  20269};
    for (const auto& [codePages, expected] :
         {std::pair{std::span<const int>(singleByte), true}, std::pair{std::span<const int>(others), false}})
    {
        for (int cp : codePages)
        {
            if (cp != 4242 && !IsSupportedCodePage(cp))
                continue;
            SingleByteCodePage table;
            EXPECT_EQ(GetSingleByteCodePage(cp, table), expected) << cp;
        }
    }
}

// The byte table of every code page that has one decodes each byte, and a text of every byte among line ends,
// separators, quotes and letters, exactly as DecodeFromCodePage does.
TEST(CodePageConv, SingleByteTablesDecodeAsTheCodePage)
{
    std::string mixed;
    for (int b = 0; b < 256; ++b)
    {
        mixed += static_cast<char>(b);
        mixed += "a;\"\r\n\t"[b % 6];
        mixed += static_cast<char>(255 - b);
        mixed += static_cast<char>(b ^ 0x80);
    }
    std::vector<int> codePages = {0, 4242};
    for (int cp = 1; cp < 65536; ++cp)
        if (CodePageIconvName(cp))
            codePages.push_back(cp);
    int singleByte = 0;
    for (int cp : codePages)
    {
        SingleByteCodePage table;
        if (!GetSingleByteCodePage(cp, table))
            continue;
        ++singleByte;
        for (int b = 0; b < 256; ++b)
        {
            ASSERT_EQ(std::string(table.utf8[b], table.length[b]),
                      DecodeFromCodePage(cp, std::string(1, static_cast<char>(b))))
                << "code page " << cp << " byte " << b;
        }
        std::string decoded;
        for (char c : mixed)
            decoded.append(table.utf8[static_cast<unsigned char>(c)], table.length[static_cast<unsigned char>(c)]);
        EXPECT_TRUE(decoded == DecodeFromCodePage(cp, mixed)) << "code page " << cp;
    }
    EXPECT_GE(singleByte, 40);
}
