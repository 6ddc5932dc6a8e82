/*
 * Checks the OLE date type against fixed calendar facts: whole days counted from 30 December 1899
 * as day 0, a fraction for the time of day, and a range from 1 January 100 to 31 December 9999.
 * Cases go both ways, building a value from parts and reading parts back. They cover every day of
 * the range, invalid parts, rounding to the second, arithmetic across day 0, how status passes
 * between dates and spans, and conversion from local time. ExpectParts compares all six fields at
 * once so each case stays one line.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "platform/OleDateTime.h"
#include "support/TestSupport.h"

namespace
{
// One row of reference data: a calendar date, its day number, its weekday with 1 as Sunday, and
// its day of the year counted from 1.
struct KnownDay
{
    int year, month, day;
    double value;
    int dayOfWeek;  // 1 = Sunday
    int dayOfYear;
};

// Rows sit at the edges: both ends of the range, day 0 and its neighbours, and leap cases.
// 1900-01-01 is 2.0 and 1900-03-01 is 2 + 31 + 28 = 61, so 1900 has no 29 February, while
// 2024-02-29 exists.
const KnownDay kKnownDays[] = {
    {100, 1, 1, -657434.0, 6, 1},      {1800, 1, 1, -36522.0, 4, 1}, {1899, 12, 30, 0.0, 7, 364},
    {1899, 12, 31, 1.0, 1, 365},       {1900, 1, 1, 2.0, 2, 1},      {1900, 3, 1, 61.0, 5, 60},
    {1970, 1, 1, 25569.0, 5, 1},       {2000, 3, 1, 36586.0, 4, 61}, {2024, 2, 29, 45351.0, 5, 60},
    {9999, 12, 31, 2958465.0, 6, 365},
};

void ExpectParts(const COleDateTime& dt, int y, int mo, int d, int h, int mi, int s)
{
    EXPECT_EQ(dt.GetYear(), y);
    EXPECT_EQ(dt.GetMonth(), mo);
    EXPECT_EQ(dt.GetDay(), d);
    EXPECT_EQ(dt.GetHour(), h);
    EXPECT_EQ(dt.GetMinute(), mi);
    EXPECT_EQ(dt.GetSecond(), s);
}
}  // namespace

TEST(OleDateTime, KnownDaysBothWays)
{
    for (const KnownDay& k : kKnownDays)
    {
        SCOPED_TRACE(testing::Message() << k.year << "-" << k.month << "-" << k.day);
        // The time is zero, so the built value must equal the whole day number exactly.
        COleDateTime built(k.year, k.month, k.day, 0, 0, 0);
        EXPECT_EQ(built.GetStatus(), COleDateTime::valid);
        EXPECT_DOUBLE_EQ(built.m_dt, k.value);
        COleDateTime read(k.value);
        ExpectParts(read, k.year, k.month, k.day, 0, 0, 0);
        EXPECT_EQ(read.GetDayOfWeek(), k.dayOfWeek);
        EXPECT_EQ(read.GetDayOfYear(), k.dayOfYear);
    }
}

// Walks every day of the supported range beside a plain day-by-day calendar counter.
TEST(OleDateTime, EveryDayOfTheRangeMatchesACalendarCounter)
{
    // Starts at the first day of the range, day -657434, which is weekday 6 (Friday, with 1 as
    // Sunday).
    int y = 100, m = 1, d = 1, weekday = 6;
    auto daysIn = [](int year, int month)
    {
        static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // The Gregorian rule is applied to every year, also the earliest ones: 1900 is not leap,
        // 2000 is.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return month == 2 && leap ? 29 : kDays[month - 1];
    };
    int failures = 0;
    // Runs 3615900 days, -657434 through 2958465; the failure cap ends the loop after five
    // mismatches so a broken conversion does not flood the log.
    for (long long value = -657434; value <= 2958465 && failures < 5; ++value)
    {
        OleDateParts parts;
        // Starts far outside the range, so a call that never writes it cannot match by chance.
        DATE built = -1e9;
        const bool ok = OleDateToParts(static_cast<double>(value), parts) && OleDateFromParts(y, m, d, 0, 0, 0, built);
        if (!ok || parts.year != y || parts.month != m || parts.day != d || parts.dayOfWeek != weekday ||
            built != static_cast<double>(value))
        {
            ADD_FAILURE() << "day " << value << " expected " << y << "-" << m << "-" << d << " weekday " << weekday
                          << ", got " << parts.year << "-" << parts.month << "-" << parts.day << " weekday "
                          << parts.dayOfWeek << " built " << built;
            ++failures;
        }
        // Cycles through 1..7, so 7 wraps to 1.
        weekday = weekday % 7 + 1;
        if (++d > daysIn(y, m))
        {
            d = 1;
            if (++m > 12)
            {
                m = 1;
                ++y;
            }
        }
    }
    // Past the last day, 9999-12-31, the counter rolls into year 10000, which shows the loop
    // walked the whole range and stopped at its end.
    EXPECT_EQ(y, 10000);
}

TEST(OleDateTime, InvalidPartsGiveInvalidStatus)
{
    struct Case
    {
        int y, mo, d, h, mi, s;
    };
    // Each row breaks one rule: a day past the end of its month or below 1, a month, hour, minute
    // or second out of range, a year outside 100..9999, or 29 February in a year that is not leap.
    const Case cases[] = {
        {2001, 4, 31, 0, 0, 0}, {2001, 13, 1, 0, 0, 0},  {2001, 0, 1, 0, 0, 0},  {10000, 1, 1, 0, 0, 0},
        {99, 12, 31, 0, 0, 0},  {1900, 2, 29, 0, 0, 0},  {2001, 2, 29, 0, 0, 0}, {2000, 1, 0, 0, 0, 0},
        {2000, 1, 1, 24, 0, 0}, {2000, 1, 1, 0, 60, 0},  {2000, 1, 1, 0, 0, 60}, {2000, 1, 1, -1, 0, 0},
        {2000, -1, 1, 0, 0, 0}, {2000, 12, 32, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s);
        COleDateTime dt(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid);
        // An invalid construction leaves the value at 0, and each getter checked here reports -1
        // rather than the parts of day 0.
        EXPECT_EQ(dt.m_dt, 0.0);
        EXPECT_EQ(dt.GetYear(), -1);
        EXPECT_EQ(dt.GetDayOfWeek(), -1);

        // Starts valid so the check shows SetDateTime itself turning the status invalid; it
        // returns 1 when it fails.
        COleDateTime set(2020, 5, 5, 5, 5, 5);
        EXPECT_EQ(set.SetDateTime(c.y, c.mo, c.d, c.h, c.mi, c.s), 1);
        EXPECT_EQ(set.GetStatus(), COleDateTime::invalid);
    }
    // Leap days that do exist, and the range limits.
    EXPECT_EQ(COleDateTime(2000, 2, 29, 0, 0, 0).GetStatus(), COleDateTime::valid);
    // 1600 is divisible by 400, so unlike 1900 it has a 29 February.
    EXPECT_EQ(COleDateTime(1600, 2, 29, 0, 0, 0).GetStatus(), COleDateTime::valid);
    EXPECT_EQ(COleDateTime(9999, 12, 31, 23, 59, 59).GetStatus(), COleDateTime::valid);
}

TEST(OleDateTime, SettersAndStatus)
{
    // Default construction gives a valid date with value 0.
    COleDateTime dt;
    EXPECT_EQ(dt.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(dt.m_dt, 0.0);

    // SetTime returns 0 on success and puts the time on day 0: 18 hours is 18 / 24 = 0.75.
    EXPECT_EQ(dt.SetTime(18, 0, 0), 0);
    EXPECT_DOUBLE_EQ(dt.m_dt, 0.75);
    ExpectParts(dt, 1899, 12, 30, 18, 0, 0);
    EXPECT_EQ(dt.SetTime(24, 0, 0), 1);
    EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid);

    EXPECT_EQ(dt.SetDate(2000, 1, 1), 0);
    EXPECT_EQ(dt.GetStatus(), COleDateTime::valid);
    EXPECT_DOUBLE_EQ(dt.m_dt, 36526.0);

    // A null date reports -1 for its parts, like an invalid one; assigning a plain number makes it
    // valid again.
    dt.SetStatus(COleDateTime::null);
    EXPECT_EQ(dt.GetYear(), -1);
    dt = 36526.5;
    EXPECT_EQ(dt.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(dt.GetHour(), 12);

    // Far past 2958465, the last day, so no parts can be given.
    COleDateTime notADate(1e12);
    EXPECT_EQ(notADate.GetYear(), -1);
}

TEST(OleDateTime, PartsAreRoundedToTheNearestSecond)
{
    // One second as a fraction of a day.
    const double second = 1.0 / 86400.0;
    struct Case
    {
        double value;
        int y, mo, d, h, mi, s;
    };
    // Values are rounded to the nearest whole second before splitting: 86399.4 s stays 23:59:59,
    // while 86399.9995 s becomes 00:00:00 of the next day. Below zero the rounding works on the
    // fraction's size: -1.0 - 86399.9995 s is day -1 at 24:00, which carries into 30 December.
    const Case cases[] = {
        {36526.0 + 86399.4 * second, 2000, 1, 1, 23, 59, 59},
        {36526.0 + 86399.9995 * second, 2000, 1, 2, 0, 0, 0},
        {36526.0 + 0.6 * second, 2000, 1, 1, 0, 0, 1},
        {36526.0 + 0.4 * second, 2000, 1, 1, 0, 0, 0},
        // Before 30 December 1899 the fraction is the time of day counted forwards.
        {-1.25, 1899, 12, 29, 6, 0, 0},
        {-1.75, 1899, 12, 29, 18, 0, 0},
        {-1.0 - 86399.4 * second, 1899, 12, 29, 23, 59, 59},
        {-1.0 - 86399.9995 * second, 1899, 12, 30, 0, 0, 0},
        {-2.0 - 0.4 * second, 1899, 12, 28, 0, 0, 0},
        {-36522.0 - 86399.9995 * second, 1800, 1, 2, 0, 0, 0},
        {-0.5, 1899, 12, 30, 12, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "value " << c.value);
        ExpectParts(COleDateTime(c.value), c.y, c.mo, c.d, c.h, c.mi, c.s);
    }
    // Rounding past the last second of the range leaves the range.
    EXPECT_EQ(COleDateTime(2958465.0 + 86399.9995 * second).GetYear(), -1);
    // The same last day without a carry stays in 9999.
    EXPECT_EQ(COleDateTime(2958465.0 + 86399.4 * second).GetYear(), 9999);
}

TEST(OleDateTime, ArithmeticAcrossTheEpochAndLeapDays)
{
    const COleDateTime epoch(1899, 12, 30, 0, 0, 0);
    // Six hours before day 0 is 29 December at 18:00; as the fraction counts forwards from day -1,
    // the value is -1.75, not -0.25.
    COleDateTime before = epoch - COleDateTimeSpan(0, 6, 0, 0);
    EXPECT_DOUBLE_EQ(before.m_dt, -1.75);
    ExpectParts(before, 1899, 12, 29, 18, 0, 0);

    COleDateTime morning(-1.25);
    // So adding a span cannot just add numbers: -1.25 (29 December 06:00) plus one day is 30
    // December 06:00, which is 0.25, and plus 12 hours is 18:00 the same day, -1.75.
    EXPECT_DOUBLE_EQ((morning + COleDateTimeSpan(1, 0, 0, 0)).m_dt, 0.25);
    EXPECT_DOUBLE_EQ((morning + COleDateTimeSpan(0, 12, 0, 0)).m_dt, -1.75);
    EXPECT_DOUBLE_EQ((morning - COleDateTimeSpan(1, 0, 0, 0)).m_dt, -2.25);
    EXPECT_DOUBLE_EQ((before - morning).GetTotalDays(), 0.5);
    EXPECT_DOUBLE_EQ((epoch - morning).GetTotalHours(), 18.0);
    // Comparison follows time order, not the raw number: -1.25 (06:00) comes before -1.75 (18:00).
    EXPECT_TRUE(morning < before);
    EXPECT_TRUE(before < epoch);
    EXPECT_FALSE(before < morning);
    // -0.25 and 0.25 both name 30 December 06:00, day 0 plus a quarter day.
    EXPECT_TRUE(COleDateTime(-0.25) == COleDateTime(0.25));

    // In 1900, 28 February is followed by 1 March.
    COleDateTime day(1900, 2, 28, 0, 0, 0);
    day += COleDateTimeSpan(1, 0, 0, 0);
    EXPECT_EQ(day.GetMonth(), 3);
    EXPECT_EQ(day.GetDay(), 1);
    day.SetDate(2000, 2, 28);
    day += COleDateTimeSpan(1, 0, 0, 0);
    EXPECT_EQ(day.GetDay(), 29);
    // From 2000-02-29 back 366 days: 1999-02-28 to 2000-02-28 is 365 days, and 29 February adds
    // one.
    day -= COleDateTimeSpan(366, 0, 0, 0);
    ExpectParts(day, 1999, 2, 28, 0, 0, 0);
    // 2000 is leap, so the year from its first day to the next is 366 days.
    EXPECT_EQ((COleDateTime(2001, 1, 1, 0, 0, 0) - COleDateTime(2000, 1, 1, 0, 0, 0)).GetDays(), 366);
}

TEST(OleDateTime, ArithmeticStatusAndRange)
{
    const COleDateTimeSpan oneDay(1, 0, 0, 0);
    // Results outside 100..9999 are marked invalid rather than clamped.
    EXPECT_EQ((COleDateTime(9999, 12, 31, 0, 0, 0) + oneDay).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ((COleDateTime(100, 1, 1, 0, 0, 0) - oneDay).GetStatus(), COleDateTime::invalid);
    // Half a day after the first day stays in range and reads as noon.
    EXPECT_EQ((COleDateTime(100, 1, 1, 0, 0, 0) + COleDateTimeSpan(0.5)).GetHour(), 12);

    // Invalid wins over null, a null on either side otherwise gives null, and subtracting an
    // invalid date gives an invalid span.
    COleDateTime bad;
    bad.SetStatus(COleDateTime::invalid);
    COleDateTime none;
    none.SetStatus(COleDateTime::null);
    COleDateTimeSpan nullSpan(oneDay);
    nullSpan.SetStatus(COleDateTimeSpan::null);
    EXPECT_EQ((bad + oneDay).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ((none + oneDay).GetStatus(), COleDateTime::null);
    EXPECT_EQ((COleDateTime() + nullSpan).GetStatus(), COleDateTime::null);
    EXPECT_EQ((bad + nullSpan).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ((COleDateTime() - bad).GetStatus(), COleDateTimeSpan::invalid);

    // Only two nulls are equal among dates that are not valid.
    EXPECT_TRUE(none == none);
    EXPECT_FALSE(bad == bad);
    // An invalid date equals nothing, not even a valid date.
    EXPECT_FALSE(bad == COleDateTime(0.0));
}

TEST(OleDateTimeSpan, PartsAndTotals)
{
    struct Case
    {
        COleDateTimeSpan span;
        LONG days, hours, minutes, seconds;
    };
    // Parts are normalised: 25 h 61 min 61 s is 1 d 2 h 2 min 1 s. Negative spans give parts
    // truncated toward zero, each carrying the sign: -1.5 days is -1 d -12 h. 0.9999999 days is
    // 86399.99 s, which rounds to a full day. 3 d minus 1 h is 2 d 23 h.
    const Case cases[] = {
        {COleDateTimeSpan(1, 2, 3, 4), 1, 2, 3, 4},
        {COleDateTimeSpan(0, 25, 61, 61), 1, 2, 2, 1},
        {COleDateTimeSpan(-1.5), -1, -12, 0, 0},
        {COleDateTimeSpan(0, 0, 0, -1), 0, 0, 0, -1},
        {COleDateTimeSpan(-1, -2, -3, -4), -1, -2, -3, -4},
        {COleDateTimeSpan(0.9999999), 1, 0, 0, 0},  // rounds to the next whole second
        {COleDateTimeSpan(3, -1, 0, 0), 2, 23, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "span " << c.span.m_span);
        EXPECT_EQ(c.span.GetDays(), c.days);
        EXPECT_EQ(c.span.GetHours(), c.hours);
        EXPECT_EQ(c.span.GetMinutes(), c.minutes);
        EXPECT_EQ(c.span.GetSeconds(), c.seconds);
    }
    const COleDateTimeSpan span(1, 12, 0, 0);
    // 1.5 days is 36 h, 2160 min and 129600 s.
    EXPECT_DOUBLE_EQ(span.GetTotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(span.GetTotalHours(), 36.0);
    EXPECT_DOUBLE_EQ(span.GetTotalMinutes(), 2160.0);
    EXPECT_DOUBLE_EQ(span.GetTotalSeconds(), 129600.0);
}

TEST(OleDateTimeSpan, ArithmeticAndComparison)
{
    COleDateTimeSpan a(1, 0, 0, 0);
    const COleDateTimeSpan b(0, 12, 0, 0);
    EXPECT_DOUBLE_EQ((a + b).m_span, 1.5);
    EXPECT_DOUBLE_EQ((b - a).m_span, -0.5);
    EXPECT_DOUBLE_EQ((-a).m_span, -1.0);
    EXPECT_DOUBLE_EQ((b * 4).m_span, 2.0);
    EXPECT_DOUBLE_EQ((a / 4).m_span, 0.25);
    // Dividing by zero marks the span invalid instead of giving an infinite value.
    EXPECT_EQ((a / 0).GetStatus(), COleDateTimeSpan::invalid);
    a += b;
    a -= COleDateTimeSpan(0.25);
    // 1 + 0.5 - 0.25 = 1.25 days.
    EXPECT_DOUBLE_EQ(a.m_span, 1.25);
    EXPECT_TRUE(b < a && a > b && b <= b && a >= a && b != a && b == COleDateTimeSpan(0.5));

    COleDateTimeSpan bad(1.0);
    bad.SetStatus(COleDateTimeSpan::invalid);
    EXPECT_EQ((bad + b).GetStatus(), COleDateTimeSpan::invalid);
    // As with dates, an invalid span equals nothing, not even itself.
    EXPECT_FALSE(bad == bad);
}

TEST(OleDateTime, LocalTimeConversion)
{
    {
        // UTC makes local time predictable: 365 days plus 3661 seconds after the Unix epoch is
        // 1971-01-01 01:01:01, since 1970 has 365 days.
        qvtest::ScopedEnv tz("TZ", "UTC");
        tzset();
        COleDateTime dt = COleDateTime::FromLocalTime(static_cast<std::time_t>(365) * 86400 + 3661);
        EXPECT_EQ(dt.GetStatus(), COleDateTime::valid);
        ExpectParts(dt, 1971, 1, 1, 1, 1, 1);
    }
    // Re-reads TZ after ScopedEnv restored it, so later tests see the host's zone again.
    tzset();

    const COleDateTime now = COleDateTime::GetCurrentTime();
    ASSERT_EQ(now.GetStatus(), COleDateTime::valid);
    EXPECT_GE(now.GetYear(), 2024);
    // Whole seconds: building the value again from its parts gives the same number.
    OleDateParts parts;
    ASSERT_TRUE(now.GetParts(parts));
    DATE rebuilt = 0.0;
    ASSERT_TRUE(OleDateFromParts(parts.year, parts.month, parts.day, parts.hour, parts.minute, parts.second, rebuilt));
    // Exact equality holds only if GetCurrentTime drops the fraction of a second.
    EXPECT_EQ(rebuilt, now.m_dt);
}
