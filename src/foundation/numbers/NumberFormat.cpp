/*
 * Converts integers, hexadecimal texts, doubles, times and column numbers to text and back.
 * Decimal output starts from std::to_chars in fixed form with "." (FixedTextInto) and then swaps
 * in the separator. DoubleStr is the hub that the trimmed, padded, grouped and money forms build
 * on. Reading goes the other way through StrToDouble, which settles which of "." and "," is the
 * decimal point before handing the text to StreamToDouble; RoundDecimals sends a value out through
 * DoubleStr and reads it back in. The integer readers share ReadLong, and three self-tests pin
 * down IntStr, the grouped form and the column letters.
 */
#include "foundation/numbers/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "foundation/numbers/LocaleNumbers.h"
#include "foundation/text/ResourceText.h"

namespace
{
CString PadWithZeros(std::string text, int minDigits)
{
    // A text that is already minDigits long or longer, or a minDigits of 0 or below, comes back
    // unchanged; IntStr(7, 3) gets two zeros and gives "007".
    if (minDigits > 0 && static_cast<int>(text.size()) < minDigits)
        text.insert(0, static_cast<std::size_t>(minDigits) - text.size(), '0');
    return CString(std::move(text));
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The C library's string-to-long conversion with a 32-bit long: blanks, sign, digits of the base, saturated.
int ReadLong(std::string_view text, int base)
{
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // The "0x" prefix is skipped only when a hex digit follows it, so "0x" alone reads its "0",
    // stops at the "x" and gives 0.
    if (base == 16 && i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        HexDigitValue(text[i + 2]) >= 0)
        i += 2;
    // The bound is 2147483648 for a negative number and 2147483647 otherwise, so "-2147483648"
    // reads exactly and larger magnitudes stick at INT_MIN or INT_MAX. value never exceeds the
    // bound before the multiply, so value * base + digit fits in long long.
    const long long limit =
        negative ? -static_cast<long long>(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    long long value = 0;
    for (; i < text.size(); ++i)
    {
        int digit = HexDigitValue(text[i]);
        // A character that HexDigitValue rejects, or a digit too large for the base ("a" in base
        // 10), ends the number.
        if (digit < 0 || digit >= base)
            break;
        value = value * base + digit;
        if (value > limit)
            value = limit;  // saturate, but keep consuming digits
    }
    return static_cast<int>(negative ? -value : value);
}

// Room for 309 integer digits, sign, point and up to 340 decimals.
constexpr std::size_t kFixedTextCapacity = 340 + 360;

// The C library's fixed-point form with "." and the given number of decimals, into buffer; its length.
std::size_t FixedTextInto(char (&buffer)[kFixedTextCapacity], double value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > 340)
        decimals = 340;  // beyond this every double has only zeros left
    // The decimals are capped and kFixedTextCapacity covers the widest fixed form, so result.ptr
    // marks the end of the whole text.
    const auto result = std::to_chars(buffer, buffer + kFixedTextCapacity, value, std::chars_format::fixed, decimals);
    return static_cast<std::size_t>(result.ptr - buffer);
}

std::string FixedText(double value, int decimals)
{
    char buffer[kFixedTextCapacity];
    return std::string(buffer, FixedTextInto(buffer, value, decimals));
}

CString SeparatorOrUser(const CString& separator)
{
    return separator.IsEmpty() ? CString(GetLocaleDecimalSeparator()) : separator;
}

int TruncToInt(double value)
{
    // NaN fails both comparisons, so the first test catches it and it becomes 0. Values at or
    // below INT_MIN - 1 clamp to INT_MIN, values at or above INT_MAX + 1 clamp to INT_MAX, and the
    // rest truncate toward zero: 2.9 gives 2, -2.9 gives -2.
    if (!(value > std::numeric_limits<int>::min() - 1.0))
        return value != value ? 0 : std::numeric_limits<int>::min();
    if (!(value < std::numeric_limits<int>::max() + 1.0))
        return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

bool ReadTwoDigits(std::string_view text, std::size_t& pos, int& value)
{
    std::size_t start = pos;
    value = 0;
    // At most two digits are taken, so "123:00" stops after "12" and fails at the "3", where a
    // colon is expected. The result is true when at least one digit was read.
    while (pos < text.size() && pos - start < 2 && text[pos] >= '0' && text[pos] <= '9')
        value = value * 10 + (text[pos++] - '0');
    return pos > start;
}

// "h:mm" or "h:mm:ss" with blanks around it, as a time of day.
bool ParseTimeOfDay(std::string_view text, int& hour, int& minute)
{
    std::size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    int second = 0;
    if (!ReadTwoDigits(text, pos, hour) || pos >= text.size() || text[pos++] != ':' ||
        !ReadTwoDigits(text, pos, minute))
        return false;
    if (pos < text.size() && text[pos] == ':')
    {
        ++pos;
        if (!ReadTwoDigits(text, pos, second))
            return false;
    }
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    // Seconds are range-checked but not handed back: "8:30:75" is rejected, while "8:30:15" gives
    // 8 and 30.
    return pos == text.size() && hour <= 23 && minute <= 59 && second <= 59;
}
}  // namespace

CString IntStr(int value, int minDigits)
{
    return PadWithZeros(std::to_string(value), minDigits);
}

CString IntToStr(int value)
{
    return IntStr(value, 0);
}

CString IntStr8(int value)
{
    return IntStr(value, 8);
}

CString PointerKeyStr(const void* pointer)
{
    // All of the address: cut to an int, two objects could share a key.
    return PadWithZeros(std::to_string(reinterpret_cast<std::intptr_t>(pointer)), 12);
}

CString HexStr(int value, int minDigits)
{
    char buffer[16];
    // The unsigned cast makes -1 come out as "ffffffff"; the buffer holds the at most 8 digits
    // with room to spare.
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<std::uint32_t>(value), 16);
    std::string text(buffer, result.ptr);
    for (char& c : text)
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    return PadWithZeros(std::move(text), minDigits);
}

int HexToInt(const CString& text)
{
    return ReadLong(text.view(), 16);
}

int HexPairToInt(const CString& text)
{
    CString compact = text;
    compact.Remove(' ');
    return HexToInt(compact);
}

double HexToDouble(const CString& text)
{
    double value = 0.0;
    for (char raw : text.view())
    {
        // Upper-case letters are folded to lower case. After that, anything up to '`' counts from
        // '0' and the rest from 'a' as 10, so "fF" gives 15 * 16 + 15 = 255.
        auto c = static_cast<signed char>(raw >= 'A' && raw <= 'Z' ? raw - 'A' + 'a' : raw);
        int digit = c <= 96 ? c - '0' : c - 87;
        value = value * 16 + digit;
    }
    return value;
}

COLORREF HexToColor(const CString& text)
{
    // Red comes from the first two characters, green from the next two and blue from the last two:
    // "FF8000" gives 255 + 128 * 256 + 0 = 33023.
    auto red = static_cast<COLORREF>(HexPairToInt(text.Left(2)) & 0xFF);
    auto green = static_cast<COLORREF>(HexPairToInt(text.Mid(2, 2)) & 0xFF);
    auto blue = static_cast<COLORREF>(HexPairToInt(text.Right(2)) & 0xFF);
    return red + green * 256 + blue * 65536;
}

namespace
{
// The fixed-point text with its "." replaced by the separator, without the minus sign of a value that reads back
// as 0 ("-0.00", also "-inf", which reads as no number at all).
CString DoubleStrGeneral(double value, int decimals, const CString& sep)
{
    CString text(FixedText(value, decimals));
    text.Replace(".", sep);
    text.Replace(",", sep);
    if (StrToDouble(text) == 0 && text.Left(1) == "-")
        text = text.Mid(1);
    return text;
}
}  // namespace

void DoubleStrInto(std::string& out, double value, int decimals, char separator)
{
    char buffer[kFixedTextCapacity];
    const std::size_t length = FixedTextInto(buffer, value, decimals);
    std::string_view text(buffer, length);
    // A plain number reads back as 0 exactly when all its digits are 0. Other texts ("inf", "nan") take the
    // general path, which reads them back.
    bool zero = true;
    bool plain = true;
    // The scan starts past a leading minus, so only the digits decide. "-0.00" stays plain and
    // zero; "-0.01" is plain but not zero.
    for (std::size_t i = text.starts_with('-') ? 1 : 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c >= '1' && c <= '9')
            zero = false;
        else if (c != '0' && c != '.')
            plain = false;
    }
    if (!plain)
    {
        out = DoubleStrGeneral(value, decimals, CString(std::string_view(&separator, 1))).str();
        return;
    }
    // Dropping the sign here gives the same text DoubleStrGeneral would, without reading the
    // number back.
    if (zero && text.starts_with('-'))
        text.remove_prefix(1);
    out.assign(text);
    std::replace(out.begin(), out.end(), '.', separator);
}

