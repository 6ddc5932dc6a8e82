/*
 * Checks the text helpers behind a time edit field: stepping an hh:mm text by hours and minutes
 * around the clock, converting decimal hours to hh:mm and back, and completing what a user typed
 * into a stored time of day.
 */
#include <gtest/gtest.h>

#include "foundation/dates/DateTestLocale.h"
#include "foundation/dates/TimeEditText.h"

TEST(TimeEditTextTest, StepTimeTextCarriesAndWraps)
{
    struct Case
    {
        const char* text;
        int hours;
        int minutes;
        const char* expected;
    };
    const Case cases[] = {
        {"23:59", 0, 1, "00:00"}, {"00:00", -1, 0, "23:00"}, {"07:00", 0, -1, "06:59"}, {"09:30", 1, 0, "10:30"},
        {"23:15", 1, 0, "00:15"}, {"00:00", 0, -1, "23:59"}, {"", 0, 1, "00:01"},
    };
    // Steps carry minutes into hours and wrap past midnight in both directions, so 00:00 minus one
    // minute is 23:59; empty text counts as 00:00.
    for (const auto& c : cases)
        EXPECT_EQ(StepTimeText(c.text, c.hours, c.minutes), c.expected) << c.text;
}

TEST(TimeEditTextTest, HoursTextAndBack)
{
    // HoursText truncates to whole minutes, so 0.999 h, which is 59.94 minutes, gives 00:59;
    // HoursFromText accepts a comma as the decimal point and reads empty text as zero.
    EXPECT_EQ(HoursText(1.5), "01:30");
    EXPECT_EQ(HoursText(2.75), "02:45");
    EXPECT_EQ(HoursText(0.999), "00:59");
    EXPECT_DOUBLE_EQ(HoursFromText("1:30"), 1.5);
    EXPECT_DOUBLE_EQ(HoursFromText("02:45"), 2.75);
    EXPECT_DOUBLE_EQ(HoursFromText("2,5"), 2.5);
    EXPECT_DOUBLE_EQ(HoursFromText(""), 0.0);
}

TEST(TimeEditTextTest, TimeOfDayFromInputCompletesTypedTimes)
{
    DateTestLocale locale("de_DE.UTF-8");
    struct Case
    {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {{"8", "08:00"},     {"830", "08:30"}, {"1745", "17:45"},
                          {"17:45", "17:45"}, {"9:5", "09:05"}, {"", ""}};
    // Each typed form is completed to two-digit hh:mm and empty input clears the value; every case
    // returns true.
    for (const auto& c : cases)
    {
        CString value = "unchanged";
        EXPECT_TRUE(TimeOfDayFromInput(c.typed, value)) << c.typed;
        EXPECT_EQ(value, c.stored) << c.typed;
    }
    CString value = "12:00";
    // Five digits are refused and leave the value untouched, while 2599 is accepted but stores the
    // invalid-date text.
    EXPECT_FALSE(TimeOfDayFromInput("12345", value));
    EXPECT_EQ(value, "12:00");
    EXPECT_TRUE(TimeOfDayFromInput("2599", value));
    EXPECT_EQ(value, "Invalid DateTime");
    EXPECT_EQ(TimeOfDayToText("8:05"), "08:05");
    EXPECT_EQ(TimeOfDayToText(""), "");
}
