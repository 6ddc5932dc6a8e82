/*
 * Turns date values into text in the user's short-date form. It also derives, once, a
 * strftime-style pattern of that form, which the other date functions reuse for formatting and for
 * reading compact digit input. The pattern is cached in a process-wide optional guarded by a
 * mutex. ResetDateFormatPattern drops it, so the next GetDateFormatPattern call rebuilds it from
 * the current locale. Weekday and month names come from resource strings, and a self test checks
 * the formatting and parsing of one date against the accepted locale forms.
 */
#include "foundation/dates/DateFormat.h"

#include <cmath>
#include <mutex>
#include <optional>

#include "foundation/dates/DateLocale.h"
#include "foundation/dates/DateParse.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/ResourceText.h"
#include "foundation/text/Scanner.h"

REGISTER_SELFTEST(CTest_Datumsfunktionen, Test_Datumsfunktionen)

namespace
{
std::mutex g_patternMutex;
std::optional<CString> g_pattern;

CString BuildDateFormatPattern()
{
    // 21, 11 and 1999 are distinct digit strings, so each can be swapped for its directive without
    // touching the others: "21.11.1999" becomes "%d.%m.%Y", and "11/21/1999" becomes "%m/%d/%Y".
    CString pattern = FormatDateLocale(COleDateTime(1999, 11, 21, 0, 0, 0), kDateValueOnly, kLocaleUserDefault);
    pattern.Replace("21", "%d");
    pattern.Replace("11", "%m");
    pattern.Replace("1999", "%Y");
    CString february = FormatDateLocale(COleDateTime(1999, 2, 1, 0, 0, 0), kDateValueOnly, kLocaleUserDefault);
    // If 1 February fits in fewer than ten characters, the locale drops leading zeros, and the day
    // is marked %e instead of %d.
    if (february.GetLength() < 10)
        pattern.Replace("%d", "%e");
    return pattern;
}
}  // namespace

CString DateToString(const COleDateTime& date)
{
    if (date.GetStatus() == COleDateTime::invalid)
        return "??.??.????";
    return FormatDateLocale(date, kDateValueOnly, kLocaleUserDefault);
}

CString DateToStringOrEmpty(const COleDateTime& date)
{
    return date.GetStatus() == COleDateTime::invalid ? CString() : DateToString(date);
}

CString TimeToString(const COleDateTime& date)
{
    return FormatDatePattern(date, "%H:%M:%S");
}

CString DateTimeToString(const COleDateTime& date)
{
    return DateToString(date) + " " + TimeToString(date);
}

CString FormatDateTime(const COleDateTime& date)
{
    return DateTimeToString(date);
}

CString GetCurrentTimeText()
{
    return FormatDateLocale(COleDateTime::GetCurrentTime(), kTimeValueOnly, kLocaleUserDefault);
}

CString GetDateFormatPattern()
{
    // The lock makes concurrent first calls build the pattern only once; each caller receives its
    // own CString by value, so a later reset does not change it.
    std::lock_guard<std::mutex> lock(g_patternMutex);
    if (!g_pattern)
        g_pattern = BuildDateFormatPattern();
    return *g_pattern;
}

void ResetDateFormatPattern()
{
    std::lock_guard<std::mutex> lock(g_patternMutex);
    g_pattern.reset();
}

CString DateToStringWithoutYear(const COleDateTime& date)
{
    CString pattern = GetDateFormatPattern();
    // The year is removed together with the separator next to it, so "%d.%m.%Y" becomes "%d.%m".
    for (const char* year : {"/%Y", "-%Y", ".%Y", "%Y/", "%Y-"})
        pattern.Replace(year, "");
    return FormatDatePattern(date, pattern);
}

