/*
 * Tests the helpers behind a date input field. A step pattern marks which characters of the shown
 * date are day, month or year, and StepDatePart moves one such part up or down. ValidateDateText
 * reads typed text against today's date. It returns 1 with a hint, or 0 with an error hint and the
 * character range to mark. Results depend on the locale, which each test sets through
 * DateTestLocale.
 */
#include <gtest/gtest.h>

#include "foundation/dates/DateEditText.h"
#include "foundation/dates/DateFormat.h"
#include "foundation/dates/DateParse.h"
#include "foundation/dates/DateTestLocale.h"

TEST(DateEditTextTest, StepPatternFollowsTheShownDate)
{
    {
        DateTestLocale locale("de_DE.UTF-8");
        EXPECT_EQ(GetDateStepPattern(MakeDate(2026, 3, 5)), "dd.mm.yyyy");
        EXPECT_EQ(GetFixedDateStepPattern(), "dd.mm.yyyy");
    }
    {
        DateTestLocale locale("en_US.UTF-8");
        // In US form the pattern follows the digit widths of the shown date: 3/5 gives m/d, 3/15
        // gives m/dd and 11/15 gives mm/dd.
        EXPECT_EQ(GetDateStepPattern(MakeDate(2026, 3, 5)), "m/d/yyyy");
        EXPECT_EQ(GetDateStepPattern(MakeDate(2026, 3, 15)), "m/dd/yyyy");
        EXPECT_EQ(GetDateStepPattern(MakeDate(2026, 11, 15)), "mm/dd/yyyy");
        EXPECT_EQ(GetFixedDateStepPattern(), "mm/%e/yyyy");  // only the fixed-width codes are replaced
    }
    // DatePartAt returns the pattern character at a position, or 0 outside the pattern, as at
    // position 10 of the 10-character pattern or at -1.
    EXPECT_EQ(DatePartAt("dd.mm.yyyy", 0), 'd');
    EXPECT_EQ(DatePartAt("dd.mm.yyyy", 2), '.');
    EXPECT_EQ(DatePartAt("dd.mm.yyyy", 9), 'y');
    EXPECT_EQ(DatePartAt("dd.mm.yyyy", 10), 0);
    EXPECT_EQ(DatePartAt("dd.mm.yyyy", -1), 0);
}

TEST(DateEditTextTest, StepDatePartWrapsMonthsAndRefusesMissingDays)
{
    struct Case
    {
        COleDateTime from;
        char part;
        int step;
        COleDateTime expected;
    };
    const Case cases[] = {
        {MakeDate(2026, 12, 15), 'm', 1, MakeDate(2027, 1, 15)},
        {MakeDate(2026, 1, 15), 'm', -1, MakeDate(2025, 12, 15)},
        {MakeDate(2026, 12, 31), 'd', 1, MakeDate(2027, 1, 1)},
        {MakeDate(2026, 3, 1), 'd', -1, MakeDate(2026, 2, 28)},
        {MakeDate(2026, 3, 1), 'y', 1, MakeDate(2027, 3, 1)},
        {MakeDate(2026, 3, 1), '.', 1, MakeDate(2026, 3, 1)},
    };
    // Month and day steps carry into the year, and a separator character leaves the date
    // unchanged. A step that lands on a missing day, such as 31 February or 29 February 2025,
    // yields an invalid date instead of being clamped.
    for (const auto& c : cases)
    {
        COleDateTime stepped = StepDatePart(c.from, c.part, c.step);
        ASSERT_EQ(stepped.GetStatus(), COleDateTime::valid) << c.part;
        EXPECT_DOUBLE_EQ(stepped.m_dt, c.expected.m_dt) << c.part << c.step;
    }
    EXPECT_EQ(StepDatePart(MakeDate(2026, 1, 31), 'm', 1).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(StepDatePart(MakeDate(2024, 2, 29), 'y', 1).GetStatus(), COleDateTime::invalid);
}

TEST(DateEditTextTest, HintShowsWeekdayDateAndDistance)
{
    DateTestLocale locale("de_DE.UTF-8");
    struct Case
    {
        COleDateTime today;
        const char* text;
        const char* hint;
    };
    // The hint starts with the short weekday. The full date follows only when the text is not
    // already in standard form, and then the distance in days from today. 2 March 2026 is 5 days
    // after 25 February 2026, and typing today's date shows only the weekday.
    const Case cases[] = {
        {MakeDate(2026, 2, 25), "02.03.2026", "Mo  [+5] "},
        {MakeDate(2026, 2, 25), "2.3.2026", "Mo, 02.03.2026 [+5] "},
        {MakeDate(2026, 12, 12), "05.12.2026", "Sa  [-7] "},
        {MakeDate(2026, 12, 12), "12.12.2026", "Sa "},
    };
    for (const auto& c : cases)
    {
        CString hint;
        // Preset values show that a valid date does not write the marked range.
        int start = 42;
        int end = 43;
        EXPECT_EQ(ValidateDateText(c.text, c.today, hint, start, end), 1) << c.text;
        EXPECT_EQ(hint, c.hint) << c.text;
        EXPECT_EQ(start, 42) << "a valid date marks nothing";
        EXPECT_EQ(end, 43);
    }
}

TEST(DateEditTextTest, ShorthandHintNamesTheFullDate)
{
    DateTestLocale locale("de_DE.UTF-8");
    // Uses the real today, because "05" is read as the 5th of the current month. The expected
    // distance is worked out the same way: on the 12th it is " [-7] ", and on the 5th itself it is
    // empty.
    COleDateTime today = TodayAtMidnight();
    COleDateTime fifth = MakeDate(today.GetYear(), today.GetMonth(), 5);
    int days = today.GetDay() - 5;
    CString distance =
        days == 0 ? CString() : CString(days > 0 ? " [-" : " [+") + CString(std::to_string(std::abs(days))) + "] ";
    CString hint;
    int start = 0;
    int end = 0;
    ASSERT_EQ(ValidateDateText("05", today, hint, start, end), 1);
    EXPECT_EQ(hint, WeekdayShortName(fifth) + ", " + DateToString(fifth) + distance);
}

TEST(DateEditTextTest, UnreadableTextIsMarkedWhole)
{
    DateTestLocale locale("de_DE.UTF-8");
    // Empty text, a lone digit, a day that does not exist and letters all return 0 with the error
    // hint. The whole text is marked from 0 to its last character, so empty text gives end -1.
    for (const char* text : {"", "5", "31.02.2026", "Größe"})
    {
        CString hint;
        int start = 7;
        int end = 7;
        EXPECT_EQ(ValidateDateText(text, MakeDate(2026, 2, 25), hint, start, end), 0) << text;
        EXPECT_EQ(hint, "Ungültiges Datum");
        EXPECT_EQ(start, 0);
        // CharCount counts characters, not bytes, so "Größe" ends at 4.
        EXPECT_EQ(end, CharCount(text) - 1) << text;
    }
}
