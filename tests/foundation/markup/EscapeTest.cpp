/*
 * Checks the string escaping and decoding helpers against fixed input/output pairs and a URL-form
 * round trip. Each case carries the function under test as a std::function, so one loop runs every
 * helper and names it in the failure message. The expected outputs fix which characters each
 * helper replaces and which it leaves alone: HtmlStr keeps < and & as they are, while
 * HtmlEscapeStr turns them into entities.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundation/markup/Escape.h"

namespace
{
// One table row: the helper's name for the failure message, a one-argument callable wrapping it,
// the input text and the exact expected result.
struct EscapeCase
{
    const char* name;
    std::function<CString(const CString&)> function;
    const char* input;
    const char* expected;
};

TEST(Escape, ReplacementsInTheirOrder)
{
    // Binds the two BOOL switches of HtmlStr into a one-argument callable so it fits the table;
    // the same text is then checked with both switches on (quotes to &quot;, CR LF to <BR>) and
    // both off.
    auto html = [](BOOL quotes, BOOL breaks) { return [=](const CString& t) { return HtmlStr(t, quotes, breaks); }; };
    // UrlEncodeStr writes ä as its UTF-8 bytes %C3%A4 and also escapes the hyphen; UrlDecodeStr
    // accepts UTF-8 sequences, a lone Latin-1 byte like %E4, lowercase hex and a trailing %, while
    // DecodePercentStr decodes only once, so %2541 becomes %41.
    const EscapeCase cases[] = {
        {"HtmlStr", html(TRUE, TRUE), "Größe \"1\"\r\nZeile", "Gr&ouml;&szlig;e &quot;1&quot;<BR>Zeile"},
        {"HtmlStr", html(FALSE, FALSE), "Größe \"1\"\r\nZeile", "Gr&ouml;&szlig;e \"1\"\r\nZeile"},
        {"HtmlStr", html(TRUE, TRUE), "<a & b>", "<a & b>"},
        {"HtmlUmlautStr", [](const CString& t) { return HtmlUmlautStr(t, TRUE); }, "\"Ü\"\r\n",
         "&quot;&Uuml;&quot;\r\n"},
        {"HtmlEscapeStr", HtmlEscapeStr, "a<b & c", "a&lt;b &amp; c"},
        {"HtmlEscapeStr", HtmlEscapeStr, "\\ \"x\"\r\nä>", "&#92; &quot;x&quot;<BR>&auml;&gt;"},
        {"HtmlEscapeInlineStr", HtmlEscapeInlineStr, "a\r\nb&ß", "a\r\nb&amp;&szlig;"},
        {"RemoveHtmlTags", RemoveHtmlTags, "<p>Hallo</p> Welt", "Hallo Welt"},
        {"RemoveHtmlTags", RemoveHtmlTags, "a<b", "a"},
        {"RemoveHtmlTags", RemoveHtmlTags, "x > y", "x > y"},
        {"HtmlToText", HtmlToText, "A<BR>B\nC", "A\r\nB\r\nC"},
        {"HtmlToText", HtmlToText, "a\rb<br>", "ab<br>"},
        {"HtmlToText", HtmlToText, "&auml;%FC&Prime;&amp;", "äü\"&amp;"},
        {"RtfStr", RtfStr, "Müller\r\n", "M\\'fcller\\par "},
        {"RtfStr", RtfStr, "C:\\Temp\\{x}", "C:\\\\Temp\\\\\\{x\\}"},
        {"RtfUmlautStr", RtfUmlautStr, "ß\r\n\\", "\\'df\r\n\\"},
        {"RtfTextStr", RtfTextStr, "{ä}\\", "\\{\\'e4\\}\\\\"},
        {"LatexStr", LatexStr, "Füße & a_b\r\n50%", "F\"u\"se \\& a b\\par 50\\%"},
        {"UrlEncodeStr", UrlEncodeStr, "a b-c.ä", "a+b%2Dc.%C3%A4"},
        {"UrlDecodeStr", UrlDecodeStr, "a+b%2Dc%E4", "a b-cä"},
        {"UrlDecodeStr", UrlDecodeStr, "%C3%A4%e2%82%ac", "ä€"},
        {"UrlDecodeStr", UrlDecodeStr, "100%", "100%"},
        {"UrlDecodeStr", UrlDecodeStr, "%4 x", "\x04x"},
        {"DecodePercentStr", DecodePercentStr, "%2B+", "+ "},
        {"DecodePercentStr", DecodePercentStr, "%2541", "%41"},
        {"DecodePercentStr", DecodePercentStr, "%DCber %e4", "Über %e4"},
        {"EncodePercentStr", EncodePercentStr, "#&", "%23;%26;"},
        {"EncodePercentStr", EncodePercentStr, "ä°ß", "%E4%B0%DF"},
        {"QuoteToApostrophe", QuoteToApostrophe, "\"a\"", "'a'"},
    };
    for (const EscapeCase& c : cases)
        EXPECT_EQ(c.function(c.input), c.expected) << c.name << "(" << c.input << ")";
}

TEST(Escape, UrlFormRoundTrips)
{
    // Encoding then decoding must give back the input, including UTF-8 letters, a euro sign, CJK
    // text, reserved characters and the empty string.
    for (const char* text : {"Grüße, 100% & € 中", "a+b=c?d", ""})
        EXPECT_EQ(UrlDecodeStr(UrlEncodeStr(text)), text) << text;
}
}  // namespace
