/*
 * Checks the date and time text parsers under German, US and UK user locales: full dates in
 * dotted, slashed and ISO forms, a hyphen-separated year-month-day fallback, digit shorthands and
 * signed day offsets typed by a user, time-of-day input, and the helpers that complete, convert
 * and format time texts. Each locale-dependent case first builds a DateTestLocale, so the date
 * pattern the parsers cache is reset before and after it. Two helpers assert on a COleDateTime:
 * one compares the calendar day, and the other checks that a relative form lands between clock
 * readings taken around the call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/dates/DateParse.h"
#include "foundation/dates/DateTestLocale.h"

namespace
{
// Stops the test at the status check, since the year, month and day of an invalid value would say
// nothing; the context string labels every failure.
void ExpectDay(const COleDateTime& value, int year, int month, int day, const char* context)
{
    ASSERT_EQ(value.GetStatus(), COleDateTime::valid) << context;
    EXPECT_EQ(value.GetYear(), year) << context;
    EXPECT_EQ(value.GetMonth(), month) << context;
    EXPECT_EQ(value.GetDay(), day) << context;
}

// The relative forms read the clock; a day boundary passed during the call is allowed for.
void ExpectDaysFromNow(const char* text, int days)
{
    COleDateTime before = COleDateTime::GetCurrentTime();
    COleDateTime value = ParseDateInput(text);
    COleDateTime after = COleDateTime::GetCurrentTime();
    ASSERT_EQ(value.GetStatus(), COleDateTime::valid) << text;
    // The window runs from the clock before the call to the clock after it, shifted by the day
    // count, with a millionth of a day of slack on each side; for example, "+3" must land between
    // before+3 and after+3.
    double low = before.m_dt + days - 1e-6;
    double high = after.m_dt + days + 1e-6;
    EXPECT_TRUE(value.m_dt >= low && value.m_dt <= high) << text << " gave " << value.m_dt;
}
}  // namespace

TEST(DateParseTest, ParseDateTextReadsEveryFormInEveryLocale)
{
    // Each text must read as midnight on 22 January 1999 under each of the three locales,
    // including both slash orders.
    for (const char* lang : {"de_DE.UTF-8", "en_US.UTF-8", "en_GB.UTF-8"})
    {
        DateTestLocale locale(lang);
        for (const char* text : {"22.01.1999", "22/01/1999", "01/22/1999", "1999-01-22"})
        {
            COleDateTime value = ParseDateText(text);
            ExpectDay(value, 1999, 1, 22, text);
            EXPECT_EQ(value.GetHour(), 0) << text;
        }
    }
}

TEST(DateParseTest, ParseDateTextFallsBackToYearMonthDay)
{
    DateTestLocale locale("de_DE.UTF-8");
    // Blanks around the hyphens are accepted; 30 February, month 13, a year as early as 1000, a
    // missing day and plain words are all rejected.
    ExpectDay(ParseDateText("2022 - 01 - 31"), 2022, 1, 31, "blanks around the parts");
    for (const char* text : {"2023 - 02 - 30", "2022 - 13 - 01", "1000 - 01 - 01", "2022-01", "Unsinn"})
        EXPECT_EQ(ParseDateText(text).GetStatus(), COleDateTime::invalid) << text;
}

TEST(DateParseTest, ParseDateInputShorthand)
{
    // Current year and month against which the short forms are checked.
    COleDateTime now = COleDateTime::GetCurrentTime();
    {
        DateTestLocale locale("de_DE.UTF-8");
        // Under German, empty text and a single digit are invalid. Two digits give a day of this
        // month, so 32 is invalid. Four digits give day and month of this year. Six digits give
        // day, month and two-digit year, so 120324 is 12 March 2024 and 310224, which would be 31
        // February, is invalid.
        EXPECT_EQ(ParseDateInput("").GetStatus(), COleDateTime::invalid);
        EXPECT_EQ(ParseDateInput("5").GetStatus(), COleDateTime::invalid);
        ExpectDay(ParseDateInput("15"), now.GetYear(), now.GetMonth(), 15, "day of this month");
        EXPECT_EQ(ParseDateInput("32").GetStatus(), COleDateTime::invalid);
        ExpectDay(ParseDateInput("1203"), now.GetYear(), 3, 12, "day and month");
        ExpectDay(ParseDateInput("120324"), 2024, 3, 12, "day, month and year");
        EXPECT_EQ(ParseDateInput("310224").GetStatus(), COleDateTime::invalid);
        ExpectDay(ParseDateInput("22.01.1999"), 1999, 1, 22, "a full date");
    }
    {
        DateTestLocale locale("en_GB.UTF-8");
        // The UK order also reads 1203 as 12 March.
        ExpectDay(ParseDateInput("1203"), now.GetYear(), 3, 12, "day and month, UK");
    }
    {
        // Days without leading zeros: the digit forms have no fixed places, so they read as nothing.
        DateTestLocale locale("en_US.UTF-8");
        EXPECT_EQ(ParseDateInput("1203").GetStatus(), COleDateTime::invalid);
        EXPECT_EQ(ParseDateInput("120324").GetStatus(), COleDateTime::invalid);
    }
}

TEST(DateParseTest, ParseDateInputRelativeDays)
{
    // A sign with an optional count moves from today by that many days: a bare '-' means
    // yesterday, blanks between sign and digits are allowed, and -0 is today.
    DateTestLocale locale("de_DE.UTF-8");
    struct Case
    {
        const char* text;
        int days;
    } cases[] = {
        {"+0", 0}, {"+3", 3}, {" + 10", 10}, {"-", -1}, {"-1", -1}, {"-2", -2}, {"-0", 0},
    };
    for (const Case& c : cases)
        ExpectDaysFromNow(c.text, c.days);
}

TEST(DateParseTest, ParseTimeInput)
{
    struct Case
    {
        const char* text;
        int hour, minute, second;
        bool valid;
    } cases[] = {
        {"12:30:15", 12, 30, 15, true}, {"12 : 30 : 15", 12, 30, 15, true}, {"9", 9, 0, 0, true},
        {"8:05", 8, 5, 0, true},        {"12:75:80", 12, 0, 0, true},       {"23:59:59", 23, 59, 59, true},
        {"25:00", 0, 0, 0, false},      {"99999999999999", 0, 0, 0, false},
    };
    // A single number is taken as hours, and out-of-range minutes and seconds such as 12:75:80
    // drop to zero instead of failing, while hour 25 and an overlong number are invalid.
    for (const Case& c : cases)
    {
        // ParseTimeInput writes its result into the passed value.
        COleDateTime time;
        ParseTimeInput(c.text, time);
        if (!c.valid)
        {
            EXPECT_EQ(time.GetStatus(), COleDateTime::invalid) << c.text;
            continue;
        }
        ASSERT_EQ(time.GetStatus(), COleDateTime::valid) << c.text;
        EXPECT_LT(time.m_dt, 1.0) << c.text;  // on 30 December 1899
        EXPECT_EQ(time.GetHour(), c.hour) << c.text;
        EXPECT_EQ(time.GetMinute(), c.minute) << c.text;
        EXPECT_EQ(time.GetSecond(), c.second) << c.text;
    }
    COleDateTime now;
    // Empty input still gives a valid value; which time it holds is not checked here.
    ParseTimeInput("", now);
    EXPECT_EQ(now.GetStatus(), COleDateTime::valid);
    // TimeInputToDigits pads each part to two digits and drops the colons, so 9:05:07 becomes
    // 090507.
    EXPECT_EQ(TimeInputToDigits("9:05:07"), "090507");
    EXPECT_EQ(TimeInputToDigits("12:30:15"), "123015");
}

TEST(DateParseTest, TimeTexts)
{
    struct Case
    {
        const char* text;
        const char* expected;
    } completions[] = {
        {"12:30", "12:30"}, {"9", "9:00"}, {"12", "12:00"}, {"930", "9:30"}, {"1230", "12:30"}, {"", ":00"},
    };
    // CompleteTimeText adds ':00' to a bare hour and puts the colon before the last two digits of
    // a three- or four-digit number, so 930 becomes 9:30; empty text gives ':00'.
    for (const Case& c : completions)
        EXPECT_EQ(CompleteTimeText(c.text), c.expected) << c.text;

    DateTestLocale locale("de_DE.UTF-8");
    // TimeTextToMinutes gives 12*60+30 = 750 for 12:30 and -61 for text it cannot read;
    // FormatTimeText applies a %H/%M pattern and yields 'Invalid DateTime' for unreadable text.
    EXPECT_EQ(TimeTextToMinutes("12:30"), 750.0);
    EXPECT_EQ(TimeTextToMinutes("0:00"), 0.0);
    EXPECT_EQ(TimeTextToMinutes("abc"), -61.0);
    EXPECT_EQ(FormatTimeText("13:05", "%H.%M"), "13.05");
    EXPECT_EQ(FormatTimeText("Mittag", "%H.%M"), "Invalid DateTime");

    // StringToDateTime reads a date followed by a time of day into one value.
    COleDateTime stamp = StringToDateTime("22.01.1999 13:05:09");
    ASSERT_EQ(stamp.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(stamp.GetHour(), 13);
    EXPECT_EQ(stamp.GetSecond(), 9);
}

TEST(DateParseTest, ValueBasics)
{
    // MakeInvalidDate both marks a value invalid and zeroes it; MakeDate rejects 29 February in a
    // non-leap year and gives midnight for a real date.
    COleDateTime date(2024, 5, 6, 7, 8, 9);
    EXPECT_TRUE(IsValidDate(date));
    MakeInvalidDate(date);
    EXPECT_FALSE(IsValidDate(date));
    EXPECT_EQ(date.m_dt, 0.0);
    EXPECT_EQ(MakeDate(2023, 2, 29).GetStatus(), COleDateTime::invalid);
    COleDateTime leap = MakeDate(2024, 2, 29);
    ExpectDay(leap, 2024, 2, 29, "leap day");
    EXPECT_EQ(leap.GetHour(), 0);
}
