/*
 * Checks the calendar-week functions against the calendar itself. Under German and British
 * locales, WeekOfYear and YearOfWeek must give the ISO 8601 week and week-year, which IsoWeek
 * computes independently for every day over twelve years. Under the US locale, weeks start on
 * Sunday and week 1 is the week that contains 1 January. DateOfWeekday maps an ISO week and a day
 * offset from Monday back to a date. Each test sets its locale through DateTestLocale, since the
 * results depend on it.
 */
#include <gtest/gtest.h>

#include "foundation/dates/CalendarWeek.h"
#include "foundation/dates/DateTestLocale.h"

namespace
{
// ISO 8601 week and week-year, worked out from the day of the year on its own.
void IsoWeek(const COleDateTime& date, int& week, int& weekYear)
{
    // GetDayOfWeek counts Sunday as 1 through Saturday as 7; for Sunday, (1+5)%7+1 = 7, and for
    // Monday, (2+5)%7+1 = 1.
    int isoWeekday = (date.GetDayOfWeek() + 5) % 7 + 1;  // Monday 1 .. Sunday 7
    int year = date.GetYear();
    // Friday 1 January 2021 has day 1 and weekday 5, giving (1-5+10)/7 = 0, so it falls into the
    // last week of 2020.
    week = (date.GetDayOfYear() - isoWeekday + 10) / 7;
    weekYear = year;
    auto weeksIn = [](int y)
    {
        // p(v) is the weekday of 31 December of year v, with 0 for Sunday. A year has 53 ISO weeks
        // when it ends on a Thursday or when the year before ends on a Wednesday. For 2020, p =
        // 2510 % 7 = 4, so 2020 has 53 weeks.
        auto p = [](int v) { return (v + v / 4 - v / 100 + v / 400) % 7; };
        return p(y) == 4 || p(y - 1) == 3 ? 53 : 52;
    };
    if (week < 1)
    {
        // Week 0 means the day lies before the first Monday-based week, so it belongs to the last
        // week of the previous year.
        weekYear = year - 1;
        week = weeksIn(weekYear);
    }
    else if (week > weeksIn(year))
    {
        // 31 December 2024 is a Tuesday on day 366, and (366-2+10)/7 = 53. Since 2024 has only 52
        // weeks, the day is week 1 of 2025.
        weekYear = year + 1;
        week = 1;
    }
}
}  // namespace

TEST(CalendarWeekTest, GermanWeeksAreIsoWeeks)
{
    for (const char* lang : {"de_DE.UTF-8", "en_GB.UTF-8"})
    {
        DateTestLocale locale(lang);
        // Walks 366*12 days from 20 December 2015, one day at a time, across several turns of the
        // year, 53-week years among them.
        COleDateTime day(2015, 12, 20, 10, 0, 0);
        for (int i = 0; i < 366 * 12; ++i, day += COleDateTimeSpan(1.0))
        {
            int week = 0, weekYear = 0;
            IsoWeek(day, week, weekYear);
            // ASSERT stops at the first wrong day, so a single error does not flood the output.
            ASSERT_EQ(WeekOfYear(day), week)
                << lang << " " << day.GetYear() << "-" << day.GetMonth() << "-" << day.GetDay();
            ASSERT_EQ(YearOfWeek(day), weekYear)
                << lang << " " << day.GetYear() << "-" << day.GetMonth() << "-" << day.GetDay();
        }
    }
}

TEST(CalendarWeekTest, WeeksAroundTheTurnOfTheYear)
{
    DateTestLocale locale("de_DE.UTF-8");
    // 1 January 2023, a Sunday, is still in week 52 of 2022, and 31 December 2024 is already in
    // week 1 of 2025.
    struct Case
    {
        int year, month, day, week, weekYear;
    } cases[] = {
        {2020, 12, 31, 53, 2020}, {2021, 1, 1, 53, 2020},  {2021, 1, 3, 53, 2020}, {2021, 1, 4, 1, 2021},
        {2024, 12, 31, 1, 2025},  {2019, 12, 30, 1, 2020}, {2023, 1, 1, 52, 2022},
    };
    for (const Case& c : cases)
    {
        COleDateTime date(c.year, c.month, c.day, 0, 0, 0);
        EXPECT_EQ(WeekOfYear(date), c.week) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(YearOfWeek(date), c.weekYear) << c.year << "-" << c.month << "-" << c.day;
    }
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    // An invalid date yields week 0 and week-year -1 instead of throwing.
    EXPECT_EQ(WeekOfYear(invalid), 0);
    EXPECT_EQ(YearOfWeek(invalid), -1);
}

TEST(CalendarWeekTest, UsWeeksStartOnSundayWithTheWeekOfNewYear)
{
    DateTestLocale locale("en_US.UTF-8");
    // 1 January 2022 is a Saturday, so week 1 is that single day and Sunday 2 January starts week
    // 2. 26 to 31 December 2021 share a week with 1 January 2022, so they are week 1 and
    // YearOfWeek gives 2022.
    struct Case
    {
        int year, month, day, week;
    } cases[] = {
        {2022, 1, 1, 1},    {2022, 1, 2, 2},    {2022, 1, 8, 2},   {2022, 1, 9, 3},
        {2022, 12, 24, 52}, {2022, 12, 31, 53}, {2021, 12, 26, 1}, {2021, 12, 31, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeekOfYear(COleDateTime(c.year, c.month, c.day, 12, 0, 0)), c.week)
            << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(YearOfWeek(COleDateTime(2021, 12, 31, 0, 0, 0)), 2022);
}

TEST(CalendarWeekTest, DateOfWeekdayCountsFromMonday)
{
    DateTestLocale locale("de_DE.UTF-8");
    // Week 1 of 2025 starts on Monday 30 December 2024. Week 10 starts 63 days later, on 3 March,
    // and offset 2 gives 5 March. Offset 4 in week 53 of 2020 is Friday 1 January 2021.
    struct Case
    {
        int year, week, offset;
        int y, m, d;
    } cases[] = {
        {2021, 1, 0, 2021, 1, 4},  {2020, 1, 0, 2019, 12, 30}, {2024, 1, 6, 2024, 1, 7},
        {2020, 53, 4, 2021, 1, 1}, {2025, 10, 2, 2025, 3, 5},
    };
    for (const Case& c : cases)
    {
        COleDateTime date = DateOfWeekday(c.year, c.week, c.offset);
        ASSERT_EQ(date.GetStatus(), COleDateTime::valid);
        EXPECT_EQ(date.GetYear(), c.y) << c.year << "/" << c.week;
        EXPECT_EQ(date.GetMonth(), c.m) << c.year << "/" << c.week;
        EXPECT_EQ(date.GetDay(), c.d) << c.year << "/" << c.week;
    }
    // DaysSinceMonday takes the weekday numbered from Sunday as 1: Sunday gives 6, Monday 0 and
    // Saturday 5. Index 0 is never read.
    const int sinceMonday[8] = {0, 6, 0, 1, 2, 3, 4, 5};
    for (int weekday = 1; weekday <= 7; ++weekday)
        EXPECT_EQ(DaysSinceMonday(weekday), sinceMonday[weekday]) << weekday;
}
