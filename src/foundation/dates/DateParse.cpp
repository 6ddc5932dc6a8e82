/*
 * Reads dates and times from user text with progressively looser rules. ParseDateText tries the
 * locale-bound reader in the user's, German, US and UK orders, then a plain year-month-day split.
 * ParseDateInput adds shortcuts for digit-only input, read through the cached short-date pattern,
 * and for day offsets from now. The time helpers pull hour, minute and second out of loose text,
 * complete a bare "930" to "9:30", and convert time text to minutes or to another pattern.
 */
#include "foundation/dates/DateParse.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/dates/DateFormat.h"
#include "foundation/dates/DateLocale.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/FieldSplitter.h"
#include "foundation/text/Scanner.h"

namespace
{
bool AllDigits(const CString& text)
{
    for (char c : text.view())
        if (c < '0' || c > '9')
            return false;
    return true;
}

int PairAt(const CString& text, int index)
{
    return std::atoi(text.Mid(index, 2));
}

// The result keeps the current time of day and is forced to valid status.
COleDateTime DaysFromNow(const COleDateTime& now, int days)
{
    COleDateTime result = now + COleDateTimeSpan(static_cast<double>(days));
    result.SetStatus(COleDateTime::valid);
    return result;
}
}  // namespace

COleDateTime& MakeInvalidDate(COleDateTime& date)
{
    date.m_dt = 0.0;
    date.m_status = COleDateTime::invalid;
    return date;
}

BOOL IsValidDate(const COleDateTime& date)
{
    return date.GetStatus() == COleDateTime::valid;
}

COleDateTime MakeDate(int year, int month, int day)
{
    COleDateTime date;
    SetDate(date, year, month, day);
    return date;
}

COleDateTime& SetDate(COleDateTime& date, int year, int month, int day)
{
    date.SetDate(year, month, day);
    return date;
}

COleDateTime ParseDateText(const CString& text)
{
    COleDateTime result;
    // The first locale whose reading is not invalid wins, so the user's order of day and month
    // takes precedence for ambiguous text such as "05/03/2024".
    for (unsigned locale : {kLocaleUserDefault, kLocaleGermanGermany, kLocaleEnglishUS, kLocaleEnglishUK})
    {
        result = ParseDateLocale(text, kDateValueOnly, locale);
        if (result.GetStatus() != COleDateTime::invalid)
            return result;
    }
    CStringArray fields;
    SplitFields(text, &fields, '-', 32000);
    if (fields.GetSize() == 3)
    {
        int year = StrToInt(fields[0]);
        int month = StrToInt(fields[1]);
        int day = StrToInt(fields[2]);
        // The day is only checked against 31; whether it exists in that month is left to MakeDate.
        if (year > 1000 && month >= 1 && month <= 12 && day >= 1 && day <= 31)
            return MakeDate(year, month, day);
    }
    return result;
}

COleDateTime ParseDateInput(const CString& text)
{
    COleDateTime result = ParseDateText(text);
    if (IsValidDate(result))
        return result;
    MakeInvalidDate(result);
    COleDateTime now = COleDateTime::GetCurrentTime();
    int year = now.GetYear();
    int month = now.GetMonth();

    // These are the digit-only shortcuts. Two digits are a day of the current month, four are day
    // and month in the user's order, and six add a two-digit year in this century. With a German
    // pattern, "1503" gives 15 March of this year and "150324" gives 15 March 2024.
    if (AllDigits(text))
    {
        if (text.GetLength() == 2)
            result = MakeDate(year, month, PairAt(text, 0));
        else if (text.GetLength() == 4)
        {
            CString pattern = GetDateFormatPattern();
            pattern.Replace("-", "");
            pattern.Replace("/", "");
            pattern.Replace(".", "");
            pattern.Replace("%Y", "");
            if (pattern == "%d%m")
                result = MakeDate(year, PairAt(text, 2), PairAt(text, 0));
            else if (pattern == "%m%d")
                result = MakeDate(year, PairAt(text, 0), PairAt(text, 2));
        }
        else if (text.GetLength() == 6)
        {
            CString pattern = GetDateFormatPattern();
            pattern.Replace("-", "");
            pattern.Replace("/", "");
            pattern.Replace(".", "");
            pattern.Replace("%Y", "%y");
            if (pattern == "%d%m%y")
                return MakeDate(2000 + PairAt(text, 4), PairAt(text, 2), PairAt(text, 0));
            if (pattern == "%m%d%y")
                return MakeDate(2000 + PairAt(text, 4), PairAt(text, 0), PairAt(text, 2));
            // Six digits that fit neither order give an invalid date, and the offset forms are not
            // tried.
            return result;
        }
    }

    CScanner scanner(text);
    // "+n" counts n days ahead from now; atoi reads a non-numeric count as 0, which gives today.
    if (scanner.MatchKeyword("+"))
        result = DaysFromNow(now, std::atoi(scanner.NextToken()));
    if (scanner.MatchKeyword("-"))
    {
        // A lone "-" stands for yesterday, "-n" for n days back.
        CString days = scanner.NextToken();
        result = DaysFromNow(now, days.IsEmpty() ? -1 : -std::atoi(days));
    }
    return result;
}

