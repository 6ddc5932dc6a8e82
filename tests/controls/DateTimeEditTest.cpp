/*
 * Tests for the date, date-and-time and time edit controls under a German test locale. Each test
 * builds a control on the fixture's panel through Make, then drives it with focus changes, typed
 * characters, key-down, wheel events and caret placement from the edit test support. It then
 * checks the window text, the validity, the hint text and the caret. Text-changed and Down signals
 * are routed into an OwnerLog, so a test can compare the exact announcements a control sent.
 * Expectations based on the current date are computed while the test runs, so they hold on any
 * day.
 */
#include <gtest/gtest.h>

#include "controls/DateEdit.h"
#include "controls/DateTimeEdit.h"
#include "controls/EditTestSupport.h"
#include "controls/TimeEdit.h"
#include "foundation/dates/DateArithmetic.h"
#include "foundation/dates/DateEditText.h"
#include "foundation/dates/DateFormat.h"
#include "foundation/dates/DateParse.h"
#include "foundation/dates/DateTestLocale.h"

using namespace edittest;

namespace
{
class DateTimeEditTest : public ControlFixture
{
protected:
    // Creates a control of type T on the fixture's panel with the given id and a fixed size. A
    // failed Create is only reported through EXPECT_TRUE, so the test goes on with the returned
    // pointer.
    template <typename T>
    T* Make(int id)
    {
        auto* edit = new T();
        EXPECT_TRUE(edit->Create(panel, id));
        edit->SetSize(20, 60, 200, 24);
        return edit;
    }
    // Places the caret as an empty selection at position; the step and Space handlers act on the
    // part of the text under this caret.
    static void Caret(CNotifyChangeEdit* edit, int position) { edit->SetSelection(position, position); }

    // The expected messages and weekday names in these tests are German, which matches this
    // locale.
    DateTestLocale locale{"de_DE.UTF-8"};
};

// Today's date in the text form the date field writes out, for direct comparison with
// GetWindowText.
CString Today()
{
    return DateToString(TodayAtMidnight());
}
}  // namespace

TEST_F(DateTimeEditTest, TypedShorthandShowsTheFullDateInTheHint)
{
    auto* edit = Make<CDateEdit>(1000);
    SendFocus(edit, true);
    // A freshly focused empty field already counts as invalid, and the hint window is shown with
    // the error text.
    EXPECT_EQ(edit->IsValid(), 0);
    EXPECT_EQ(edit->GetErrorText(), "Ungültiges Datum");
    ASSERT_NE(edit->GetHintWindow(), nullptr);
    EXPECT_TRUE(edit->GetHintWindow()->IsShown());

    Type(edit, "0");
    EXPECT_EQ(edit->GetErrorText(), "Ungültiges Datum") << "a single digit is no date";
    // After "0", typing "5" gives "05", read as the fifth of the current month and year. The first
    // four characters of the hint are then that day's weekday short name followed by comma and
    // space.
    Type(edit, "5");
    COleDateTime today = TodayAtMidnight();
    COleDateTime fifth = MakeDate(today.GetYear(), today.GetMonth(), 5);
    EXPECT_EQ(edit->IsValid(), 1);
    EXPECT_EQ(edit->GetErrorText().Left(4), WeekdayShortName(fifth) + ", ");
    EXPECT_EQ(edit->GetHintWindow()->GetText(), edit->GetErrorText());

    // Leaving the field writes the date out; an empty field becomes the invalid date.
    SendFocus(edit, false);
    EXPECT_EQ(edit->GetWindowText(), DateToString(fifth));
    EXPECT_FALSE(edit->GetHintWindow()->IsShown());
    edit->SetWindowText("");
    SendFocus(edit, false);
    EXPECT_EQ(edit->GetWindowText(), "??.??.????");

    // The date-and-time field keeps what was typed.
    auto* dateTime = Make<CDateTimeEdit>(1001);
    SendFocus(dateTime, true);
    SendFocus(dateTime, false);
    // Unlike the date field, an empty date-and-time field stays empty after focus and blur.
    EXPECT_EQ(dateTime->GetWindowText(), "");
}

TEST_F(DateTimeEditTest, HintForTodayIsTheWeekdayAlone)
{
    auto* edit = Make<CDateEdit>(1000);
    edit->SetWindowText(Today());
    SendFocus(edit, true);
    // When the date is today the hint is only the weekday name and a space, with no date after it.
    EXPECT_EQ(edit->GetErrorText(), WeekdayShortName(TodayAtMidnight()) + " ");
}

