/*
 * Escapes and unescapes text for HTML, RTF, LaTeX and URL forms. Most functions are ordered tables
 * of literal replacements passed to ReplaceAll, where each step sees the output of the steps
 * before it, so the order of the entries decides the result. UrlEncodeStr, UrlDecodeStr and
 * RemoveHtmlTags instead walk the text byte by byte. URL decoding first turns escapes back into
 * raw bytes and then has BytesToText repair bytes that are not UTF-8.
 */
#include "foundation/markup/Escape.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/numbers/NumberFormat.h"
#include "platform/CodePageConv.h"

namespace
{
using Replacement = std::pair<const char*, const char*>;

// Applies the replacements in order, each to the whole result of the ones before.
CString ReplaceAll(CString text, std::initializer_list<Replacement> steps)
{
    for (const Replacement& step : steps)
        text.Replace(step.first, step.second);
    return text;
}

CString HtmlLetters(const CString& text)
{
    return ReplaceAll(text, {{"ä", "&auml;"},
                             {"Ä", "&Auml;"},
                             {"ö", "&ouml;"},
                             {"Ö", "&Ouml;"},
                             {"ü", "&uuml;"},
                             {"Ü", "&Uuml;"},
                             {"ß", "&szlig;"}});
}

CString RtfLetters(const CString& text)
{
    return ReplaceAll(text, {{"ä", "\\'e4"},
                             {"ü", "\\'fc"},
                             {"ö", "\\'f6"},
                             {"Ä", "\\'c4"},
                             {"Ü", "\\'dc"},
                             {"Ö", "\\'d6"},
                             {"ß", "\\'df"}});
}

CString RtfSpecials(const CString& text)
{
    // The backslash comes first, so the backslashes added for braces are not doubled: "{" becomes
    // "\{" and not "\\{".
    return ReplaceAll(text, {{"\\", "\\\\"}, {"{", "\\{"}, {"}", "\\}"}});
}

// The byte that two characters after a "%" spell: blanks ignored, reading stops at the first non-hex
// character, so an unreadable pair gives 0.
char PercentByte(char first, char second)
{
    int value = 0;
    for (char c : {first, second})
    {
        if (c == ' ')
            continue;
        // HexDigitValue gives a negative value for a character that is not a hex digit.
        int digit = HexDigitValue(c);
        if (digit < 0)
            break;
        // "41" gives 4*16+1 = 65. " 4" skips the blank and gives 4.
        value = value * 16 + digit;
    }
    return static_cast<char>(value);
}

// Keeps well-formed UTF-8 and reads every stray byte as Windows-1252.
std::string BytesToText(const std::string& bytes)
{
    // Valid UTF-8 is returned as it is, so bytes are only rewritten when something in the text is
    // invalid.
    if (IsValidUtf8(bytes))
        return bytes;
    std::string out;
    out.reserve(bytes.size() + 8);
    std::size_t pos = 0;
    while (pos < bytes.size())
    {
        std::size_t start = pos;
        char32_t cp = DecodeUtf8At(bytes, pos);
        // The decoder returns 0xFFFD for an invalid byte. The comparison tells that apart from a
        // replacement character that was really encoded in the input.
        bool stray = cp == 0xFFFD && std::string_view(bytes).substr(start, pos - start) != "\xEF\xBF\xBD";
        if (stray)
            out += DecodeFromCodePage(1252, std::string_view(bytes).substr(start, 1));
        else
            out.append(bytes, start, pos - start);
    }
    return out;
}
}  // namespace

CString HtmlStr(const CString& text, BOOL quotes, BOOL lineBreaks)
{
    CString out = text;
    if (lineBreaks)
        out.Replace("\r\n", "<BR>");
    out = HtmlLetters(out);
    if (quotes)
        out.Replace("\"", "&quot;");
    return out;
}

CString HtmlUmlautStr(const CString& text, BOOL quotes)
{
    return HtmlStr(text, quotes, FALSE);
}

CString HtmlEscapeStr(const CString& text)
{
    // "&" goes first, so the entities added later keep their "&". If it came later, "<" would
    // become "&amp;lt;".
    CString out = ReplaceAll(text, {{"&", "&amp;"}, {"\\", "&#92;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\r\n", "<BR>"}});
    out = HtmlLetters(out);
    out.Replace("\"", "&quot;");
    return out;
}

CString HtmlEscapeInlineStr(const CString& text)
{
    CString out = ReplaceAll(text, {{"&", "&amp;"}, {"\\", "&#92;"}, {"<", "&lt;"}, {">", "&gt;"}});
    out = HtmlLetters(out);
    out.Replace("\"", "&quot;");
    return out;
}

CString RemoveHtmlTags(const CString& text)
{
    std::string out;
    bool inTag = false;
    for (char c : text.view())
    {
        // The ">" that ends a tag is dropped too: "a<b>c" gives "ac".
        if (inTag)
            inTag = c != '>';
        else if (c == '<')
            inTag = true;
        else
            out += c;
    }
    return CString(std::move(out));
}