COleDateTime StringToDateTime(const CString& text)
{
    return ParseDateLocale(text, kDateAndTime, kLocaleUserDefault);
}

void ParseTimeInput(const CString& text, COleDateTime& out)
{
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (text.IsEmpty())
    {
        COleDateTime now = COleDateTime::GetCurrentTime();
        hour = now.GetHour();
        minute = now.GetMinute();
        second = now.GetSecond();
    }
    else
    {
        // Hour, minute and second are the first three runs of digits, so "12:30:15" reads as fully as
        // "12 : 30 : 15".
        std::vector<int> numbers;
        std::string_view s = text.view();
        for (std::size_t i = 0; i < s.size() && numbers.size() < 3;)
        {
            if (s[i] < '0' || s[i] > '9')
            {
                ++i;
                continue;
            }
            std::size_t start = i;
            while (i < s.size() && s[i] >= '0' && s[i] <= '9')
                ++i;
            // Long runs are cut to what an int holds; such an hour is refused below anyway.
            numbers.push_back(std::atoi(std::string(s.substr(start, std::min<std::size_t>(i - start, 9))).c_str()));
        }
        // Missing runs count as 0, so "7" reads as 7:00:00 and "7.45" as 7:45:00.
        numbers.resize(3, 0);
        hour = numbers[0];
        // An out-of-range minute or second falls back to 0, while the hour is passed on as read
        // and left to SetTime.
        minute = numbers[1] <= 59 ? numbers[1] : 0;
        second = numbers[2] <= 59 ? numbers[2] : 0;
    }
    out.SetTime(hour, minute, second);
}

CString TimeInputToDigits(const CString& text)
{
    COleDateTime time;
    ParseTimeInput(text, time);
    // Example: "9:5" gives "090500".
    return IntStr(time.GetHour(), 2) + IntStr(time.GetMinute(), 2) + IntStr(time.GetSecond(), 2);
}

CString CompleteTimeText(const CString& text)
{
    if (text.Find(':') >= 0)
        return text;
    int length = CharCount(text);
    // One or two characters are whole hours, so "9" gives "9:00". Longer text gets a colon before
    // its last two characters: "930" gives "9:30", and "1230" gives "12:30".
    if (length < 3)
        return text + ":00";
    return CharLeft(text, length - 2) + ":" + CharRight(text, 2);
}

double TimeTextToMinutes(const CString& text)
{
    COleDateTime time = ParseDateLocale(text, kTimeValueOnly, kLocaleUserDefault);
    int hour = IsValidDate(time) ? time.GetHour() : -1;
    int minute = IsValidDate(time) ? time.GetMinute() : -1;
    // Both parts are -1 for unreadable text, so the result is -61; "1:30" gives 90.
    return hour * 60.0 + minute;
}

CString FormatTimeText(const CString& timeText, const CString& pattern)
{
    // The text is read as a time only, so its date part is day zero when the pattern is applied.
    return FormatDatePattern(ParseDateLocale(timeText, kTimeValueOnly, kLocaleUserDefault), pattern);
}
