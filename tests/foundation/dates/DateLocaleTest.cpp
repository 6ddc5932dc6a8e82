/*
 * Tests the locale layer under the date functions. UserDateLocale picks de-DE, en-US or en-GB from
 * LC_ALL, LC_TIME and LANG. FormatDateLocale writes a value with flags for date, time or both, in
 * a given locale. ParseDateLocale reads text back into a COleDateTime, and FormatDatePattern
 * expands strftime-like codes with localized names. ExpectParts compares a result field by field,
 * so a failure shows which component is wrong.
 */
#include <gtest/gtest.h>

#include "foundation/dates/DateLocale.h"
#include "foundation/dates/DateTestLocale.h"

namespace
{
struct Parts
{
    int year, month, day, hour, minute, second;
};

void ExpectParts(const COleDateTime& value, const Parts& p, const char* context)
{
    // ASSERT leaves the helper on an invalid status, so the fields of an invalid value are not
    // compared.
    ASSERT_EQ(value.GetStatus(), COleDateTime::valid) << context;
    EXPECT_EQ(value.GetYear(), p.year) << context;
    EXPECT_EQ(value.GetMonth(), p.month) << context;
    EXPECT_EQ(value.GetDay(), p.day) << context;
    EXPECT_EQ(value.GetHour(), p.hour) << context;
    EXPECT_EQ(value.GetMinute(), p.minute) << context;
    EXPECT_EQ(value.GetSecond(), p.second) << context;
}
}  // namespace

