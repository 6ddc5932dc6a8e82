/*
 * Helpers for a numeric edit field. A typed comma is shown as a point, and a text is accepted
 * while all of it forms a number in C syntax, or is a lone sign. The too-large message is built
 * from a resource text. DoubleFromInput reads a finished entry that may contain a thousands
 * separator.
 */
#include "foundation/numbers/NumberEditText.h"

#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/Placeholders.h"
#include "foundation/text/ResourceText.h"

namespace
{
constexpr UINT kTooLargeText = 19011;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}
}  // namespace

// Returns the length of the number at the start, blanks included. "  -1.5e3x" gives 8, "1e" gives
// 1 because an exponent counts only with a digit, and "-" gives 0.
int LeadingNumberLength(const CString& text)
{
    const std::string& s = text.str();
    std::size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    bool digits = false;
    while (i < s.size() && IsDigit(s[i]))
    {
        ++i;
        digits = true;
    }
    if (i < s.size() && s[i] == '.')
    {
        ++i;
        while (i < s.size() && IsDigit(s[i]))
        {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E'))
    {
        std::size_t e = i + 1;
        if (e < s.size() && (s[e] == '+' || s[e] == '-'))
            ++e;
        if (e < s.size() && IsDigit(s[e]))
        {
            while (e < s.size() && IsDigit(s[e]))
                ++e;
            i = e;
        }
    }
    return static_cast<int>(i);
}

CString NumberFieldText(const CString& typed)
{
    CString text = typed;
    text.Replace(',', '.');
    return text;
}

bool IsAcceptedNumberText(const CString& typed)
{
    CString text = NumberFieldText(typed);
    // A lone sign is the start of a number still being typed. An empty field also passes, since
    // both lengths are 0.
    if (text == "+" || text == "-")
        return true;
    return LeadingNumberLength(text) == text.GetLength();
}

CString NumberTooLargeMessage(const CString& text, double maximum, BOOL wholeNumber)
{
    CString shownMaximum;
    // A maximum of 1000 is shown as "1000" for whole-number fields and as "1000.00" otherwise.
    shownMaximum.Format(wholeNumber ? "%.0f" : "%.2f", maximum);
    return FormatStr2(LoadStr(kTooLargeText), text, shownMaximum, TRUE);
}

double DoubleFromInput(const CString& text)
{
    if (text.IsEmpty())
        return 0.0;
    CString work = text;
    int point = work.Find('.');
    int comma = work.Find(',');
    // When both separators appear, the first one is taken as the thousands separator and every
    // copy of it is removed. "1.333,12" becomes "1333,12" and then "1333.12". A single separator
    // of either kind becomes the decimal point, so "1,333" reads as 1.333, and a comma at position
    // 0 is not counted here.
    if (point >= 0 && comma > 0)
        work.Remove(point < comma ? '.' : ',');
    work.Replace(',', '.');
    return StrToDouble(work);
}
