/*
 * Implements the date helpers on COleDateTime values, together with a self-test of the ordering
 * functions. Every equality test goes through WithinHalfSecond, and day comparisons first cut both
 * sides to midnight with GetDateOnly. Validity decides many results: IsOlder and its relatives
 * rank a value that is not valid below any valid one, while TruncateToDay and ValidOrDefaultDate
 * turn an invalid value into the fixed DefaultDate. AddMonths and ShiftMonths share MoveMonths,
 * and the month boundary helpers build their results with MakeDate.
 */
#include "foundation/dates/DateArithmetic.h"

#include <cmath>
#include <ctime>

#include "foundation/dates/DateLocale.h"
#include "foundation/dates/DateParse.h"

REGISTER_SELFTEST(CTest_DateIsOlder, Test_DateIsOlder)

namespace
{
// The value that TruncateToDay and ValidOrDefaultDate give an invalid date.
COleDateTime DefaultDate()
{
    return COleDateTime(1999, 1, 1, 0, 0, 0);
}

double DaysBetween(const COleDateTime& from, const COleDateTime& to)
{
    return (to - from).GetTotalDays();
}

bool WithinHalfSecond(const COleDateTime& a, const COleDateTime& b)
{
    // The one tolerance behind every equality test in this file.
    return std::fabs(DaysBetween(a, b)) < kHalfSecondInDays;
}

// Month arithmetic on a count of months since year 0, so going back from January borrows a year.
BOOL MoveMonths(COleDateTime& date, int months)
{
    OleDateParts p;
    if (!date.GetParts(p))
    {
        date.SetStatus(COleDateTime::invalid);
        return FALSE;
    }
    // Counting months from year 0 turns the move into one division: January 2024 minus one month
    // is 24287, which is year 2023, month 12.
    long long total = static_cast<long long>(p.year) * 12 + (p.month - 1) + months;
    // Rounds toward minus infinity, so a negative total lands in year -1 and is rejected below.
    long long year = total >= 0 ? total / 12 : -((-total + 11) / 12);
    int month = static_cast<int>(total - year * 12) + 1;
    if (year < 0 || year > 9999)
    {
        date.SetStatus(COleDateTime::invalid);
        return FALSE;
    }
    // The day is kept as it is, so 31 January plus one month asks for 31 February and fails.
    return date.SetDate(static_cast<int>(year), month, p.day) == 0;
}
}  // namespace

void TruncateToDay(COleDateTime& date)
{
    switch (date.GetStatus())
    {
        case COleDateTime::valid:
        {
            OleDateParts p;
            if (date.GetParts(p))
                date.SetDate(p.year, p.month, p.day);
            else
                date.SetStatus(COleDateTime::invalid);
            break;
        }
        case COleDateTime::invalid:
            date = DefaultDate();
            break;
        case COleDateTime::null:
            date.SetStatus(COleDateTime::invalid);
            break;
    }
}

COleDateTime GetDateOnly(const COleDateTime& date)
{
    COleDateTime copy = date;
    TruncateToDay(copy);
    return copy;
}

void ValidOrDefaultDate(COleDateTime& date)
{
    if (date.GetStatus() == COleDateTime::invalid)
        date = DefaultDate();
}

double CombineDateAndTime(const COleDateTime& date, const CString& timeText)
{
    COleDateTime day = GetDateOnly(date);
    COleDateTime time = ParseDateLocale(timeText, kTimeValueOnly, kLocaleUserDefault);
    COleDateTime now = COleDateTime::GetCurrentTime();
    // A text that does not read as a time falls back to the current time of day.
    if (!IsValidDate(time))
        time = now;
    if (!IsValidDate(day) || !IsValidDate(time))
        return now.m_dt;
    // For example, 5 March 2024 with the text 08:30 gives 5 March 2024 08:30:00 as a date number.
    return COleDateTime(day.GetYear(), day.GetMonth(), day.GetDay(), time.GetHour(), time.GetMinute(), time.GetSecond())
        .m_dt;
}

int CompareDays(const COleDateTime& a, const COleDateTime& b)
{
    COleDateTime dayA = GetDateOnly(a);
    COleDateTime dayB = GetDateOnly(b);
    // Both sides are already at midnight, so the half-second window only absorbs rounding; an
    // invalid side never compares equal.
    if (IsValidDate(dayA) && IsValidDate(dayB) && WithinHalfSecond(dayA, dayB))
        return 0;
    return dayA > dayB ? 1 : -1;
}