CString DoubleStr(double value, int decimals, const CString& separator)
{
    CString sep = SeparatorOrUser(separator);
    // Only the one-character separators "," and "." take the buffer path. A blank or a longer
    // separator goes through DoubleStrGeneral.
    if (sep == "," || sep == ".")
    {
        std::string text;
        DoubleStrInto(text, value, decimals, sep[0]);
        return CString(std::move(text));
    }
    return DoubleStrGeneral(value, decimals, sep);
}

CString DoubleStrPoint(double value, int decimals, const CString& separator)
{
    CString text;
    CString decimal;
    char thousands;
    if (separator.IsEmpty())
    {
        text = DoubleStr(value, decimals, CString());
        decimal = CString(GetLocaleDecimalSeparator());
        thousands = GuessThousandsSeparator();
    }
    else
    {
        // An explicit "," groups with ".". Any other explicit separator is replaced by "." as the
        // decimal point and groups with ",".
        decimal = separator == "," ? CString(",") : CString(".");
        thousands = separator == "," ? '.' : ',';
        text = DoubleStr(value, decimals, decimal);
    }
    // Groups go in from the decimal point leftward, so each later, smaller k still indexes the
    // untouched front of the text. For "-1234.5678", p = 5 and k = 2 give "-1,234.5678", then k =
    // -1 ends the loop. For "-123.45", p = 4 and k = 1 would split the sign from the digits, hence
    // the skip. A text without the separator (Find gives -1) stays ungrouped.
    int p = text.Find(decimal);
    if (p > 3)
    {
        for (int k = p - 3; k > 0; k -= 3)
        {
            if (k == 1 && text.Left(1) == "-")
                continue;
            text.Insert(k, thousands);
        }
    }
    return text;
}

