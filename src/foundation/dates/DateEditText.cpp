/*
 * Builds a character-by-character map of the user's short date so the caret can step day, month or
 * year, moves a date by one such part, and checks typed date text to produce a hint. The step
 * patterns start from the cached strftime-style pattern of the user's short date. They rewrite
 * each directive into as many letters as the shown date has digits, so a caret index into the
 * shown text points at the matching character of the pattern.
 */
#include "foundation/dates/DateEditText.h"

#include <cmath>

#include "foundation/dates/DateArithmetic.h"
#include "foundation/dates/DateFormat.h"
#include "foundation/dates/DateParse.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/ResourceText.h"

namespace
{
constexpr UINT kInvalidDateText = 19012;

bool IsValid(const COleDateTime& date)
{
    return date.GetStatus() == COleDateTime::valid;
}
}  // namespace

CString GetDateStepPattern(const COleDateTime& date)
{
    CString pattern = GetDateFormatPattern();
    pattern.Replace("%e", "dd");
    pattern.Replace("%d", "dd");
    pattern.Replace("%m", "mm");
    pattern.Replace("%Y", "yyyy");
    // Ten characters is the width of dd.mm.yyyy, so a shorter shown date writes its day or month
    // with one digit. Example: en-US 5 March 2024 shows "3/5/2024", and "mm/dd/yyyy" shrinks to
    // "m/d/yyyy". A null date shows "" and shrinks both.
    if (CharCount(DateToString(date)) < 10)
    {
        if (!IsValid(date) || date.GetDay() < 10)
            pattern.Replace("dd", "d");
        if (!IsValid(date) || date.GetMonth() < 10)
            pattern.Replace("mm", "m");
    }
    return pattern;
}

CString GetFixedDateStepPattern()
{
    CString pattern = GetDateFormatPattern();
    pattern.Replace("%d", "dd");
    pattern.Replace("%m", "mm");
    pattern.Replace("%Y", "yyyy");
    return pattern;
}

char DatePartAt(const CString& pattern, int position)
{
    return position >= 0 && position < pattern.GetLength() ? pattern[position] : 0;
}

COleDateTime StepDatePart(const COleDateTime& date, char part, int step)
{
    switch (part)
    {
        case 'd':
            return date + COleDateTimeSpan(static_cast<double>(step));
        case 'm':
        {
            int year = date.GetYear();
            int month = date.GetMonth() + step;
            if (month > 12)
            {
                month = 1;
                ++year;
            }
            else if (month < 1)
            {
                month = 12;
                --year;
            }
            return MakeDate(year, month, date.GetDay());
        }
        case 'y':
            return MakeDate(date.GetYear() + step, date.GetMonth(), date.GetDay());
        default:
            return date;
    }
}

COleDateTime TodayAtMidnight()
{
    return GetDateOnly(COleDateTime::GetCurrentTime());
}

int ValidateDateText(const CString& text, const COleDateTime& today, CString& hint, int& errorStart, int& errorEnd)
{
    COleDateTime date = ParseDateInput(text);
    if (date.GetStatus() == COleDateTime::invalid)
    {
        errorStart = 0;
        // This is the index of the last character, so the range is inclusive; an empty text gives
        // -1.
        errorEnd = CharCount(text) - 1;
        hint = LoadStr(kInvalidDateText);
        return 0;
    }
    // Whole days, after rounding the difference to the nearest second.
    double seconds = (date - today).GetTotalDays() * 86400.0;
    // A difference stored as 4.9999999 days becomes 432000 seconds here and so counts as 5 days,
    // not 4.
    seconds = std::trunc(seconds + (seconds < 0 ? -0.5 : 0.5));
    // The division truncates toward zero, so -1.5 days gives -1.
    int days = static_cast<int>(std::trunc(seconds / 86400.0));
    CString distance;
    if (days > 0)
        distance = " [+" + IntStr(days, 0) + "] ";
    else if (days < 0)
        distance = " [" + IntStr(days, 0) + "] ";
    CString shown = DateToString(date);
    // When the typed text already equals the shown date, the date is not repeated in the hint.
    if (shown == text)
        hint = WeekdayShortName(date) + " " + distance;
    else
        hint = WeekdayShortName(date) + ", " + shown + distance;
    return 1;
}