CString DateToShortYearString(const COleDateTime& date)
{
    CString pattern = GetDateFormatPattern();
    pattern.Replace("%Y", "%y");
    // Without %e the pattern formats directly. With %e, day and month are written as bare numbers
    // instead, because %e would pad the day with a blank: en-US 22 January 1999 gives "1/22/99".
    if (pattern.Find("%e") < 0 || date.GetStatus() != COleDateTime::valid)
        return FormatDatePattern(date, pattern);
    pattern.Replace("%e", IntStr(date.GetDay(), 0));
    pattern.Replace("%m", IntStr(date.GetMonth(), 0));
    // Padding the year to four digits first keeps Mid(2, 2) on its last two digits.
    pattern.Replace("%y", IntStr(date.GetYear(), 4).Mid(2, 2));
    return pattern;
}

CString DateToDigits(const COleDateTime& date)
{
    return IntStr(date.GetYear(), 4) + IntStr(date.GetMonth(), 2) + IntStr(date.GetDay(), 2);
}

CString HoursToText(double hours)
{
    // Both parts are truncated, not rounded: 1.99 hours gives 1 hour and 59 minutes, "01:59".
    int whole = static_cast<int>(hours);
    int minutes = static_cast<int>((hours - whole) * 60.0);
    return IntStr(whole, 2) + ":" + IntStr(minutes, 2);
}

CString WeekdayShortName(const COleDateTime& date)
{
    // Sunday first, as the day of the week counts.
    static const UINT ids[7] = {19086, 19087, 19088, 19089, 19090, 19091, 19085};
    int day = date.GetStatus() == COleDateTime::valid ? date.GetDayOfWeek() : -1;
    // GetDayOfWeek counts 1 to 7, so the table index is day - 1; an invalid or null value gives -1
    // and the empty text.
    return day >= 1 && day <= 7 ? LoadStr(ids[day - 1]) : CString();
}

CString WeekdayName(const COleDateTime& date)
{
    static const UINT ids[7] = {19093, 19094, 19095, 19096, 19097, 19098, 19092};
    int day = date.GetStatus() == COleDateTime::valid ? date.GetDayOfWeek() : -1;
    return day >= 1 && day <= 7 ? LoadStr(ids[day - 1]) : CString();
}

CString WeekdayNameByNumber(int number)
{
    // Monday first; 7 wraps round to Monday.
    static const UINT ids[8] = {19094, 19095, 19096, 19097, 19098, 19092, 19093, 19094};
    return number >= 0 && number <= 7 ? LoadStr(ids[number]) : CString();
}

CString MonthName(int month)
{
    static const UINT ids[12] = {19073, 19074, 19075, 19076, 19077, 19078, 19079, 19080, 19081, 19082, 19084, 19083};
    return month >= 1 && month <= 12 ? LoadStr(ids[month - 1]) : CString();
}

CString ConvertCompileDate(const CString& text)
{
    static const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    CScanner scanner(text + " ");
    CString month, day, year;
    scanner.ReadToken(month);
    scanner.ReadToken(day);
    scanner.ReadToken(year);
    // A month abbreviation that is not in the table is kept as it stands in the result.
    for (int i = 0; i < 12; ++i)
        if (month == months[i])
        {
            month = IntStr(i + 1, 0);
            break;
        }
    return day + "." + month + "." + year;
}

// Passes when 22 January 1999 formats and shortens to one of the accepted forms, and each written
// form reads back within half a second of the original.
BOOL CTest_Datumsfunktionen::Test_Datumsfunktionen()
{
    COleDateTime date(1999, 1, 22, 0, 0, 0);
    CString text = DateToString(date);
    if (text != "22.01.1999" && text != "22/01/1999" && text != "1/22/1999" && text != "01/1999/22")
        return FALSE;
    text = DateToShortYearString(date);
    if (text != "22.01.99" && text != "22/01/99" && text != "1/22/99" && text != "01/99/22")
        return FALSE;
    for (const char* input : {"22.01.1999", "22/01/1999", "01/22/1999", "1999-01-22"})
    {
        COleDateTime parsed = ParseDateText(input);
        // Half a second expressed in days, since m_dt counts days.
        if (parsed.GetStatus() != date.GetStatus() || std::fabs(parsed.m_dt - date.m_dt) >= 0.5 / 86400.0)
            return FALSE;
    }
    return TRUE;
}
