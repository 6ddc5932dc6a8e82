/*
 * Fixes the stored text form produced by EncodeXmlText and read by DecodeXmlText: plain printable
 * ASCII only, with leading, trailing and doubled spaces as #20;, backslashes doubled, line breaks
 * as \n and other characters as named or numeric & entities. Round trips cover all printable
 * ASCII, mixed Unicode and text that already looks like an escape, while separate tests show the
 * lossy cases and older stored forms that must still decode.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/markup/XmlText.h"

namespace
{
TEST(XmlText, StoredForms)
{
    // In a run of three spaces only the first two become #20;, so the third stays a plain space;
    // tabs and other control characters turn into spaces first.
    const std::pair<const char*, const char*> cases[] = {
        {"~", "&#38;sim;"},
        {" a", "#20;a"},
        {"a ", "a#20;"},
        {"a  b", "a#20;#20;b"},
        {"a   b", "a#20;#20; b"},
        {" ", "#20;"},
        {"C:\\Temp", "C:\\\\Temp"},
        {"a\\nb", "a\\\\nb"},
        {"#", "#35;"},
        {"&", "&#38;"},
        {"Maß", "Ma&#223;"},
        {"\"<a>\"", "&#34;&#60;a&#62;&#34;"},
        {"µ€", "&micro;&euro;"},
        {"x\r\ny", "x\\ny"},
        {"x\ry\nz", "x\\ny\\nz"},
        {"a\tb", "a b"},
        {"a\x01\x1F"
         "b",
         "a#20;#20;b"},
        {"É", "&#201;"},
        {"–", "&#8211;"},
        {"中", "&#20013;"},
    };
    for (const auto& [text, stored] : cases)
        EXPECT_EQ(EncodeXmlText(text), stored) << text;
}

TEST(XmlText, TextsSurviveTheFile)
{
    std::string printable;
    for (char c = 32; c < 127; ++c)
        printable += c;
    const std::string samples[] = {
        printable,
        "   drei vorne, zwei hinten  ",
        "Zeile 1\r\nZeile 2\r\n",
        "a\\nb \\\\ c\\",
        "#20; bleibt",
        "&#201; und &#38; bleiben Text",
        "#35;&#38;",
        "äÄöÖüÜ°²³´ß<>éèêëçàâôîïùûáÁíÍóÓúÚñÑ¡¿æÆøØÇýÝ£µ€~\"#&",
        "É – € 中 😀 § „Zitat“",
        "",
    };
    for (const std::string& text : samples)
    {
        CString stored = EncodeXmlText(text);
        // Every stored byte must lie in 32..126, so the stored form never carries raw UTF-8.
        for (char c : stored.view())
            EXPECT_TRUE(c >= 32 && c < 127) << "not plain ASCII in " << stored.c_str();
        EXPECT_EQ(DecodeXmlText(stored), CString(text)) << text;
    }
}

TEST(XmlText, LossyCasesOfTheFormat)
{
    // A lone CR and a lone LF both decode to CR LF, an entity-like text such as &sim; decodes to
    // its character, and a tab comes back as a space.
    EXPECT_EQ(DecodeXmlText(EncodeXmlText("a\rb\nc")), "a\r\nb\r\nc");
    EXPECT_EQ(DecodeXmlText(EncodeXmlText("x&sim;y")), "x~y");
    EXPECT_EQ(DecodeXmlText(EncodeXmlText("a\tb")), "a b");
}

// Older files hold numeric entities for umlauts, plain #20; runs and \n line breaks; a backslash
// before any other letter stays as it is.
TEST(XmlText, ReadsTextsOfOlderFiles)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Gr&#246;&#223;e #35;1 &#38;sim;", "Größe #1 ~"},
        {"#20;#20;a#20;", "  a "},
        {"C:\\\\Temp\\nx", "C:\\Temp\r\nx"},
        {"\\x", "\\x"},
        {"&sim;&micro;&euro;", "~µ€"},
        {"&#38;#35;201;", "&#201;"},
    };
    for (const auto& [stored, text] : cases)
        EXPECT_EQ(DecodeXmlText(stored), text) << stored;
}

TEST(XmlText, CharacterTableAlone)
{
    // EncodeXmlChars applies only the entity table and the # form: line breaks, spaces and
    // backslashes pass unchanged, and É is left as it is although EncodeXmlText stores it as
    // &#201;.
    EXPECT_EQ(EncodeXmlChars("~a&ä#"), "&sim;a&#38;&#228;#35;");
    EXPECT_EQ(EncodeXmlChars("É\r\n  \\"), "É\r\n  \\");
}
}  // namespace