BOOL IsDayInRange(const COleDateTime& date, const COleDateTime& from, const COleDateTime& to)
{
    COleDateTime day = GetDateOnly(date);
    // A missing end is replaced by the day itself, so that side of the test always holds.
    COleDateTime first = IsValidDate(from) ? GetDateOnly(from) : day;
    COleDateTime last = IsValidDate(to) ? GetDateOnly(to) : day;
    bool afterFirst = first < day || WithinHalfSecond(first, day);
    bool beforeLast = day < last || WithinHalfSecond(day, last);
    return afterFirst && beforeLast;
}

BOOL IsStrictlyBetween(const COleDateTime& date, const COleDateTime& from, const COleDateTime& to)
{
    if (!IsValidDate(date) || !IsValidDate(from) || !IsValidDate(to))
        return FALSE;
    // Compares full instants rather than days, and excludes both ends.
    return date > from && date < to;
}

BOOL IsOlder(const COleDateTime& a, const COleDateTime& b)
{
    // The order of the checks matters: an invalid b makes the result FALSE even when a is invalid
    // too.
    if (!IsValidDate(b))
        return FALSE;
    if (!IsValidDate(a))
        return TRUE;
    return a < b;
}

BOOL IsNewer(const COleDateTime& a, const COleDateTime& b)
{
    return IsOlder(b, a);
}

BOOL IsNewerOrEqual(const COleDateTime& a, const COleDateTime& b)
{
    // a is newer or equal when b equals it or is older; an invalid a is never newer or equal.
    return DateTimesEqual(b, a) || IsOlder(b, a);
}

BOOL IsOlderOrEqual(const COleDateTime& a, const COleDateTime& b)
{
    if (!IsValidDate(b))
        return FALSE;
    if (!IsValidDate(a))
        return TRUE;
    return DateTimesEqual(a, b) || a < b;
}

BOOL DateTimesEqual(const COleDateTime& a, const COleDateTime& b)
{
    return IsValidDate(a) && IsValidDate(b) && WithinHalfSecond(a, b);
}

BOOL IsSameDay(const COleDateTime& a, const COleDateTime& b)
{
    if (a.GetStatus() != b.GetStatus())
        return FALSE;
    // Two invalid values count as the same day.
    if (a.GetStatus() == COleDateTime::invalid)
        return TRUE;
    return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay();
}

BOOL KeepLater(const COleDateTime& candidate, COleDateTime& target)
{
    // An invalid target is always replaced, so a running latest date can start from an invalid
    // value.
    if (!IsValidDate(target) || target < candidate)
    {
        target = candidate;
        return TRUE;
    }
    return FALSE;
}

BOOL KeepEarlier(const COleDateTime& candidate, COleDateTime& target)
{
    if (!IsValidDate(target) || target > candidate)
    {
        target = candidate;
        return TRUE;
    }
    return FALSE;
}

BOOL MatchesYearMonth(int year, int month, const COleDateTime& date)
{
    // Year 0 matches every date, whatever the month.
    if (year == 0)
        return TRUE;
    if (year != date.GetYear())
        return FALSE;
    return month == date.GetMonth();
}

COleDateTime NextDay(const COleDateTime& date)
{
    COleDateTime result = date;
    // The status is forced to valid first, so the step is taken on the stored number whatever the
    // input's status.
    result.SetStatus(COleDateTime::valid);
    return result + COleDateTimeSpan(1.0);
}

COleDateTime PreviousDay(const COleDateTime& date)
{
    COleDateTime result = date;
    result.SetStatus(COleDateTime::valid);
    return result - COleDateTimeSpan(1.0);
}

COleDateTime AddDays(const COleDateTime& date, int days)
{
    return date + COleDateTimeSpan(static_cast<double>(days));
}

void AddDaysInPlace(double& dateNumber, int days)
{
    // Goes through a COleDateTime so the library's date arithmetic handles the raw number.
    COleDateTime date(dateNumber);
    date += COleDateTimeSpan(static_cast<double>(days));
    dateNumber = date.m_dt;
}

BOOL AddMonths(COleDateTime& date, int months)
{
    return MoveMonths(date, months);
}

BOOL ShiftMonths(COleDateTime& date, int months)
{
    return MoveMonths(date, months);
}

