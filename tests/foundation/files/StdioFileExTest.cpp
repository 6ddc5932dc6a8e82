/*
 * Exercises CStdioFileEx, which reads and writes text in a chosen encoding: UTF-16 with or without
 * a mark, UTF-8, or a single-byte code page set through SetCodePage. Files are either written as
 * raw bytes into a temporary folder and read back line by line, or written through the class and
 * compared byte for byte, so the cases fix both decoding and encoding. The tests call SetCodePage
 * after opening and before the first read or write, and a UTF-16 mark at the file's start takes
 * precedence over the code page given. Further tests cover seeking back to the start, character
 * counts, the UTF-16 probe on a path, and open failures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "foundation/containers/InvalidArgException.h"
#include "foundation/files/StdioFileEx.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace
{
// Bytes 0x80 to 0x9F of Windows-1252 and the text they stand for; the five bytes without a character stand
// for the C1 controls of the same number.
const std::string kCp1252High = []
{
    std::string bytes;
    for (int b = 0x80; b <= 0x9F; ++b)
        bytes += static_cast<char>(b);
    return bytes;
}();
const std::string kCp1252HighText = "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";

// Opens the file, applies the code page and collects lines until ReadString reports the end; each
// CString is turned into std::string so that whole vectors can be compared.
std::vector<std::string> ReadLines(const fs::path& path, int codePage)
{
    CStdioFileEx file(path.c_str(), CFile::modeRead);
    file.SetCodePage(codePage);
    std::vector<std::string> lines;
    CString line;
    while (file.ReadString(line))
        lines.push_back(line.str());
    return lines;
}

// Writes each UTF-16 code unit as two bytes, low byte first, with no mark; callers prepend the
// mark where a case needs one.
std::string Utf16(const std::u16string& text)
{
    std::string bytes;
    for (char16_t unit : text)
    {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

TEST(StdioFileExTest, ReadsLinesInTheFilesEncoding)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        int codePage;
        std::vector<std::string> lines;
    };
    // The 10000-character lines, both one-byte and two-byte once decoded, check that a long line
    // comes back whole rather than split.
    const std::string longLine(10000, 'x');
    std::string longUmlauts;
    for (int i = 0; i < 10000; ++i)
        longUmlauts += "ä";
    // A UTF-16 file cut after an odd number of bytes ends in U+FFFD, as invalid UTF-8 bytes do;
    // code pages 0 and -1 both read as 1252; a lone CR before CRLF stays in the line, while a
    // final lone CR is dropped, so 'a\r\nb\r\r\n\r\nc\r' yields 'a', 'b\r', '' and 'c'.
    const Case cases[] = {
        {"utf-16 with mark", "\xFF\xFE" + Utf16(u"Grüße\r\n€\r\n"), 1252, {"Grüße", "€"}},
        {"utf-16 last line without line feed", "\xFF\xFE" + Utf16(u"a\nb"), 0, {"a", "b"}},
        {"utf-16 surrogate pair", "\xFF\xFE" + Utf16(u"x\U0001F600y"), 0, {"x😀y"}},
        {"utf-16 cut after half a unit", "\xFF\xFE" + Utf16(u"ab") + "c", 0, {"ab\uFFFD"}},
        {"utf-8 with signature", "\xEF\xBB\xBFÄpfel\nBirne", 65001, {"Äpfel", "Birne"}},
        {"utf-8 without signature keeps the first characters", "Äpfel\n", 65001, {"Äpfel"}},
        {"utf-8 broken bytes",
         "a\xFF"
         "b\xC3\n",
         65001,
         {"a\uFFFDb\uFFFD"}},
        {"1252",
         "Gr\xFC\xDF"
         "e\r\n" +
             kCp1252High,
         1252,
         {"Grüße", kCp1252HighText}},
        {"code page 0 is 1252", "\xE4\x80", 0, {"ä€"}},
        {"no code page is 1252", "\xE4\x80", -1, {"ä€"}},
        {"850", "\x84\x94", 850, {"äö"}},
        {"crlf and crcrlf", "a\r\nb\r\r\n\r\nc\r", 1252, {"a", "b\r", "", "c"}},
        {"a 1252 file is not utf-16 without the mark", "\xFE\xFFx", 1252, {"þÿx"}},
        {"long line", longLine + "\r\nend", 1252, {longLine, "end"}},
        {"long line of two-byte characters", std::string(10000, '\xE4'), 1252, {longUmlauts}},
        {"long utf-16 line", "\xFF\xFE" + Utf16(std::u16string(10000, u'ä')) + Utf16(u"\r\n"), 0, {longUmlauts}},
        {"empty lines in the middle", "a\n\n\nb\n", 1252, {"a", "", "", "b"}},
    };
    qvtest::TempDir dir;
    for (const Case& c : cases)
    {
        qvtest::WriteFile(dir / "in.txt", c.bytes);
        EXPECT_EQ(ReadLines(dir / "in.txt", c.codePage), c.lines) << c.name;
    }
}

TEST(StdioFileExTest, EmptyFileGivesFalseAndAnEmptyLine)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "empty.txt", "");
    CStdioFileEx file((dir / "empty.txt").c_str(), CFile::modeRead);
    // The line starts non-empty, so the test shows that ReadString clears it even when it returns
    // false.
    CString line = "stale";
    EXPECT_FALSE(file.ReadString(line));
    EXPECT_EQ(line, "");
    EXPECT_EQ(file.GetCharCount(), 0);
}

TEST(StdioFileExTest, SeekToStartSkipsTheMarkAgain)
{
    qvtest::TempDir dir;
    struct Case
    {
        std::string bytes;
        int codePage;
    } cases[] = {{"\xFF\xFE" + Utf16(u"eins\nzwei"), 0},
                 {"\xEF\xBB\xBF"
                  "eins\nzwei",
                  65001}};
    for (const Case& c : cases)
    {
        qvtest::WriteFile(dir / "in.txt", c.bytes);
        CStdioFileEx file((dir / "in.txt").c_str(), CFile::modeRead);
        file.SetCodePage(c.codePage);
        CString line;
        ASSERT_TRUE(file.ReadString(line));
        ASSERT_TRUE(file.ReadString(line));
        EXPECT_EQ(line, "zwei");
        // After two reads, seeking to byte 0 must skip the mark again rather than return it as
        // text, for both the UTF-16 and the UTF-8 file.
        file.Seek(0, CFile::begin);
        ASSERT_TRUE(file.ReadString(line));
        EXPECT_EQ(line, "eins");
    }
}

// One write case: extra open flags, the code page, a set-up step run after SetCodePage, the texts
// passed one by one to WriteString, and the exact bytes expected.
struct WriteCase
{
    const char* name;
    UINT flags;
    int codePage;
    std::function<void(CStdioFileEx&)> setUp;
    std::vector<const char*> texts;
    std::string bytes;
};

TEST(StdioFileExTest, WritesTextInTheFilesEncoding)
{
    const auto none = [](CStdioFileEx&) {};
    // Characters the code page lacks are written as '#' unless SetDefaultChar changes it, and a
    // surrogate pair counts as one character, so 'a日本😀b' gives three '#'; the UTF-8 signature
    // appears once per file, not once per WriteString; modeWriteUtf16 writes UTF-16 whatever the
    // code page; and line ends pass through untranslated even with typeText.
    const WriteCase cases[] = {
        {"utf-8 gets the signature once", 0, 65001, none, {"Grüße\n", "€\n"}, "\xEF\xBB\xBFGrüße\n€\n"},
        {"utf-8 without signature", 0, 65001, [](CStdioFileEx& f) { f.SetWriteByteOrderMark(false); }, {"ä"}, "ä"},
        {"1252 has no mark",
         0,
         1252,
         none,
         {"Grüße\r\n"},
         "Gr\xFC\xDF"
         "e\r\n"},
        {"all of 0x80 to 0x9F", 0, 1252, none, {kCp1252HighText.c_str()}, kCp1252High},
        {"code page 0 and none are 1252", 0, 0, none, {"ä"}, "\xE4"},
        {"no code page", 0, -1, none, {"ä"}, "\xE4"},
        {"missing characters become #", 0, 1252, none, {"a日本😀b"}, "a###b"},
        {"another replacement character", 0, 1252, [](CStdioFileEx& f) { f.SetDefaultChar('?'); }, {"ä日#"}, "\xE4?#"},
        {"850", 0, 850, none, {"äö"}, "\x84\x94"},
        {"utf-16 with mark",
         CStdioFileEx::modeWriteUtf16,
         0,
         none,
         {"a€\n", "😀"},
         "\xFF\xFE" + Utf16(u"a€\n\U0001F600")},
        {"utf-16 without mark",
         CStdioFileEx::modeWriteUtf16,
         0,
         [](CStdioFileEx& f) { f.SetWriteByteOrderMark(false); },
         {"ab"},
         Utf16(u"ab")},
        {"line ends are not translated", 0, 1252, none, {"a\nb\r\n"}, "a\nb\r\n"},
    };
    qvtest::TempDir dir;
    for (const WriteCase& c : cases)
    {
        const fs::path path = dir / "out.txt";
        {
            CStdioFileEx file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText | c.flags);
            file.SetCodePage(c.codePage);
            c.setUp(file);
            for (const char* text : c.texts)
                file.WriteString(text);
            // The file is closed before the bytes are read back from disk.
            file.Close();
        }
        EXPECT_EQ(qvtest::ReadFile(path), c.bytes) << c.name;
    }
}

TEST(StdioFileExTest, WrittenFilesReadBackUnchanged)
{
    qvtest::TempDir dir;
    const fs::path path = dir / "round.txt";
    const char* text = "Zeile ä € 😀\r\nzweite Zeile\r\n";
    // The same text is written once in code page 65001 and once with modeWriteUtf16, then read
    // back with 65001; only the UTF-16 copy may pass IsUnicodeFile, and both copies must give the
    // same two lines without their CRLFs.
    for (UINT flags : {0u, static_cast<UINT>(CStdioFileEx::modeWriteUtf16)})
    {
        {
            CStdioFileEx file(path.c_str(), CFile::modeCreate | CFile::modeWrite | flags);
            file.SetCodePage(65001);
            file.WriteString(text);
        }
        EXPECT_EQ(CStdioFileEx::IsUnicodeFile(path.c_str()), flags != 0);
        EXPECT_EQ(ReadLines(path, 65001), (std::vector<std::string>{"Zeile ä € 😀", "zweite Zeile"}));
    }
}

TEST(StdioFileExTest, CharCountAndUnicodeTest)
{
    qvtest::TempDir dir;
    CStdioFileEx closed;
    // A default-constructed object has no open file and reports zero characters.
    EXPECT_EQ(closed.GetCharCount(), 0);

    qvtest::WriteFile(dir / "w.txt", "\xFF\xFE" + Utf16(u"abc"));
    qvtest::WriteFile(dir / "n.txt", "abc\xE4");
    qvtest::WriteFile(dir / "one.txt", "\xFF");
    CStdioFileEx wide((dir / "w.txt").c_str(), CFile::modeRead);
    EXPECT_TRUE(wide.IsUtf16());
    // GetCharCount counts characters, not bytes: three for the UTF-16 file after its mark, and
    // four for the four single-byte characters.
    EXPECT_EQ(wide.GetCharCount(), 3);
    CStdioFileEx narrow((dir / "n.txt").c_str(), CFile::modeRead);
    EXPECT_FALSE(narrow.IsUtf16());
    EXPECT_EQ(narrow.GetCharCount(), 4);

    EXPECT_TRUE(CStdioFileEx::IsUnicodeFile((dir / "w.txt").c_str()));
    EXPECT_FALSE(CStdioFileEx::IsUnicodeFile((dir / "n.txt").c_str()));
    // IsUnicodeFile is also false for a one-byte file, a missing file and a folder.
    EXPECT_FALSE(CStdioFileEx::IsUnicodeFile((dir / "one.txt").c_str()));
    EXPECT_FALSE(CStdioFileEx::IsUnicodeFile((dir / "missing.txt").c_str()));
    EXPECT_FALSE(CStdioFileEx::IsUnicodeFile(dir.Path().c_str()));
}

TEST(StdioFileExTest, OpenFailuresAndInvalidArguments)
{
    qvtest::TempDir dir;
    const fs::path missing = dir / "missing.txt";
    CStdioFileEx file;
    CFileException error;
    // Open reports failure through its return value and the exception object it is given, while
    // the constructor throws instead; SetFilePath rejects a null path with CInvalidArgException.
    EXPECT_FALSE(file.Open(missing.c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_THROW(CStdioFileEx(missing.c_str(), CFile::modeRead), CFileException);
    EXPECT_THROW(file.SetFilePath(nullptr), CInvalidArgException);
}
}  // namespace