TEST_F(DateTimeEditTest, UpAndDownStepThePartUnderTheCaret)
{
    struct Case
    {
        const char* text;
        int caret;
        int key;
        const char* expected;
    };
    // In "15.12.2026", caret 0 is before the day, 3 and 4 are in the month, 7 is in the year, and
    // 2 is just before the first dot. Down adds and Up subtracts, carrying into the year: 12.2026
    // plus a month is 01.2027, and 01.2026 minus a month is 12.2025. Down on the month of
    // 31.01.2026 would give 31.02, which does not exist, so the invalid date is shown. Caret 2 and
    // text that is no date change nothing.
    const Case cases[] = {
        {"15.12.2026", 3, WXK_DOWN, "15.01.2027"}, {"15.01.2026", 4, WXK_UP, "15.12.2025"},
        {"31.12.2026", 0, WXK_DOWN, "01.01.2027"}, {"31.01.2026", 3, WXK_DOWN, "??.??.????"},
        {"15.06.2026", 7, WXK_DOWN, "15.06.2027"}, {"15.06.2026", 2, WXK_DOWN, "15.06.2026"},
        {"Unsinn", 0, WXK_DOWN, "Unsinn"},
    };
    auto* date = Make<CDateEdit>(1000);
    auto* dateTime = Make<CDateTimeEdit>(1001);
    // Both field kinds must step the same way, so every case runs through the date field and then
    // the date-and-time field.
    for (CNotifyChangeEdit* edit : {static_cast<CNotifyChangeEdit*>(date), static_cast<CNotifyChangeEdit*>(dateTime)})
    {
        for (const auto& c : cases)
        {
            edit->SetWindowText(c.text);
            Caret(edit, c.caret);
            // A false result means the control kept the arrow key for itself instead of passing it
            // on.
            EXPECT_FALSE(SendKeyDown(edit, c.key)) << "the step takes the key";
            EXPECT_EQ(edit->GetWindowText(), CString(c.expected)) << c.text << " at " << c.caret;
            long from = -1, to = -1;
            // The selection start must equal the caret set before, even though the whole text was
            // replaced.
            edit->GetSelection(&from, &to);
            EXPECT_EQ(from, c.caret) << "the caret stays";
        }
    }
    // The stepped invalid date is reported by the hint.
    date->SetWindowText("31.01.2026");
    Caret(date, 3);
    SendKeyDown(date, WXK_DOWN);
    EXPECT_EQ(date->IsValid(), 0);
    EXPECT_EQ(date->GetErrorText(), "Ungültiges Datum");
}

TEST_F(DateTimeEditTest, SpacePutsInTodayUnlessReadOnly)
{
    auto* edit = Make<CDateEdit>(1000);
    OwnerLog log(panel);
    CSlot slot;
    // Each text change is logged as "signal old>new", so the log shows exactly one change from the
    // old date to today.
    slot.Connect(&log, edit->GetTextChangedSignal());
    edit->SetWindowText("01.01.2020");
    // Space replaces the text with today, and the true result means the key-down is passed on, so
    // the space character arrives afterwards.
    EXPECT_TRUE(SendKeyDown(edit, WXK_SPACE)) << "the space character still follows";
    EXPECT_EQ(edit->GetWindowText(), Today());
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"signal 01.01.2020>" + Today().str()}));
    // The space typed after it goes in at the caret, which a new text puts at the start: still today.
    SendChar(edit, ' ');
    EXPECT_EQ(edit->GetWindowText(), " " + Today());
    EXPECT_EQ(edit->IsValid(), 1);
    // Parsing accepts the leading space, so the field is both valid and today.
    EXPECT_TRUE(IsSameDay(ParseDateInput(edit->GetWindowText()), TodayAtMidnight()));

    edit->SetWindowText("01.01.2020");
    // In read-only mode Space and Down are swallowed without touching the text or the caret; Tab
    // still passes on.
    edit->SetEditable(false);
    Caret(edit, 4);
    EXPECT_FALSE(SendKeyDown(edit, WXK_SPACE));
    EXPECT_FALSE(SendKeyDown(edit, WXK_DOWN));
    EXPECT_EQ(edit->GetWindowText(), "01.01.2020");
    EXPECT_EQ(edit->GetInsertionPoint(), 4);
    EXPECT_TRUE(SendKeyDown(edit, WXK_TAB)) << "a read-only field still lets the user move on";
}