CString HtmlToText(const CString& text)
{
    // Only the upper-case "<BR>" is turned back into a line break.
    CString out = ReplaceAll(text, {{"<BR>", "\r\n"},
                                    {"&auml;", "ä"},
                                    {"%E4", "ä"},
                                    {"&Auml;", "Ä"},
                                    {"&ouml;", "ö"},
                                    {"&Ouml;", "Ö"},
                                    {"&uuml;", "ü"},
                                    {"%FC", "ü"},
                                    {"&Uuml;", "Ü"},
                                    {"&szlig;", "ß"},
                                    {"&Prime;", "\""}});
    // Every line end becomes CR LF: "a\nb\r\nc" gives "a\r\nb\r\nc".
    out.Remove('\r');
    out.Replace("\n", "\r\n");
    return out;
}

CString RtfStr(const CString& text)
{
    // Braces and backslashes are escaped before "\par " and the letter escapes add their own
    // backslashes, which must stay single.
    CString out = RtfSpecials(text);
    out.Replace("\r\n", "\\par ");
    return RtfLetters(out);
}

CString RtfUmlautStr(const CString& text)
{
    return RtfLetters(text);
}

CString RtfTextStr(const CString& text)
{
    // Like RtfStr, but line breaks stay as they are.
    return RtfLetters(RtfSpecials(text));
}

CString LatexStr(const CString& text)
{
    // "&" and "_" come after the letters, whose replacements contain neither. "_" becomes a blank
    // and is not escaped.
    CString out = ReplaceAll(text, {{"\r\n", "\\par "},
                                    {"ä", "\"a"},
                                    {"ü", "\"u"},
                                    {"ö", "\"o"},
                                    {"Ä", "\"A"},
                                    {"Ü", "\"U"},
                                    {"Ö", "\"O"},
                                    {"ß", "\"s"},
                                    {"&", "\\&"},
                                    {"_", " "}});
    // A bare "%" would start a LaTeX comment and swallow the rest of the line.
    out.Replace("%", "\\%");
    return out;
}

CString UrlEncodeStr(const CString& text)
{
    std::string out;
    for (char c : text.view())
    {
        // Bytes of multibyte characters are never kept, so each of them is percent-encoded on its
        // own.
        bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
        if (keep)
            out += c;
        else if (c == ' ')
            out += '+';
        else
            out += "%" + HexStr(static_cast<unsigned char>(c), 2).str();
    }
    return CString(std::move(out));
}

CString UrlDecodeStr(const CString& text)
{
    std::string in = text.str();
    // "+" is turned into a blank before the escapes are decoded, so "%2B" still gives "+".
    for (char& c : in)
        if (c == '+')
            c = ' ';
    std::string bytes;
    bytes.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i)
    {
        // At least two characters must follow the "%": "a%4" keeps the "%" and the "4" as they
        // are.
        if (in[i] == '%' && i + 2 < in.size())
        {
            bytes += PercentByte(in[i + 1], in[i + 2]);
            i += 2;
        }
        else
            bytes += in[i];
    }
    return CString(BytesToText(bytes));
}

CString DecodePercentStr(const CString& text)
{
    // "+" becomes a blank before "%2B" is decoded, so the decoded "+" stays. "%2520" gives "%20",
    // because the "%20" step has already run.
    return ReplaceAll(
        text, {{"%20", " "}, {"%21", "!"}, {"%22", "\""}, {"%23", "#"}, {"%24", "$"},  {"%25", "%"}, {"%26", "&"},
               {"%27", "'"}, {"%28", "("}, {"%29", ")"},  {"%2A", "*"}, {"+", " "},    {"%2B", "+"}, {"%2C", ","},
               {"%2D", "-"}, {"%2E", "."}, {"%2F", "/"},  {"%3A", ":"}, {"%3B", ";"},  {"%3C", "<"}, {"%3D", "="},
               {"%3E", ">"}, {"%3F", "?"}, {"%40", "@"},  {"%5B", "["}, {"%5C", "\\"}, {"%5D", "]"}, {"%5E", "^"},
               {"%5F", "_"}, {"%60", "`"}, {"%7B", "{"},  {"%7C", "|"}, {"%7D", "}"},  {"%7E", "~"}, {"%80", "´"},
               {"%81", " "}, {"%83", ","}, {"%DC", "Ü"},  {"%FC", "ü"}, {"%E4", "ä"},  {"%C4", "Ä"}, {"%D6", "Ö"},
               {"%F6", "ö"}, {"%DF", "ß"}});
}

CString EncodePercentStr(const CString& text)
{
    // A "%" already in the text is left alone.
    return ReplaceAll(text, {{"#", "%23;"},
                             {"&", "%26;"},
                             {"ä", "%E4"},
                             {"Ä", "%C4"},
                             {"ö", "%F6"},
                             {"Ö", "%D6"},
                             {"ü", "%FC"},
                             {"Ü", "%DC"},
                             {"°", "%B0"},
                             {"²", "%B2"},
                             {"³", "%B3"},
                             {"´", "%B4"},
                             {"ß", "%DF"}});
}

CString QuoteToApostrophe(const CString& text)
{
    CString out = text;
    out.Replace('"', '\'');
    return out;
}
