/*
 * Tests day-based arithmetic on COleDateTime values, with attention to the three statuses valid,
 * invalid and null, which the functions treat differently. Some turn an invalid value into the
 * default date 1 January 1999, some pass null through, and some return invalid. D, Invalid and
 * Null build the three kinds of value. ExpectDate compares day numbers within a tolerance, because
 * m_dt is a floating-point count of days. Each test covers one group: comparisons, moves by days,
 * months and years, month boundaries, local-to-UTC conversion, and combining a date with a time
 * text.
 */
#include <gtest/gtest.h>

#include "foundation/dates/DateArithmetic.h"
#include "foundation/dates/DateParse.h"
#include "foundation/dates/DateTestLocale.h"

namespace
{
COleDateTime D(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return COleDateTime(year, month, day, hour, minute, second);
}

COleDateTime Invalid()
{
    COleDateTime date;
    return MakeInvalidDate(date);
}

COleDateTime Null()
{
    COleDateTime date;
    date.SetStatus(COleDateTime::null);
    return date;
}

void ExpectDate(const COleDateTime& value, const COleDateTime& expected, const char* context)
{
    // An ASSERT inside a void helper returns only from the helper, so the calling test goes on
    // with its next check.
    ASSERT_EQ(value.GetStatus(), COleDateTime::valid) << context;
    // m_dt counts days from 30 December 1899 and holds the time as a fraction; 1e-9 days is about
    // 86 microseconds, far below one second.
    EXPECT_NEAR(value.m_dt, expected.m_dt, 1e-9) << context;
}
}  // namespace

TEST(DateArithmeticTest, CuttingToTheDay)
{
    ExpectDate(GetDateOnly(D(2024, 3, 5, 14, 7, 9)), D(2024, 3, 5), "valid");
    // 29 December 1899 at 06:00 is m_dt -1.25. Cutting it to the day must give -1.0, where
    // rounding down would give -2.
    ExpectDate(GetDateOnly(D(1899, 12, 29, 6, 0, 0)), D(1899, 12, 29), "before the zero date");
    ExpectDate(GetDateOnly(Invalid()), D(1999, 1, 1), "invalid becomes the default date");
    // A null value is not replaced here: GetDateOnly returns invalid for it, while
    // ValidOrDefaultDate below leaves null untouched.
    EXPECT_EQ(GetDateOnly(Null()).GetStatus(), COleDateTime::invalid);

    COleDateTime date = Invalid();
    ValidOrDefaultDate(date);
    ExpectDate(date, D(1999, 1, 1), "ValidOrDefaultDate");
    date = Null();
    ValidOrDefaultDate(date);
    EXPECT_EQ(date.GetStatus(), COleDateTime::null);
}

