/*
 * Builds a PowerShell single-quoted literal one UTF-8 code point at a time. Each code point's
 * bytes are copied unchanged, and quote characters are written twice. A carriage return or line
 * feed closes the quote and is joined in as a [char] code. When any was joined, the whole
 * concatenation is put in parentheses so it stays one expression. Example: a'b, line feed, c
 * becomes ('a''b' + [char]10 + 'c').
 */
#include "foundation/processes/PowershellQuote.h"

#include <string>

namespace
{
bool IsSingleQuote(char32_t cp)
{
    // ' and the quotes U+2018 to U+201B, which PowerShell reads as the same quote.
    return cp == U'\'' || (cp >= 0x2018 && cp <= 0x201B);
}
}  // namespace

CString PowershellQuote(const CString& value)
{
    const std::string& text = value.str();
    std::string quoted = "'";
    bool joined = false;
    std::size_t pos = 0;
    while (pos < text.size())
    {
        std::size_t start = pos;
        // DecodeUtf8At moves pos past the code point, so substr(start, pos - start) takes exactly
        // that code point's bytes.
        char32_t cp = DecodeUtf8At(text, pos);
        if (cp == U'\r' || cp == U'\n')
        {
            quoted += cp == U'\r' ? "' + [char]13 + '" : "' + [char]10 + '";
            joined = true;
            continue;
        }
        std::string character = text.substr(start, pos - start);
        quoted += character;
        if (IsSingleQuote(cp))
            quoted += character;
    }
    quoted += "'";
    // Without a joined line break the plain literal needs no parentheses.
    return joined ? CString("(" + quoted + ")") : CString(quoted);
}