TEST_F(DateTimeEditTest, WheelTowardsTheUserAddsToADateAndSubtractsFromATime)
{
    // The pointer stands outside the field, so the caret stays where it is.
    const wxPoint outside(-10, -10);
    auto* date = Make<CDateEdit>(1000);
    date->SetWindowText("15.06.2026");
    Caret(date, 8);
    // With the caret at 8 in the year, a wheel delta of -120 adds a year to the date and +120
    // takes it back.
    SendWheel(date, -120, outside);
    EXPECT_EQ(date->GetWindowText(), "15.06.2027");
    SendWheel(date, 120, outside);
    EXPECT_EQ(date->GetWindowText(), "15.06.2026");

    auto* time = Make<CTimeEdit>(1001);
    time->SetWindowText("10:30");
    Caret(time, 4);
    // On a time field, -120 subtracts a minute at caret 4, but only while the pointer at (5, 5)
    // lies over the field.
    SendWheel(time, -120, wxPoint(5, 5));
    EXPECT_EQ(time->GetWindowText(), "10:29");
    SendWheel(time, -120, outside);
    EXPECT_EQ(time->GetWindowText(), "10:29") << "only a pointer over the field steps a time";
}

TEST_F(DateTimeEditTest, TimeFieldTypesDigitsAndAddsTheColon)
{
    auto* time = Make<CTimeEdit>(1000);
    OwnerLog log(panel);
    CSlot slot;
    slot.Connect(&log, time->GetTextChangedSignal());
    // "09" stays as typed. A third digit makes the field put in the colon first, giving "09:3"
    // with the caret after the 3.
    Type(time, "09");
    EXPECT_EQ(time->GetWindowText(), "09");
    Type(time, "3");
    EXPECT_EQ(time->GetWindowText(), "09:3");
    EXPECT_EQ(time->GetInsertionPoint(), 4);
    // Only the added colon is announced; the typed digits pass no announcement.
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"signal 09>09:"}));

    // Of "a:-0" only the digit is kept, which completes "09:30".
    Type(time, "a:-0");
    EXPECT_EQ(time->GetWindowText(), "09:30") << "letters and colons are never typed";
    // Caret 3 is right after the colon, where Backspace (character 8) does nothing on a full time;
    // at 5 it removes the last digit as usual.
    Caret(time, 3);
    SendChar(time, 8);
    EXPECT_EQ(time->GetWindowText(), "09:30") << "Backspace behind the colon of a full time";
    Caret(time, 5);
    SendChar(time, 8);
    EXPECT_EQ(time->GetWindowText(), "09:3");
}

TEST_F(DateTimeEditTest, TimeKeysStepHoursOrMinutes)
{
    struct Case
    {
        const char* text;
        int caret;
        int key;
        const char* expected;
    };
    // Caret 4 and 5 are in the minutes, 0 and 2 in the hours, and 3 is right after the colon. Down
    // adds and Up subtracts, wrapping within the day: 23:59 plus a minute is 00:00, and 00:00
    // minus an hour is 23:00. 07:00 minus a minute borrows an hour to give 06:59, and caret 3
    // leaves the text alone.
    const Case cases[] = {
        {"23:59", 5, WXK_DOWN, "00:00"}, {"00:00", 0, WXK_UP, "23:00"},   {"07:00", 4, WXK_UP, "06:59"},
        {"07:00", 2, WXK_DOWN, "08:00"}, {"07:00", 3, WXK_DOWN, "07:00"},
    };
    auto* time = Make<CTimeEdit>(1000);
    CSlot downSlot;
    OwnerLog log(panel);
    // The Down signal is watched so the test can show that the arrow key goes to stepping and not
    // to the signal.
    downSlot.Connect(&log, time->GetDownSignal());
    for (const auto& c : cases)
    {
        time->SetWindowText(c.text);
        Caret(time, c.caret);
        SendKeyDown(time, c.key);
        EXPECT_EQ(time->GetWindowText(), CString(c.expected)) << c.text << " at " << c.caret;
        EXPECT_EQ(time->GetInsertionPoint(), c.caret);
    }
    EXPECT_TRUE(log.Take().empty()) << "Down steps the time and emits no Down signal";
}