BOOL AddYears(COleDateTime& date, int years)
{
    OleDateParts p;
    if (!date.GetParts(p))
    {
        date.SetStatus(COleDateTime::invalid);
        return FALSE;
    }
    // For example, 29 February 2024 plus one year asks for 29 February 2025, which SetDate
    // rejects.
    return date.SetDate(p.year + years, p.month, p.day) == 0;
}

int MonthsBetween(const COleDateTime& a, const COleDateTime& b)
{
    int months = (b.GetYear() - a.GetYear()) * 12 + b.GetMonth() - a.GetMonth();
    // Only b's validity is checked. For example, 10 January to 20 March gives 2, plus 1 for the
    // half-month rule, making 3; a day 15 on either side never adds one.
    if (IsValidDate(b) && b.GetDay() >= 16 && a.GetDay() <= 14)
        ++months;
    return months;
}

COleDateTime FirstOfNextMonth(const COleDateTime& date)
{
    COleDateTime result;
    if (!IsValidDate(date))
        return MakeInvalidDate(result);
    int month = date.GetMonth();
    // December wraps to 1 January of the next year.
    return MakeDate(date.GetYear() + (month == 12 ? 1 : 0), month == 12 ? 1 : month + 1, 1);
}

COleDateTime FirstOfPreviousMonth(const COleDateTime& date)
{
    COleDateTime result;
    if (!IsValidDate(date))
        return MakeInvalidDate(result);
    int month = date.GetMonth();
    return MakeDate(date.GetYear() - (month == 1 ? 1 : 0), month == 1 ? 12 : month - 1, 1);
}

COleDateTime LastOfMonth(const COleDateTime& date)
{
    COleDateTime first = FirstOfNextMonth(date);
    first.SetStatus(COleDateTime::valid);
    // For example, February 2024 steps back from 1 March to 29 February.
    return first - COleDateTimeSpan(1.0);
}

int DaysInMonth(int year, int month)
{
    // December is answered directly because month + 1 would be 13.
    if (month == 12)
        return 31;
    COleDateTime first = MakeDate(year, month, 1);
    COleDateTime next = MakeDate(year, month + 1, 1);
    if (!IsValidDate(first) || !IsValidDate(next))
        return 0;
    // Rounded because the span between two midnights comes back as a double; February 2023 gives
    // 28.
    return static_cast<int>(std::lround(DaysBetween(first, next)));
}

COleDateTime LocalToUtc(const COleDateTime& date)
{
    OleDateParts p;
    if (!date.GetParts(p))
        return date;
    // tzset reloads the time zone rules so that mktime uses the current settings.
    tzset();
    std::tm local{};
    local.tm_year = p.year - 1900;
    local.tm_mon = p.month - 1;
    local.tm_mday = p.day;
    local.tm_hour = p.hour;
    local.tm_min = p.minute;
    local.tm_sec = p.second;
    // A value of -1 lets mktime decide whether daylight saving applies.
    local.tm_isdst = -1;
    // mktime fills in the offset from UTC that the time zone rules give for this very date.
    if (std::mktime(&local) == static_cast<std::time_t>(-1) && local.tm_gmtoff == 0)
        return date;
    // tm_gmtoff is the offset east of UTC in seconds: 12:00 local time at 7200 seconds becomes
    // 10:00 UTC.
    COleDateTime result = date - COleDateTimeSpan(static_cast<double>(local.tm_gmtoff) / 86400.0);
    return result;
}

BOOL CTest_DateIsOlder::Test_DateIsOlder()
{
    // Checks three orderings and one equality; each failure sets a German message and stops the
    // test.
    COleDateTime zero;
    COleDateTime y2015(2015, 1, 1, 0, 0, 0);
    COleDateTime y2016(2016, 1, 1, 0, 0, 0);
    if (!IsOlder(y2015, y2016))
    {
        SetErrorText("IsOlder(01.01.2015, 01.01.2016) ist nicht wahr.");
        return FALSE;
    }
    if (!IsOlder(zero, y2016))
    {
        SetErrorText("IsOlder(Nulldatum, 01.01.2016) ist nicht wahr.");
        return FALSE;
    }
    if (IsOlder(y2015, zero))
    {
        SetErrorText("IsOlder(01.01.2015, Nulldatum) ist wahr.");
        return FALSE;
    }
    if (!DateTimesEqual(zero, zero))
    {
        SetErrorText("DateTimesEqual(Nulldatum, Nulldatum) ist nicht wahr.");
        return FALSE;
    }
    return TRUE;
}
