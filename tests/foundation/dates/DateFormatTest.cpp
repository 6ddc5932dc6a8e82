/*
 * Tests how dates are turned into text in the user's locale: numeric dates with and without the
 * year, two-digit years, time text, digit strings, hours as hh:mm, weekday and month names, and
 * the conversion of a compiler date string. The locale's date pattern is kept once it has been
 * read, so a test that changes the environment must call ResetDateFormatPattern to see the new
 * pattern.
 */
#include <gtest/gtest.h>

#include "foundation/dates/DateFormat.h"
#include "foundation/dates/DateParse.h"
#include "foundation/dates/DateTestLocale.h"

TEST(DateFormatTest, UserFormsPerLocale)
{
    COleDateTime date(1999, 1, 22, 13, 5, 9);
    struct Case
    {
        const char* lang;
        const char* date;
        const char* pattern;
        const char* withoutYear;
        const char* shortYear;
    } cases[] = {
        {"de_DE.UTF-8", "22.01.1999", "%d.%m.%Y", "22.01", "22.01.99"},
        {"en_GB.UTF-8", "22/01/1999", "%d/%m/%Y", "22/01", "22/01/99"},
        {"en_US.UTF-8", "1/22/1999", "%m/%e/%Y", "01/22", "1/22/99"},
    };
    // In US form the date drops the month's leading zero, yet the form without the year keeps both
    // zeros. Test_Datumsfunktionen must also succeed in each locale.
    for (const Case& c : cases)
    {
        DateTestLocale locale(c.lang);
        EXPECT_EQ(DateToString(date), c.date) << c.lang;
        EXPECT_EQ(GetDateFormatPattern(), c.pattern) << c.lang;
        EXPECT_EQ(DateToStringWithoutYear(date), c.withoutYear) << c.lang;
        EXPECT_EQ(DateToShortYearString(date), c.shortYear) << c.lang;
        EXPECT_EQ(DateTimeToString(date), CString(c.date) + " 13:05:09") << c.lang;
        CTest_Datumsfunktionen test;
        EXPECT_TRUE(test.Test_Datumsfunktionen()) << c.lang;
    }
}

TEST(DateFormatTest, PatternIsKeptUntilReset)
{
    DateTestLocale german("de_DE.UTF-8");
    EXPECT_EQ(GetDateFormatPattern(), "%d.%m.%Y");
    qvtest::ScopedEnv lang("LANG", "en_US.UTF-8");
    // Changing LANG after the pattern has been read has no effect until ResetDateFormatPattern
    // clears the kept pattern.
    EXPECT_EQ(GetDateFormatPattern(), "%d.%m.%Y");
    ResetDateFormatPattern();
    EXPECT_EQ(GetDateFormatPattern(), "%m/%e/%Y");
}

TEST(DateFormatTest, InvalidAndNullValues)
{
    DateTestLocale locale("de_DE.UTF-8");
    COleDateTime invalid;
    MakeInvalidDate(invalid);
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    // An invalid value shows placeholders in date form and an error text as time, while null gives
    // empty text in both.
    EXPECT_EQ(DateToString(invalid), "??.??.????");
    EXPECT_EQ(DateToStringOrEmpty(invalid), "");
    EXPECT_EQ(DateToString(null), "");
    EXPECT_EQ(TimeToString(null), "");
    EXPECT_EQ(TimeToString(invalid), "Invalid DateTime");
    EXPECT_EQ(DateToDigits(invalid), "00-1-1-1");
    EXPECT_EQ(WeekdayName(invalid), "");
    EXPECT_EQ(WeekdayShortName(null), "");
}

TEST(DateFormatTest, DigitsHoursAndCurrentTime)
{
    DateTestLocale locale("de_DE.UTF-8");
    EXPECT_EQ(DateToDigits(COleDateTime(1999, 1, 22, 13, 5, 9)), "19990122");
    // Years below 1000 are padded to four digits.
    EXPECT_EQ(DateToDigits(COleDateTime(950, 12, 3, 0, 0, 0)), "09501203");
    // HoursToText takes fractional hours: 1.5 is 01:30 and 10.25 is 10:15.
    EXPECT_EQ(HoursToText(1.5), "01:30");
    EXPECT_EQ(HoursToText(10.25), "10:15");
    EXPECT_EQ(HoursToText(0.0), "00:00");
    CString now = GetCurrentTimeText();
    // The current time reads hh:mm:ss, 8 characters with a colon at index 2.
    EXPECT_EQ(now.GetLength(), 8) << now.str();
    EXPECT_EQ(now[2], ':');
}

TEST(DateFormatTest, Names)
{
    // 3 March 2024 is a Sunday.
    const char* shortNames[7] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    const char* names[7] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    // No locale is set here, and German names are expected, matching the de-DE fallback that
    // DateLocaleTest checks.
    for (int i = 0; i < 7; ++i)
    {
        COleDateTime day(2024, 3, 3 + i, 12, 0, 0);
        EXPECT_EQ(WeekdayShortName(day), shortNames[i]);
        EXPECT_EQ(WeekdayName(day), names[i]);
    }
    const char* byNumber[9] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag",
                               "Sonntag", "Montag",   ""};
    // WeekdayNameByNumber starts at Monday for 0 and wraps once, so 7 is Monday again; 8 and
    // negative numbers give empty text.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(WeekdayNameByNumber(i), byNumber[i]) << i;
    EXPECT_EQ(WeekdayNameByNumber(-1), "");
    EXPECT_EQ(MonthName(1), "Januar");
    EXPECT_EQ(MonthName(3), "März");
    EXPECT_EQ(MonthName(11), "November");
    EXPECT_EQ(MonthName(12), "Dezember");
    EXPECT_EQ(MonthName(0), "");
    EXPECT_EQ(MonthName(13), "");
}

TEST(DateFormatTest, ConvertCompileDate)
{
    // English month abbreviations become numbers and the padding space is dropped. A name that is
    // not recognised, including a lowercase one, is kept as written.
    EXPECT_EQ(ConvertCompileDate("Mar  7 2024"), "7.3.2024");
    EXPECT_EQ(ConvertCompileDate("Dec 31 1999"), "31.12.1999");
    EXPECT_EQ(ConvertCompileDate("Mai 12 2020"), "12.Mai.2020");
    EXPECT_EQ(ConvertCompileDate("mar 1 2020"), "1.mar.2020");
}
