/*
 * Checks CDateRange, a span between two dates, for its day and month counts, overlaps and
 * intersections of two spans, the span that follows another, and its text in three locales. Ranges
 * are mostly built through the local helper R from calendar days at midnight. Each table lists the
 * expected counts for one range or one pair.
 */
#include <gtest/gtest.h>

#include "foundation/dates/DateParse.h"
#include "foundation/dates/DateRange.h"
#include "foundation/dates/DateTestLocale.h"

namespace
{
// Builds a range from two midnight dates, each given as a year, month and day.
CDateRange R(int y1, int m1, int d1, int y2, int m2, int d2)
{
    return CDateRange(MakeDate(y1, m1, d1), MakeDate(y2, m2, d2));
}
}  // namespace

TEST(DateRangeTest, DaysAndMonths)
{
    struct Case
    {
        CDateRange range;
        int days, months;
    } cases[] = {
        {R(2022, 3, 5, 2022, 3, 5), 1, 1},
        {R(2022, 3, 5, 2022, 3, 4), 0, 0},
        {R(2022, 3, 5, 2022, 3, 1), -3, 0},
        {R(2022, 1, 31, 2022, 2, 1), 2, 2},
        {R(2022, 3, 15, 2022, 3, 20), 6, 1},
        {R(2015, 1, 1, 2016, 1, 1), 366, 13},
        {CDateRange(), 0, 0},
        {CDateRange(MakeDate(2022, 1, 1), MakeDate(2022, 2, 30)), 0, 0},
        {CDateRange(COleDateTime(2022, 3, 5, 18, 0, 0), COleDateTime(2022, 3, 6, 6, 0, 0)), 1, 1},
    };
    // Both ends count, so a single day is 1 day in 1 month. An end one day before the start gives
    // 0, and further back gives a negative day count (5 to 1 March is -3) but still 0 months. 31
    // January to 1 February is 2 days touching 2 months. A span running from 18:00 to 06:00 the
    // next day counts as one day.
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.range.GetDays(), c.days) << c.range.GetFrom().m_dt << " " << c.range.GetTo().m_dt;
        EXPECT_EQ(c.range.GetMonths(), c.months) << c.range.GetFrom().m_dt << " " << c.range.GetTo().m_dt;
    }
}

TEST(DateRangeTest, Overlaps)
{
    CDateRange year = R(2022, 1, 1, 2022, 12, 31);
    struct Case
    {
        CDateRange a, b;
        int days, months;
    } cases[] = {
        {R(2022, 1, 1, 2022, 1, 31), R(2022, 1, 31, 2022, 2, 28), 1, 1},
        {R(2022, 1, 1, 2022, 1, 30), R(2022, 1, 31, 2022, 2, 28), 0, 0},
        {year, R(2022, 4, 10, 2023, 3, 31), 266, 9},
        {R(2015, 1, 1, 2016, 1, 1), R(2015, 1, 1, 2015, 3, 1), 60, 3},
        {year, CDateRange(), 0, 0},
    };
    // CommonDays must agree in both directions. The year 2022 and 10 April 2022 to 31 March 2023
    // share 10 April to 31 December, which is 21 days of April plus 245 of May to December, or 266
    // days in 9 months.
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.a.CommonDays(c.b), c.days);
        EXPECT_EQ(c.b.CommonDays(c.a), c.days);
        EXPECT_EQ(c.a.CommonMonths(c.b), c.months);
    }
    // Disjoint ranges intersect to a range with both ends invalid; overlapping ones give the later
    // start and the earlier end.
    CDateRange none = R(2022, 1, 1, 2022, 1, 30).Intersect(R(2022, 2, 1, 2022, 2, 5));
    EXPECT_EQ(none.GetFrom().GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(none.GetTo().GetStatus(), COleDateTime::invalid);
    CDateRange common = year.Intersect(R(2021, 12, 1, 2022, 1, 10));
    EXPECT_EQ(common.GetFrom().m_dt, MakeDate(2022, 1, 1).m_dt);
    EXPECT_EQ(common.GetTo().m_dt, MakeDate(2022, 1, 10).m_dt);
}

TEST(DateRangeTest, FollowingAndText)
{
    CDateRange quarter = R(2022, 1, 1, 2022, 3, 31);
    // Following starts the day after this range ends and runs to the given date.
    CDateRange next = quarter.Following(MakeDate(2022, 6, 30));
    EXPECT_EQ(next.GetFrom().m_dt, MakeDate(2022, 4, 1).m_dt);
    EXPECT_EQ(next.GetTo().m_dt, MakeDate(2022, 6, 30).m_dt);

    struct Case
    {
        const char* lang;
        const char* text;
    } cases[] = {
        {"de_DE.UTF-8", "01.01.2022-31.03.2022"},
        {"en_GB.UTF-8", "01/01/2022-31/03/2022"},
        {"en_US.UTF-8", "1/1/2022-3/31/2022"},
    };
    for (const Case& c : cases)
    {
        DateTestLocale locale(c.lang);
        EXPECT_EQ(quarter.ToString(), c.text);
        CTest_Datumsreihe test;
        EXPECT_TRUE(test.Test_Datumsreihe()) << c.lang << ": " << test.GetErrorText().str();
    }
    DateTestLocale locale("de_DE.UTF-8");
    // An invalid end prints as question marks in the German pattern.
    EXPECT_EQ(CDateRange().ToString(), CString("??.??.????") + "-" + "??.??.????");

    CDateRange copy(quarter);
    CDateRange assigned;
    // Assign returns 1 here and takes over the ends, so 1 January to 31 March keeps its 31+28+31 =
    // 90 days.
    EXPECT_EQ(assigned.Assign(copy), 1);
    EXPECT_EQ(assigned.GetDays(), 90);
}
