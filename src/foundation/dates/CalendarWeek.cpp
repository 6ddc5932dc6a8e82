/*
 * Computes week numbers from the user's date locale. Each date is placed by its days since 1
 * January plus the offset of 1 January into its week. The locale's first-week rule then chooses
 * between the four-day, full-week and 1-January formulas, and a result of 0 or 53 is settled
 * against the neighbouring year. YearOfWeek and DateOfWeekday build on WeekOfYear.
 */
#include "foundation/dates/CalendarWeek.h"

#include "foundation/dates/DateArithmetic.h"
#include "foundation/dates/DateLocale.h"
#include "foundation/dates/DateParse.h"

namespace
{
// Monday in the Sunday 1 .. Saturday 7 count of GetDayOfWeek.
constexpr int kMonday = 2;

int WeekdayFromSunday(const COleDateTime& date)
{
    return date.GetDayOfWeek() - 1;
}

// Days from the first day of the week to the date: 0 when the date is that first day.
int DaysIntoWeek(const COleDateTime& date, int firstDayFromSunday)
{
    return (WeekdayFromSunday(date) - firstDayFromSunday + 7) % 7;
}

// Days from the first day of the week to 1 January of the year.
int OffsetOfYear(int year, int firstDayFromSunday)
{
    COleDateTime jan1 = MakeDate(year, 1, 1);
    if (!IsValidDate(jan1))
        return 4;
    return DaysIntoWeek(jan1, firstDayFromSunday);
}

// Whole days from 1 January of the year to the date.
int DaysSinceNewYear(const COleDateTime& date, int year)
{
    double days = (date - MakeDate(year, 1, 1)).GetTotalDays();
    // The value is pushed half a second away from zero before truncating, so a difference such as
    // 9.999999 days still counts as 10.
    days += days >= 0 ? kHalfSecondInDays : -kHalfSecondInDays;
    return static_cast<int>(days);
}

int FirstFourDayWeek(const COleDateTime& date, int year, int firstDay)
{
    // With Monday first, take 4 January 2021: 1 January is a Friday with offset 4, so (3 + 4) / 7
    // = 1 and no week is added, giving week 1.
    return (DaysSinceNewYear(date, year) + OffsetOfYear(year, firstDay)) / 7 +
           (OffsetOfYear(year, firstDay) <= 3 ? 1 : 0);
}

int FirstFullWeek(const COleDateTime& date, int year, int firstDay)
{
    return (DaysSinceNewYear(date, year) + OffsetOfYear(year, firstDay)) / 7 +
           (OffsetOfYear(year, firstDay) == 0 ? 1 : 0);
}
}  // namespace

int WeekOfYear(const COleDateTime& date)
{
    if (!IsValidDate(date))
        return 0;
    const DateLocaleInfo& locale = UserDateLocale();
    // The distance is measured from the locale's own first day of the week.
    int firstDay = (locale.firstDayOfWeek + 1) % 7;
    int year = date.GetYear();
    switch (locale.firstWeekOfYear)
    {
        case 2:
        {
            int week = FirstFourDayWeek(date, year, firstDay);
            if (week == 0)
                return FirstFourDayWeek(date, year - 1, firstDay);
            if (week == 53)
                return OffsetOfYear(year + 1, firstDay) <= 3 ? 1 : 53;
            return week;
        }
        case 1:
        {
            int week = FirstFullWeek(date, year, firstDay);
            return week == 0 ? FirstFullWeek(date, year - 1, firstDay) : week;
        }
        case 0:
        {
            COleDateTime weekStart = GetDateOnly(date) - COleDateTimeSpan(DaysIntoWeek(date, firstDay));
            COleDateTime weekEnd = weekStart + COleDateTimeSpan(6.0);
            COleDateTime nextYear = MakeDate(year + 1, 1, 1);
            // The week that reaches 1 January of the next year is that year's week 1; with Monday
            // first, the week of 30 December 2024 ends on 5 January 2025, so the result is 1.
            if (weekEnd > nextYear || DateTimesEqual(weekEnd, nextYear))
                return 1;
            return (DaysSinceNewYear(date, year) + OffsetOfYear(year, firstDay)) / 7 + 1;
        }
        default:
            return 0;
    }
}

int YearOfWeek(const COleDateTime& date)
{
    if (!IsValidDate(date))
        return -1;
    int year = date.GetYear();
    int month = date.GetMonth();
    // December days in week 1 belong to the next year, and January days in week 52 or 53 to the
    // previous one.
    if (month == 12 && WeekOfYear(date) == 1)
        return year + 1;
    if (month == 1 && WeekOfYear(date) >= 52)
        return year - 1;
    return year;
}

COleDateTime DateOfWeekday(int year, int week, int dayOffset)
{
    COleDateTime jan1 = MakeDate(year, 1, 1);
    if (!IsValidDate(jan1))
        return jan1;
    // With Monday first and the four-day rule, take 2020: 1 January is a Wednesday, 2 days past
    // Monday, and already in week 1. So week 1 day 0 lies 7 - 2 - 7 = -2 days away, on 30 December
    // 2019.
    int days = dayOffset + 7 * week - DaysSinceMonday(jan1.GetDayOfWeek()) - (WeekOfYear(jan1) < 2 ? 7 : 0);
    COleDateTime result = jan1 + COleDateTimeSpan(static_cast<double>(days));
    result.SetStatus(COleDateTime::valid);
    return result;
}

int DaysSinceMonday(int weekday)
{
    return (kMonday + weekday + 3) % 7;
}
