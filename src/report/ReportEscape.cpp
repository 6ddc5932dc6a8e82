/*
 * Escaping for the report's output forms. HtmlCharsStr cleans the characters first, and
 * HtmlDataStr and CssValueStr escape its result; RtfDataStr and LatexDataStr work on the text as
 * given. SplitReportLines breaks a text into lines and counts characters, not bytes.
 */
#include "report/ReportEscape.h"

#include <cstdint>
#include <string>

namespace
{
// Appends value in lowercase hexadecimal without leading zeros; the do-while still writes "0" for
// zero. Example: 123 gives "7b".
void AppendHex(std::string& out, unsigned value)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    do
    {
        hex.insert(hex.begin(), digits[value % 16]);
        value /= 16;
    } while (value != 0);
    out += hex;
}
}  // namespace

CString HtmlCharsStr(const CString& text)
{
    const std::string_view in = text.view();
    std::string out;
    out.reserve(in.size());
    std::size_t pos = 0;
    while (pos < in.size())
    {
        // start keeps the first byte of the character, so a well-formed sequence is copied byte
        // for byte from the input.
        const std::size_t start = pos;
        const char32_t cp = DecodeUtf8At(in, pos);
        // DecodeUtf8At has already moved pos past the character, so continue drops it: a NUL or an
        // ESC disappears, while tab, CR and LF stay.
        if (cp < 0x20 && cp != '\t' && cp != '\r' && cp != '\n')
            continue;
        // A decoded U+FFFD is either an invalid byte or the character itself; both are written as the character.
        if (cp == 0xFFFD)
            AppendUtf8(out, cp);
        else
            out.append(in.substr(start, pos - start));
    }
    return CString(std::move(out));
}

CString HtmlDataStr(const CString& text)
{
    const CString clean = HtmlCharsStr(text);
    std::string out;
    out.reserve(clean.GetLength() + 16);
    const std::string_view in = clean.view();
    for (std::size_t i = 0; i < in.size(); ++i)
    {
        // The inline markers of bold and italic passages are the one piece of markup a report text may carry.
        if (in[i] == '<')
        {
            bool marker = false;
            for (std::string_view tag : {"<b>", "</b>", "<i>", "</i>"})
            {
                if (in.substr(i, tag.size()) == tag)
                {
                    out += tag;
                    // Skips the rest of the marker; the loop's ++i steps past its last character.
                    // Only these four lowercase forms count, so "<B>" becomes "&lt;B&gt;".
                    i += tag.size() - 1;
                    marker = true;
                    break;
                }
            }
            // Any other "<" is escaped: "<script>" comes out as "&lt;script&gt;".
            if (!marker)
                out += "&lt;";
            continue;
        }
        // Single quotes pass unchanged, so the result belongs in element content and double-quoted
        // attributes only.
        switch (in[i])
        {
            case '&':
                out += "&amp;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += in[i];
        }
    }
    return CString(std::move(out));
}

CString CssValueStr(const CString& text)
{
    std::string out;
    const CString clean = HtmlCharsStr(text);
    for (char c : clean.view())
    {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of 0x80 and above pass unchanged, so multibyte UTF-8 characters stay whole.
        if (byte < 0x20 || byte == 0x7F || c == '{' || c == '}' || c == ';' || c == '<' || c == '>' || c == '"' ||
            c == '\'' || c == '\\')
        {
            out += '\\';
            AppendHex(out, byte);
            // The blank ends the hex escape, so a following hex digit is not read into it: "{"
            // gives "\7b ", a line feed "\a ".
            out += ' ';
        }
        else
        {
            out += c;
        }
    }
    return CString(std::move(out));
}

CString RtfDataStr(const CString& text)
{
    std::string out;
    out.reserve(text.GetLength() + 16);
    const std::string_view in = text.view();
    std::size_t pos = 0;
    while (pos < in.size())
    {
        const char c = in[pos];
        // ASCII is copied with only the three RTF specials escaped; every other character is
        // decoded and written as Unicode escapes.
        if (static_cast<unsigned char>(c) < 0x80)
        {
            if (c == '\\' || c == '{' || c == '}')
                out += '\\';
            out += c;
            ++pos;
            continue;
        }
        char32_t cp = DecodeUtf8At(in, pos);
        // RTF's Unicode escape takes a signed 16-bit number; characters beyond the basic plane go as a surrogate
        // pair. The "?" after each escape is what a reader without Unicode shows (\uc1 in the head).
        auto escape = [&out](unsigned unit)
        {
            out += "\\u";
            out += std::to_string(static_cast<int>(static_cast<std::int16_t>(unit)));
            out += '?';
        };
        if (cp > 0xFFFF)
        {
            cp -= 0x10000;
            escape(0xD800 + (cp >> 10));
            escape(0xDC00 + (cp & 0x3FF));
        }
        else
        {
            escape(cp);
        }
    }
    return CString(std::move(out));
}

CString LatexDataStr(const CString& text)
{
    std::string out;
    out.reserve(text.GetLength() + 16);
    // Works byte by byte; bytes of multibyte characters match no case and pass unchanged.
    for (char c : text.view())
    {
        switch (c)
        {
            case '\\':
                // The empty group after each word command keeps a following letter from being read
                // into the command name.
                out += "\\textbackslash{}";
                break;
            case '~':
                out += "\\textasciitilde{}";
                break;
            case '^':
                out += "\\textasciicircum{}";
                break;
            case '{':
            case '}':
            case '$':
            case '&':
            case '%':
            case '_':
                out += '\\';
                out += c;
                break;
            default:
                out += c;
        }
    }
    return CString(std::move(out));
}

void SplitReportLines(const CString& text, CStringArray& lines, int maximum)
{
    const std::string_view in = text.view();
    std::string line;
    int count = 0;
    for (char c : in)
    {
        // With maximum 3, "abcd ef" gives "abcd" and "ef", while "abc def" stays one line because
        // the blank comes after only three characters.
        if (c == '\n' || (maximum >= 0 && c == ' ' && count > maximum))
        {
            lines.Add(CString(line));
            line.clear();
            count = 0;
            continue;
        }
        line += c;
        // Continuation bytes (10xxxxxx) are not counted, so count is in characters.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    // The rest after the last line feed is always added: an empty text gives one empty line, "a\n"
    // gives "a" and an empty line, and a CR before the LF stays in its line.
    lines.Add(CString(std::move(line)));
}
