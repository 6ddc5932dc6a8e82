/*
 * Each helper walks its text with a fresh CScanner, pulling tokens with NextToken until an empty
 * token comes back or the scanner reports its end.
 */
#include "script/scanners/ScannerTokens.h"

#include <cstdlib>

#include "foundation/text/GermanCase.h"
#include "foundation/text/Scanner.h"

BOOL CompareScannerTokens(const CScanner& a, const CScanner& b, BOOL ignoreCase)
{
    CScanner left(a);
    CScanner right(b);
    if (ignoreCase)
    {
        left = CScanner(MakeUpperGerman(left));
        right = CScanner(MakeUpperGerman(right));
    }
    for (;;)
    {
        CString tokenA = left.NextToken();
        CString tokenB = right.NextToken();
        // When one text runs out first, its empty token meets a non-empty one and gives FALSE: "a
        // b" against "a b c" fails at the third pair.
        if (tokenA != tokenB)
            return FALSE;
        if (tokenA.IsEmpty())
            return TRUE;
    }
}

CString TokenAfter(const CString& text, const CString& token)
{
    CScanner scanner(text);
    for (;;)
    {
        CString current = scanner.NextToken();
        if (scanner.IsAtEnd())
            return CString();
        if (current == token)
            return scanner.NextToken();
    }
}

int IntAfterToken(const CString& text, const CString& token)
{
    // atoi gives 0 for an empty or non-numeric token and reads only the leading digits, so "12px"
    // gives 12.
    return std::atoi(TokenAfter(text, token));
}

CString WrapText(const CString& text, int width, const CString& separator)
{
    CScanner scanner(text);
    CString result;
    CString line;
    int lineLength = 0;
    for (CString token = scanner.NextToken(); !token.IsEmpty(); token = scanner.NextToken())
    {
        int tokenLength = CharCount(token);
        int blank = lineLength > 0 ? 1 : 0;
        // Example with width 10: the line "hello" (5) and the token "world" (5) need 5 + 5 + 1 =
        // 11, so "world" starts a new line.
        if (lineLength + tokenLength + blank <= width)
        {
            if (blank)
                line += ' ';
            line += token;
            lineLength += tokenLength + blank;
        }
        else
        {
            // A token longer than width still gets a line of its own; if it is the very first
            // token, the empty line goes out before it, so the result starts with a separator.
            result += line + separator;
            line = token;
            lineLength = tokenLength;
        }
    }
    // The last line gets no separator after it; an empty text gives "".
    result += line;
    return result;
}