CString DoubleStrTrimmed(double value, int decimals, const CString& separator)
{
    if (value == 0)
        return CString();
    CString sep = SeparatorOrUser(separator);
    CString text = DoubleStr(value, decimals, sep);
    // Trimming only runs when the separator stands past the first character, so "100" with 0
    // decimals keeps its zeros. With two decimals, 2.5 becomes "2.5" and 3 becomes "3".
    if (text.Find(sep) >= 1)
    {
        text.TrimRight('0');
        if (text.GetLength() >= sep.GetLength() && text.Right(sep.GetLength()) == sep)
            text = text.Left(text.GetLength() - sep.GetLength());
    }
    // 0.001 with 2 decimals goes "0.00", then "0.", then "0", and ends as the empty text.
    if (text == "0")
        text.Empty();
    return text;
}

CString DoubleStrOrEmpty(double value, int decimals, const CString& separator)
{
    // Both sides use the user's separator, so only the digits and a sign decide. -0.001 at 2
    // decimals shows as "0.00" on both sides and gives the empty text.
    if (DoubleStr(value, decimals) == DoubleStr(0, decimals))
        return CString();
    return DoubleStr(value, decimals, separator);
}

CString ZeroPaddedNumberStr(double value, int decimals)
{
    // 12.5 with 2 decimals gives "12.50", 5 characters, so 7 zeros go in front: "000000012.50".
    return PadWithZeros(DoubleStr(value, decimals).str(), 12);
}

