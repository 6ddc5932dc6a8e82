/*
 * Checks the text form in which dates are stored. DateToStoredText writes German day.month.year
 * under each of the three locales, adding the time when asked. ParseStoredDateText reads that
 * form, ISO dates and older user-locale text back to the same value. Invalid, null and unreadable
 * values map to question marks, empty text or an invalid zero date.
 */
#include <gtest/gtest.h>

#include "foundation/dates/DateParse.h"
#include "foundation/dates/DateTestLocale.h"
#include "foundation/dates/StoredDate.h"

TEST(StoredDateTest, WrittenInGermanAndReadBackInEveryLocale)
{
    COleDateTime stamp(2024, 3, 5, 14, 7, 9);
    COleDateTime day(2024, 3, 5, 0, 0, 0);
    for (const char* lang : {"de_DE.UTF-8", "en_US.UTF-8", "en_GB.UTF-8"})
    {
        DateTestLocale locale(lang);
        EXPECT_EQ(DateToStoredText(day), "05.03.2024") << lang;
        EXPECT_EQ(DateToStoredText(stamp, TRUE), "05.03.2024 14:07:09") << lang;
        // ISO text with or without a T-separated time reads to the same values, and a three-digit
        // year survives the round trip.
        EXPECT_EQ(ParseStoredDateText("05.03.2024").m_dt, day.m_dt) << lang;
        EXPECT_EQ(ParseStoredDateText("05.03.2024 14:07:09").m_dt, stamp.m_dt) << lang;
        EXPECT_EQ(ParseStoredDateText("2024-03-05").m_dt, day.m_dt) << lang;
        EXPECT_EQ(ParseStoredDateText("2024-03-05T14:07:09").m_dt, stamp.m_dt) << lang;
        EXPECT_EQ(ParseStoredDateText(DateToStoredText(COleDateTime(950, 1, 2, 0, 0, 0))).GetYear(), 950) << lang;
    }
}

TEST(StoredDateTest, OlderFilesInTheUserFormStillRead)
{
    DateTestLocale locale("en_US.UTF-8");
    // Month-first US text is still accepted while the current locale uses that order.
    COleDateTime date = ParseStoredDateText("3/25/2024");
    ASSERT_EQ(date.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(date.GetMonth(), 3);
    EXPECT_EQ(date.GetDay(), 25);
}

TEST(StoredDateTest, InvalidAndNullValues)
{
    COleDateTime invalid;
    MakeInvalidDate(invalid);
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    // An invalid value is written as question marks and a null one as empty text; reading those,
    // an impossible date or a word gives an invalid value with zero days.
    EXPECT_EQ(DateToStoredText(invalid), "??.??.????");
    EXPECT_EQ(DateToStoredText(null, TRUE), "");
    for (const char* text : {"??.??.????", "", "31.02.2024", "Montag"})
    {
        COleDateTime read = ParseStoredDateText(text);
        EXPECT_EQ(read.GetStatus(), COleDateTime::invalid) << text;
        EXPECT_EQ(read.m_dt, 0.0) << text;
    }
}