TEST(DateLocaleTest, UserLocaleFollowsTheEnvironment)
{
    // LC_ALL wins over LC_TIME, which wins over LANG, and an empty variable counts as unset.
    // Unset, C, POSIX and unsupported languages fall back to de-DE, and en_IE maps to en-GB.
    struct Case
    {
        const char* lcAll;
        const char* lcTime;
        const char* lang;
        const char* expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, "de-DE"},
        {nullptr, nullptr, "C", "de-DE"},
        {nullptr, nullptr, "POSIX", "de-DE"},
        {nullptr, nullptr, "C.UTF-8", "de-DE"},
        {nullptr, nullptr, "en_US.UTF-8", "en-US"},
        {nullptr, nullptr, "en_GB.UTF-8", "en-GB"},
        {nullptr, nullptr, "en_IE.UTF-8@euro", "en-GB"},
        {nullptr, nullptr, "fr_FR.UTF-8", "de-DE"},
        {nullptr, "en_GB.UTF-8", "en_US.UTF-8", "en-GB"},
        {"en_US.UTF-8", "en_GB.UTF-8", "de_DE.UTF-8", "en-US"},
        {"C", "en_GB.UTF-8", "en_US.UTF-8", "de-DE"},
        {"", "", "en_US", "en-US"},
    };
    for (const Case& c : cases)
    {
        // nullptr is passed where a variable should be absent.
        qvtest::ScopedEnv all("LC_ALL", c.lcAll);
        qvtest::ScopedEnv time("LC_TIME", c.lcTime);
        qvtest::ScopedEnv lang("LANG", c.lang);
        EXPECT_STREQ(UserDateLocale().name, c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcTime ? c.lcTime : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST(DateLocaleTest, FormatDateLocale)
{
    DateTestLocale locale("en_GB.UTF-8");
    COleDateTime afternoon(1999, 1, 22, 13, 5, 9);
    COleDateTime midnight(1999, 1, 22, 0, 0, 0);
    COleDateTime timeOnly(1899, 12, 30, 6, 0, 0);
    // A time of midnight is left out of date-and-time text, and a value on day 0, 30 December
    // 1899, shows only its time. The US form uses a 12-hour clock with AM and PM and writes year
    // 950 as 0950.
    struct Case
    {
        COleDateTime value;
        int flags;
        unsigned locale;
        const char* expected;
    } cases[] = {
        {afternoon, kDateAndTime, kLocaleGermanGermany, "22.01.1999 13:05:09"},
        {afternoon, kDateAndTime, kLocaleEnglishUS, "1/22/1999 1:05:09 PM"},
        {afternoon, kDateAndTime, kLocaleUserDefault, "22/01/1999 13:05:09"},
        {afternoon, kDateValueOnly, kLocaleGermanGermany, "22.01.1999"},
        {afternoon, kTimeValueOnly, kLocaleEnglishUS, "1:05:09 PM"},
        {midnight, kDateAndTime, kLocaleGermanGermany, "22.01.1999"},
        {midnight, kTimeValueOnly, kLocaleEnglishUS, "12:00:00 AM"},
        {timeOnly, kDateAndTime, kLocaleGermanGermany, "06:00:00"},
        {COleDateTime(950, 3, 4, 0, 0, 0), kDateValueOnly, kLocaleEnglishUS, "3/4/0950"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateLocale(c.value, c.flags, c.locale), c.expected) << c.expected;

    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    // Null gives empty text, while invalid gives an error text.
    EXPECT_EQ(FormatDateLocale(null, kDateAndTime, kLocaleGermanGermany), "");
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(FormatDateLocale(invalid, kDateAndTime, kLocaleGermanGermany), "Invalid DateTime");
}

TEST(DateLocaleTest, ParseDateLocaleReadsDatesAndTimes)
{
    // A date typed without a year takes the current year, so the expected value must be read at
    // run time.
    int thisYear = COleDateTime::GetCurrentTime().GetYear();
    // Two-digit years map 99 to 1999 and 29 to 2029. German text also accepts slashes and
    // surrounding spaces, and the US locale reads ISO yyyy-mm-dd. kDateValueOnly drops a given
    // time, and kTimeValueOnly keeps only the time, placed on day 0, 30 December 1899.
    struct Case
    {
        const char* text;
        int flags;
        unsigned locale;
        Parts expected;
    } cases[] = {
        {"22.01.1999", kDateAndTime, kLocaleGermanGermany, {1999, 1, 22, 0, 0, 0}},
        {" 22/1/1999 ", kDateAndTime, kLocaleGermanGermany, {1999, 1, 22, 0, 0, 0}},
        {"1/22/1999", kDateAndTime, kLocaleEnglishUS, {1999, 1, 22, 0, 0, 0}},
        {"1999-01-22", kDateAndTime, kLocaleEnglishUS, {1999, 1, 22, 0, 0, 0}},
        {"22.01.99", kDateAndTime, kLocaleGermanGermany, {1999, 1, 22, 0, 0, 0}},
        {"22.01.29", kDateAndTime, kLocaleGermanGermany, {2029, 1, 22, 0, 0, 0}},
        {"22.01.", kDateAndTime, kLocaleGermanGermany, {thisYear, 1, 22, 0, 0, 0}},
        {"22.01.1999 13:05", kDateAndTime, kLocaleGermanGermany, {1999, 1, 22, 13, 5, 0}},
        {"22.01.1999 13:05:09", kDateValueOnly, kLocaleGermanGermany, {1999, 1, 22, 0, 0, 0}},
        {"22.01.1999 13:05:09", kTimeValueOnly, kLocaleGermanGermany, {1899, 12, 30, 13, 5, 9}},
        {"1:05:09 pm", kTimeValueOnly, kLocaleEnglishUS, {1899, 12, 30, 13, 5, 9}},
        {"12 AM", kDateAndTime, kLocaleEnglishUS, {1899, 12, 30, 0, 0, 0}},
        {"23:59:59", kDateAndTime, kLocaleGermanGermany, {1899, 12, 30, 23, 59, 59}},
    };
    for (const Case& c : cases)
        ExpectParts(ParseDateLocale(c.text, c.flags, c.locale), c.expected, c.text);
}

TEST(DateLocaleTest, ParseDateLocaleRefusesWhatIsNoDate)
{
    // Refused are a bare number, a signed number, a day past the end of its month, trailing text,
    // an hour or minute out of range, a 24-hour time with PM, day-first text in the US locale, a
    // year with its month but no day, and a year too long to read.
    struct Case
    {
        const char* text;
        unsigned locale;
    } cases[] = {
        {"", kLocaleGermanGermany},
        {"abc", kLocaleGermanGermany},
        {"12", kLocaleGermanGermany},
        {"1203", kLocaleGermanGermany},
        {"+1", kLocaleGermanGermany},
        {"-1", kLocaleGermanGermany},
        {"22/01/1999", kLocaleEnglishUS},
        {"31.04.2024", kLocaleGermanGermany},
        {"29.02.2023", kLocaleGermanGermany},
        {"22.01.1999 x", kLocaleGermanGermany},
        {"25:00", kLocaleGermanGermany},
        {"12:60", kLocaleGermanGermany},
        {"13:05 PM", kLocaleEnglishUS},
        {"1999-01", kLocaleGermanGermany},
        {"1234567890.1.1", kLocaleGermanGermany},
    };
    for (const Case& c : cases)
    {
        COleDateTime value = ParseDateLocale(c.text, kDateAndTime, c.locale);
        // Refused text yields an invalid status and an m_dt of exactly 0, never a partial value.
        EXPECT_EQ(value.GetStatus(), COleDateTime::invalid) << c.text;
        EXPECT_EQ(value.m_dt, 0.0) << c.text;
    }
}

TEST(DateLocaleTest, FormatDatePatternUsesTheUserLanguage)
{
    COleDateTime date(2024, 3, 5, 14, 7, 9);
    const char* pattern = "%A %a %d.%e.%m %B %b %y %Y %H %I %p %M %S %j %w %% %q";
    {
        DateTestLocale locale("de_DE.UTF-8");
        EXPECT_EQ(FormatDatePattern(date, pattern), "Dienstag Di 05. 5.03 März Mär 24 2024 14 02 PM 07 09 065 2 % %q");
    }
    {
        DateTestLocale locale("en_US.UTF-8");
        EXPECT_EQ(FormatDatePattern(date, "%A %a %B %b"), "Tuesday Tue March Mar");
    }
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    // An invalid value gives the error text whatever the pattern.
    EXPECT_EQ(FormatDatePattern(invalid, "%d"), "Invalid DateTime");
}