CString ZeroPaddedAmountStr(double value)
{
    return ZeroPaddedNumberStr(value, 2);
}

CString EuroStr(double value)
{
    return DoubleStr(value, 2, ",") + " Euro";
}

CString AmountStrPoint(double value)
{
    return DoubleStrPoint(value, 2);
}

double RoundDecimals(double value, int decimals)
{
    // The text may carry the user's separator. StrToDouble reads "," and "." alike, so 1.26 with 1
    // decimal comes back as 1.3 whatever the locale.
    return StrToDouble(DoubleStr(value, decimals));
}

double RoundTwoDecimals(double value)
{
    // Unlike RoundDecimals, this reads the "." text straight back, never through the user's
    // separator.
    return StrToDouble(CString(FixedText(value, 2)));
}

CString HoursToTimeStr(double hours, BOOL withSeconds)
{
    // 1.75 gives h = 1 and 45.0 minutes, so "01:45"; 8.999 gives "08:59", or "08:59:56" with
    // seconds.
    int h = TruncToInt(hours);
    double minutes = (hours - h) * 60;
    int m = TruncToInt(minutes);
    int s = TruncToInt((minutes - m) * 60);
    CString text = IntStr(h, 2) + ":" + IntStr(m, 2);
    if (withSeconds)
        text += ":" + IntStr(s, 2);
    return text;
}

CString TimeTextStr(const CString& text)
{
    if (text.IsEmpty())
        return CString();
    CString typed = text;
    // Find gives -1 or 0 here, so a colon at the very start counts as none. Digits alone are split
    // before their last two: "8" becomes "8:00", "830" "8:30" and "0830" "08:30"; five or more
    // characters give the empty text.
    if (text.Find(':') < 1)
    {
        int count = CharCount(text);
        if (count <= 2)
            typed = text + ":00";
        else if (count == 3)
            typed = CharLeft(text, 1) + ":" + CharMid(text, 1);
        else if (count == 4)
            typed = CharLeft(text, 2) + ":" + CharMid(text, 2);
        else
            return CString();
    }
    int hour = 0;
    int minute = 0;
    // "24:00" and "8:60" fail the range check and get the error text, not the empty one.
    if (!ParseTimeOfDay(typed.view(), hour, minute))
        return "Invalid DateTime";
    return IntStr(hour, 2) + ":" + IntStr(minute, 2);
}

double StrToDouble(std::string_view text)
{
    // A buffer the thread keeps: the conversion reads millions of numbers through here.
    thread_local std::string work;
    work.assign(text);
    // With both present, "1.234,56" drops the "." and reads as 1234.56, and "1,234.56" drops the
    // ",". With only one kind, every "," becomes ".", so "1,5" reads as 1.5.
    const std::size_t a = work.rfind('.');
    const std::size_t b = work.rfind(',');
    // Of "." and ",", the one that comes last is the decimal separator, unless either stands first.
    if (a != std::string::npos && a > 0 && b != std::string::npos && b > 0)
        std::erase(work, a > b ? ',' : '.');
    std::replace(work.begin(), work.end(), ',', '.');
    return StreamToDouble(std::string_view(work), false);
}

int StrToInt(const CString& text)
{
    return ReadLong(text.view(), 10);
}

