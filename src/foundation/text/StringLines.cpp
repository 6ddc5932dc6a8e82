/*
 * Converts line ends, finds the first line or the line number at a byte position, strips blanks
 * before line ends and indents lines, all working on the bytes of CString. Two self-tests
 * registered with REGISTER_SELFTEST check ShiftLines and TrimLineEnds against fixed inputs with
 * "\n" or "\r\n" line ends. Each test reports the first mismatch through SetErrorText.
 */
#include "foundation/text/StringLines.h"

#include <algorithm>

CString ToCrLf(const CString& text)
{
    CString result(text);
    // Removing every "\r" first keeps an existing "\r\n" from becoming "\r\r\n".
    result.Remove('\r');
    result.Replace("\n", "\r\n");
    return result;
}

CString RemoveCR(const CString& text)
{
    CString result(text);
    result.Remove('\r');
    return result;
}

CString FirstLine(const CString& text)
{
    CString result = RemoveCR(text);
    int lf = result.Find('\n');
    return lf < 0 ? result : result.Left(lf);
}

int LineNumberAt(const CString& text, int n)
{
    std::string_view s = text.view();
    std::size_t end = n < 0 ? 0 : std::min<std::size_t>(static_cast<std::size_t>(n), s.size());
    // For "a\nb" and n = 2, one line feed lies before position 2, so the result is 2.
    return 1 + static_cast<int>(std::count(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

CString TrimLineEnds(const CString& text)
{
    std::string result;
    result.reserve(text.view().size());
    std::size_t blanks = 0;  // blanks seen but not yet written, since a line end may follow
    for (char c : text.view())
    {
        if (c == ' ')
        {
            ++blanks;
            continue;
        }
        // Pending blanks are dropped when a line end follows; for "a  \r\n" both blanks vanish
        // before the "\r".
        if (c != '\n' && c != '\r')
            result.append(blanks, ' ');
        blanks = 0;
        result += c;
    }
    result.append(blanks, ' ');
    return CString(std::move(result));
}

CString ShiftLines(const CString& text, int n)
{
    CString indent(' ', n);
    CString result(text);
    // Any "\r" in the text makes "\r\n" the line end, so a lone "\n" in such a text gets no
    // indentation.
    if (result.Find('\r') < 0)
        result.Replace("\n", CString("\n") + indent);
    else
        result.Replace("\r\n", CString("\r\n") + indent);
    result = indent + result;
    // For "a\nb\n" and n = 2 the text is "  a\n  b\n  " at this point. Cutting the trailing indent
    // gives "  a\n  b\n".
    if (!indent.IsEmpty() && result.view().ends_with(indent.view()))
        result = result.Left(result.GetLength() - indent.GetLength());
    return result;
}

BOOL CTest_Shift::Test_Shift()
{
    struct
    {
        const char* text;
        const char* expected;
    } cases[] = {{"a\nb\n", "  a\n  b\n"}, {"a\r\nb\r\n", "  a\r\n  b\r\n"}};
    for (const auto& c : cases)
    {
        CString got = ShiftLines(c.text, 2);
        if (got != c.expected)
        {
            // RemoveCR keeps the "\r" out of the error text.
            SetErrorText("ShiftLines(\"" + RemoveCR(c.text) + "\", 2) ergab \"" + got + "\"");
            return FALSE;
        }
    }
    return TRUE;
}
REGISTER_SELFTEST(CTest_Shift, Test_Shift)

BOOL CTest_TrimLeftSpace::Test_TrimLeftSpace()
{
    struct
    {
        const char* text;
        const char* expected;
    } cases[] = {{"a    \nb  \n", "a\nb\n"}, {"a\r\n  b  \r\n", "a\r\n  b\r\n"}};
    for (const auto& c : cases)
    {
        CString got = TrimLineEnds(c.text);
        if (got != c.expected)
        {
            SetErrorText("TrimLineEnds ergab \"" + got + "\" statt \"" + c.expected + "\"");
            return FALSE;
        }
    }
    return TRUE;
}
REGISTER_SELFTEST(CTest_TrimLeftSpace, Test_TrimLeftSpace)