TEST(DateArithmeticTest, ComparingDays)
{
    // CompareDays looks only at the day and returns -1, 0 or 1. An invalid value counts as the
    // default day 1 January 1999, and two nulls compare as -1.
    struct Case
    {
        COleDateTime a, b;
        int expected;
    } cases[] = {
        {D(2024, 3, 5, 8), D(2024, 3, 5, 20), 0},
        {D(2024, 3, 6), D(2024, 3, 5, 23, 59, 59), 1},
        {D(2024, 3, 4, 23), D(2024, 3, 5), -1},
        {Invalid(), D(1999, 1, 1, 12), 0},
        {Null(), Null(), -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareDays(c.a, c.b), c.expected) << c.a.m_dt << " " << c.b.m_dt;

    // Invalid or null bounds leave that side open. Bounds are compared by day only, so noon on 5
    // March lies within 5 March 18:00 to 5 March 01:00, even though those two instants are in
    // reverse order.
    EXPECT_TRUE(IsDayInRange(D(2024, 3, 5, 12), Invalid(), Null()));
    EXPECT_TRUE(IsDayInRange(D(2024, 3, 5, 12), D(2024, 3, 5, 18), D(2024, 3, 5, 1)));
    EXPECT_FALSE(IsDayInRange(D(2024, 3, 5), D(2024, 3, 6), Invalid()));
    EXPECT_FALSE(IsDayInRange(D(2024, 3, 7), Invalid(), D(2024, 3, 6)));

    // Unlike IsDayInRange, IsStrictlyBetween excludes its bounds, and an invalid bound makes the
    // result false instead of leaving that side open.
    EXPECT_TRUE(IsStrictlyBetween(D(2024, 3, 5), D(2024, 3, 4), D(2024, 3, 6)));
    EXPECT_FALSE(IsStrictlyBetween(D(2024, 3, 4), D(2024, 3, 4), D(2024, 3, 6)));
    EXPECT_FALSE(IsStrictlyBetween(D(2024, 3, 5), Invalid(), D(2024, 3, 6)));
}

TEST(DateArithmeticTest, ComparingInstants)
{
    COleDateTime early = D(2015, 1, 1);
    COleDateTime late = D(2016, 1, 1);
    // Each row lists the expected results of the five comparisons. An invalid value orders before
    // a valid one, and two invalid values or two nulls satisfy none of the comparisons, not even
    // equality.
    struct Case
    {
        COleDateTime a, b;
        BOOL older, newer, olderOrEqual, newerOrEqual, equal;
    } cases[] = {
        {early, late, TRUE, FALSE, TRUE, FALSE, FALSE},
        {late, early, FALSE, TRUE, FALSE, TRUE, FALSE},
        {early, early, FALSE, FALSE, TRUE, TRUE, TRUE},
        {Invalid(), late, TRUE, FALSE, TRUE, FALSE, FALSE},
        {late, Invalid(), FALSE, TRUE, FALSE, TRUE, FALSE},
        {Invalid(), Invalid(), FALSE, FALSE, FALSE, FALSE, FALSE},
        {Null(), Null(), FALSE, FALSE, FALSE, FALSE, FALSE},
        // Before 30 December 1899 the day counts are negative; instants still order by time.
        {D(1899, 12, 29, 6), D(1899, 12, 29, 18), TRUE, FALSE, TRUE, FALSE, FALSE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.a.m_dt << "/" << c.a.GetStatus() << " vs " << c.b.m_dt << "/"
                                        << c.b.GetStatus());
        EXPECT_EQ(IsOlder(c.a, c.b), c.older);
        EXPECT_EQ(IsNewer(c.a, c.b), c.newer);
        EXPECT_EQ(IsOlderOrEqual(c.a, c.b), c.olderOrEqual);
        EXPECT_EQ(IsNewerOrEqual(c.a, c.b), c.newerOrEqual);
        EXPECT_EQ(DateTimesEqual(c.a, c.b), c.equal);
    }
    COleDateTime base = D(2024, 3, 5, 12);
    // The equality tolerance lies between 0.4 and 0.6 seconds: 0.4 seconds apart counts as equal,
    // 0.6 seconds apart does not.
    EXPECT_TRUE(DateTimesEqual(base, COleDateTime(base.m_dt + 0.4 / 86400.0)));
    EXPECT_FALSE(DateTimesEqual(base, COleDateTime(base.m_dt + 0.6 / 86400.0)));
}

TEST(DateArithmeticTest, SameDayKeepAndMatch)
{
    EXPECT_TRUE(IsSameDay(D(2024, 3, 5, 1), D(2024, 3, 5, 23)));
    EXPECT_FALSE(IsSameDay(D(2024, 3, 5), D(2024, 3, 6)));
    // Two invalid values, or two nulls, count as the same day, but a null and an invalid value do
    // not.
    EXPECT_TRUE(IsSameDay(Invalid(), Invalid()));
    EXPECT_TRUE(IsSameDay(Null(), Null()));
    EXPECT_FALSE(IsSameDay(Null(), Invalid()));

    // KeepLater replaces the target only with a later value and reports whether it did; the
    // invalid starting target is replaced by the first candidate.
    COleDateTime target = Invalid();
    EXPECT_TRUE(KeepLater(D(2024, 3, 5), target));
    EXPECT_FALSE(KeepLater(D(2024, 3, 4), target));
    EXPECT_TRUE(KeepLater(D(2024, 3, 6), target));
    ExpectDate(target, D(2024, 3, 6), "KeepLater");
    // KeepEarlier works the other way on the same target: 1 March replaces 6 March, and then 2
    // March is refused.
    EXPECT_TRUE(KeepEarlier(D(2024, 3, 1), target));
    EXPECT_FALSE(KeepEarlier(D(2024, 3, 2), target));
    ExpectDate(target, D(2024, 3, 1), "KeepEarlier");

    // Year 0 with an invalid date matches. For a valid date, both the year and the month must
    // match.
    EXPECT_TRUE(MatchesYearMonth(0, 7, Invalid()));
    EXPECT_TRUE(MatchesYearMonth(2024, 3, D(2024, 3, 5)));
    EXPECT_FALSE(MatchesYearMonth(2024, 4, D(2024, 3, 5)));
    EXPECT_FALSE(MatchesYearMonth(2023, 3, D(2024, 3, 5)));
}

TEST(DateArithmeticTest, MovingByDays)
{
    ExpectDate(NextDay(D(1899, 12, 29, 6)), D(1899, 12, 30, 6), "NextDay across the zero date");
    ExpectDate(PreviousDay(D(2024, 3, 1)), D(2024, 2, 29), "PreviousDay");
    // NextDay on an invalid value gives a valid 31 December 1899, while AddDays below leaves a
    // null value null.
    ExpectDate(NextDay(Invalid()), D(1899, 12, 31), "NextDay makes the value valid");
    ExpectDate(AddDays(D(2024, 12, 31, 10), 1), D(2025, 1, 1, 10), "AddDays");
    EXPECT_EQ(AddDays(Null(), 3).GetStatus(), COleDateTime::null);

    double number = D(1899, 12, 29, 6).m_dt;  // -1.25
    // Plain addition would give -0.25. The expected 0.25 is the same instant, 30 December 1899 at
    // 06:00, written with a non-negative day number.
    AddDaysInPlace(number, 1);
    EXPECT_NEAR(number, 0.25, 1e-9);
}

TEST(DateArithmeticTest, MovingByMonthsAndYears)
{
    struct Case
    {
        COleDateTime start;
        int months;
        COleDateTime expected;  // invalid: the day does not exist
    } cases[] = {
        {D(2022, 1, 15, 10), 1, D(2022, 2, 15)}, {D(2022, 11, 15), 3, D(2023, 2, 15)},
        {D(2022, 1, 15), 25, D(2024, 2, 15)},    {D(2022, 1, 15), -1, D(2021, 12, 15)},
        {D(2022, 3, 15), -14, D(2021, 1, 15)},   {D(2022, 1, 31), 1, Invalid()},
    };
    // Both AddMonths and ShiftMonths must give each result: 25 months from January 2022 is
    // February 2024, and -14 months from March 2022 is January 2021. The first case starts at
    // 10:00 and expects midnight, so the time of day is dropped. When the target day does not
    // exist, as with 31 January plus one month, both functions return FALSE and leave the date
    // invalid.
    for (const Case& c : cases)
    {
        for (auto move : {&AddMonths, &ShiftMonths})
        {
            COleDateTime date = c.start;
            BOOL ok = move(date, c.months);
            if (c.expected.GetStatus() == COleDateTime::valid)
            {
                EXPECT_TRUE(ok) << c.months;
                ExpectDate(date, c.expected, "months");
            }
            else
            {
                EXPECT_FALSE(ok) << c.months;
                EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
            }
        }
    }
    // 29 February 2025 does not exist, so AddYears fails. Four years later, 29 February 2028
    // exists, and the 12:00 time is dropped.
    COleDateTime leap = D(2024, 2, 29);
    EXPECT_FALSE(AddYears(leap, 1));
    leap = D(2024, 2, 29, 12);
    EXPECT_TRUE(AddYears(leap, 4));
    ExpectDate(leap, D(2028, 2, 29), "AddYears");
}

TEST(DateArithmeticTest, MonthsBetween)
{
    struct Case
    {
        COleDateTime a, b;
        int expected;
    } cases[] = {
        {D(2022, 1, 10), D(2022, 3, 20), 3}, {D(2022, 1, 15), D(2022, 3, 20), 2},  {D(2022, 3, 1), D(2022, 3, 31), 1},
        {D(2022, 3, 1), D(2022, 3, 10), 0},  {D(2022, 11, 15), D(2023, 2, 15), 3}, {D(2022, 11, 10), D(2023, 2, 16), 4},
        {D(2021, 12, 1), D(2023, 1, 1), 13},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonthsBetween(c.a, c.b), c.expected) << c.a.GetMonth() << "/" << c.b.GetMonth();
}

TEST(DateArithmeticTest, MonthBoundaries)
{
    // The month boundaries cross the year and drop the time; invalid and null input both yield
    // invalid.
    ExpectDate(FirstOfNextMonth(D(2022, 12, 15, 9)), D(2023, 1, 1), "FirstOfNextMonth");
    ExpectDate(FirstOfPreviousMonth(D(2023, 1, 15)), D(2022, 12, 1), "FirstOfPreviousMonth");
    ExpectDate(LastOfMonth(D(2024, 2, 10)), D(2024, 2, 29), "LastOfMonth");
    ExpectDate(LastOfMonth(D(2023, 12, 10)), D(2023, 12, 31), "LastOfMonth December");
    EXPECT_EQ(FirstOfNextMonth(Invalid()).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(FirstOfPreviousMonth(Null()).GetStatus(), COleDateTime::invalid);

    struct Case
    {
        int year, month, days;
    } months[] = {{2024, 2, 29}, {2023, 2, 28},  {1900, 2, 28}, {2000, 2, 29},
                  {2023, 4, 30}, {2023, 12, 31}, {2023, 13, 0}};
    // 1900 is not a leap year and 2000 is, following the Gregorian rule; month 13 gives 0.
    for (const Case& c : months)
        EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

TEST(DateArithmeticTest, LocalToUtcUsesTheOffsetOfTheDateItself)
{
    // The POSIX TZ string sets UTC+1 in winter and UTC+2 from the last Sunday in March to the last
    // Sunday in October. The offset is taken at the converted date itself, so 01:30 on 31 March
    // 2024 still uses +1 and 03:30 uses +2.
    qvtest::ScopedEnv tz("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    ExpectDate(LocalToUtc(D(2024, 1, 15, 12)), D(2024, 1, 15, 11), "winter");
    ExpectDate(LocalToUtc(D(2024, 7, 15, 12)), D(2024, 7, 15, 10), "summer");
    ExpectDate(LocalToUtc(D(2024, 3, 31, 1, 30)), D(2024, 3, 31, 0, 30), "before the change");
    ExpectDate(LocalToUtc(D(2024, 3, 31, 3, 30)), D(2024, 3, 31, 1, 30), "after the change");
    {
        qvtest::ScopedEnv utc("TZ", "UTC0");
        ExpectDate(LocalToUtc(D(2024, 7, 15, 12)), D(2024, 7, 15, 12), "UTC");
    }
    EXPECT_EQ(LocalToUtc(Invalid()).GetStatus(), COleDateTime::invalid);
}

TEST(DateArithmeticTest, CombineDateAndTime)
{
    DateTestLocale locale("de_DE.UTF-8");
    // CombineDateAndTime returns a day number as a double: the day comes from the date and the
    // time of day from the text. An invalid date is replaced by 1 January 1999.
    EXPECT_NEAR(CombineDateAndTime(D(1999, 1, 22, 8), "13:05"), D(1999, 1, 22, 13, 5).m_dt, 1e-9);
    EXPECT_NEAR(CombineDateAndTime(Invalid(), "13:05:09"), D(1999, 1, 1, 13, 5, 9).m_dt, 1e-9);
    // A time that does not read takes the current time of day, on the given day.
    COleDateTime combined(CombineDateAndTime(D(2020, 6, 1), "später"));
    EXPECT_EQ(combined.GetYear(), 2020);
    EXPECT_EQ(combined.GetDay(), 1);
}
