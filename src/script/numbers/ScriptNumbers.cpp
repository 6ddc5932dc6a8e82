/*
 * Converts between script numbers, whole numbers and text, and measures spans of characters.
 * Output text uses a decimal comma, and input accepts a comma or a point.
 */
#include "script/numbers/ScriptNumbers.h"

#include <climits>
#include <cmath>
#include <string>

#include "foundation/numbers/NumberFormat.h"

int WholeNumber(double value)
{
    // Not-a-number is handled first, since it compares false with both limits and casting it to
    // int is undefined.
    if (std::isnan(value))
        return 0;
    // trunc cuts toward zero: -2.7 gives -2, and 3e10 is clamped to INT_MAX.
    const double whole = std::trunc(value);
    if (whole >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (whole <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(whole);
}

int ClampDecimals(int decimals)
{
    return decimals < 0 ? 0 : decimals > 15 ? 15 : decimals;
}

CString ScriptNumberText(double value, int decimals)
{
    // The program writes numbers with a decimal comma, whatever the user's locale says.
    return DoubleStr(value, ClampDecimals(decimals), ",");
}

double ScriptTextNumber(const CString& text)
{
    CString number(text);
    number.Replace(",", ".");
    return StrToDouble(number);
}

CString SpanOfCharacters(const CString& text, const CString& set, bool including)
{
    const std::string_view view = text.view();
    std::size_t end = 0;
    // The walk steps by whole UTF-8 characters, so a multi-byte character is looked up in the set
    // as one substring; for text "12a" and set "0123456789", including gives "12".
    while (end < view.size())
    {
        std::size_t next = end;
        std::string character;
        AppendUtf8(character, DecodeUtf8At(view, next));
        const bool inSet = set.str().find(character) != std::string::npos;
        if (inSet != including)
            break;
        end = next;
    }
    return CString(std::string(view.substr(0, end)));
}