BOOL IsNumberStr(const CString& text)
{
    // This test runs before trimming, so "  " passes it and is caught after Trim below.
    if (text.IsEmpty() || text == "-")
        return FALSE;
    CString work = text;
    work.Trim();
    char decimal = '.';
    // With German string tables, "." is a thousands separator and is dropped, and "," is the
    // decimal point; otherwise the roles swap. So "1.234,5" passes there and "1,234.5" passes
    // here.
    if (IsGermanResources())
    {
        work.Remove('.');
        decimal = ',';
    }
    else
        work.Remove(',');
    if (work.IsEmpty() || work == "-")
        return FALSE;
    int decimals = 0;
    for (char c : work.view())
    {
        if (!(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.' && c != ',')
            return FALSE;
        if (c == decimal)
            ++decimals;
    }
    return decimals <= 1;
}

BOOL IsYes(const CString& text)
{
    CString upper = text;
    upper.MakeUpper();
    return upper == "J" || upper == "JA" || upper == "Y" || upper == "YES" || upper == "1";
}

CString ExcelColumnStr(int index)
{
    std::string letters;
    // The loop works in bijective base 26 on index + 1, in long long so that INT_MAX + 1 cannot
    // overflow. For index 27: i = 28 gives 'B' from (28 - 1) % 26 = 1, then i = 1 gives 'A', so
    // "AB". A negative index gives the empty text.
    for (long long i = static_cast<long long>(index) + 1; i > 0; i = (i - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (i - 1) % 26));
    return CString(std::move(letters));
}

int RandomInt(int n)
{
    // The platform's rand reaches far beyond 32767: only its low 15 bits are used, so the range stays 0..n.
    return static_cast<int>(static_cast<long long>(n) * (std::rand() & 0x7FFF) / 32767);
}

double Interpolate(int x, int x0, double y0, int x1, double y1)
{
    // The differences are taken in long long so that far-apart ints cannot overflow. x = 5 between
    // (0, 0) and (10, 100) gives 100 / 10 * 5 + 0 = 50.
    auto dx = static_cast<long long>(x1) - x0;
    auto offset = static_cast<long long>(x) - x0;
    return (y1 - y0) / static_cast<double>(dx) * static_cast<double>(offset) + y0;
}

double AbsValue(double value)
{
    return std::fabs(value);
}

double NonNegative(double value)
{
    return value < 0 ? 0 : value;
}

// --- self-tests ------------------------------------------------------------------------------------------

BOOL CTest_IntStr::Test_IntStr()
{
    if (IntStr(1234, 0) != "1234" || IntStr(1234, 6) != "001234" || IntStr(-1, 0) != "-1")
    {
        SetErrorText("IntStr");
        return FALSE;
    }
    return TRUE;
}

BOOL CTest_TestDoubleStrPoint::Test_TestDoubleStrPoint()
{
    struct Case
    {
        double value;
        const char* separator;
        const char* expected;
    };
    // Explicit separators keep the expected texts independent of the user's locale.
    for (const Case& c : {Case{1234.5678, ".", "1,234.5678"}, Case{1234.5678, ",", "1.234,5678"},
                          Case{-1234.5678, ".", "-1,234.5678"}, Case{-1234.5678, ",", "-1.234,5678"}})
    {
        CString got = DoubleStrPoint(c.value, 4, c.separator);
        if (got != c.expected)
        {
            SetErrorText("DoubleStrPoint ergab " + got + " statt " + c.expected);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CTest_TextExcelColumnStr::Test_TextExcelColumnStr()
{
    // 25 and 26 straddle the step from one letter to two.
    if (ExcelColumnStr(0) != "A" || ExcelColumnStr(25) != "Z" || ExcelColumnStr(26) != "AA" ||
        ExcelColumnStr(27) != "AB")
    {
        SetErrorText("ExcelColumnStr");
        return FALSE;
    }
    return TRUE;
}

REGISTER_SELFTEST(CTest_IntStr, Test_IntStr)
REGISTER_SELFTEST(CTest_TestDoubleStrPoint, Test_TestDoubleStrPoint)
REGISTER_SELFTEST(CTest_TextExcelColumnStr, Test_TextExcelColumnStr)
