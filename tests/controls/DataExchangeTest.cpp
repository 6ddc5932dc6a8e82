/*
 * Tests the DDX helpers that move values between a CDataExchange and the edit controls of a panel:
 * text that keeps typed input, integers, times of day, hours, numbers, dates and window helpers.
 * Loading and Saving create exchanges in either direction for the same panel. The fixture logs the
 * edit's text-changed signal, so tests can show that exchanges announce nothing. Number and date
 * tests switch to a German locale, which sets the separators and formats expected.
 */
#include <gtest/gtest.h>

#include <wx/stattext.h>

#include "controls/CheckBox.h"
#include "controls/DataExchange.h"
#include "controls/DateNumberExchange.h"
#include "controls/EditTestSupport.h"
#include "controls/FormExchange.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/TextMeasure.h"
#include "controls/UserException.h"
#include "controls/WindowHelpers.h"
#include "foundation/dates/DateParse.h"
#include "foundation/dates/DateTestLocale.h"
#include "foundation/numbers/UserLocaleGuard.h"

using namespace edittest;

namespace
{
class DataExchangeTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        edit = new CNotifyChangeEdit();
        ASSERT_TRUE(edit->Create(panel, 1000));
        // An id in wx's reserved range travels as the control's name.
        reserved = new CNotifyChangeEdit();
        ASSERT_TRUE(reserved->Create(panel, 5503));
        log = std::make_unique<OwnerLog>(panel);
        slot.Connect(log.get(), edit->GetTextChangedSignal());
    }
    void TearDown() override
    {
        ControlFixture::TearDown();
        log.reset();
    }
    // FALSE loads values into the controls, and TRUE saves the controls' text into values.
    CDataExchange Loading() { return CDataExchange(panel, FALSE); }
    CDataExchange Saving() { return CDataExchange(panel, TRUE); }

    CNotifyChangeEdit* edit = nullptr;
    CNotifyChangeEdit* reserved = nullptr;
    std::unique_ptr<OwnerLog> log;
    CSlot slot;
};
}  // namespace

TEST_F(DataExchangeTest, TextKeepInputLeavesTypedTextAlone)
{
    CString value = "xyz";
    edit->SetWindowText("abc");
    CDataExchange load = Loading();
    // The edit already holds text, so loading leaves it alone.
    DDX_TextKeepInput(&load, 1000, value);
    EXPECT_EQ(edit->GetWindowText(), "abc");
    edit->SetWindowText("");
    // Now that the edit is empty, loading fills in the value.
    DDX_TextKeepInput(&load, 1000, value);
    EXPECT_EQ(edit->GetWindowText(), "xyz");
    EXPECT_TRUE(log->Take().empty()) << "filling a form announces nothing";

    edit->SetWindowText("neu");
    CDataExchange save = Saving();
    DDX_TextKeepInput(&save, 1000, value);
    EXPECT_EQ(value, "neu");

    reserved->SetWindowText("");
    // Control 5503 is found through its name, and loading fills it with "neu", the value saved
    // above.
    DDX_TextKeepInput(&load, 5503, value);
    EXPECT_EQ(reserved->GetWindowText(), "neu");
    // A form without control 4711 throws here, unlike the numeric exchanges further down.
    EXPECT_THROW(DDX_TextKeepInput(&load, 4711, value), std::invalid_argument);
}

TEST_F(DataExchangeTest, TextIntRefusesWhatIsNoInteger)
{
    int value = 42;
    CDataExchange load = Loading();
    DDX_TextInt(&load, 1000, value);
    EXPECT_EQ(edit->GetWindowText(), "42");
    CDataExchange save = Saving();
    // Surrounding spaces and a leading sign are accepted.
    for (const char* text : {" 17 ", "-3", "+8"})
    {
        edit->SetWindowText(text);
        DDX_TextInt(&save, 1000, value);
        EXPECT_EQ(value, std::stoi(text));
    }
    for (const char* text : {"12a", "", "1.5", "-"})
    {
        ui.ClearRequests();
        edit->SetWindowText(text);
        value = 7;
        // Each failure throws after exactly one message and leaves value at 7.
        EXPECT_THROW(DDX_TextInt(&save, 1000, value), CUserException) << text;
        EXPECT_EQ(value, 7);
        ASSERT_EQ(ui.Requests().size(), 1u);
        EXPECT_EQ(ui.Requests()[0].text, "Geben Sie eine ganze Zahl ein.");
    }
}

TEST_F(DataExchangeTest, TimeHoursAndNumbers)
{
    DateTestLocale dates("de_DE.UTF-8");
    UserLocaleGuard numbers("de_DE.UTF-8");
    CDataExchange load = Loading();
    CDataExchange save = Saving();

    CString time = "8:05";
    DDX_TimeOfDayText(&load, 1000, time);
    EXPECT_EQ(edit->GetWindowText(), "08:05");
    // One or two digits are hours, three or four are H MM or HH MM, and empty text stays empty.
    const char* const typed[][2] = {{"8", "08:00"}, {"830", "08:30"}, {"1745", "17:45"}, {"17:45", "17:45"}, {"", ""}};
    for (const auto& t : typed)
    {
        edit->SetWindowText(t[0]);
        DDX_TimeOfDayText(&save, 1000, time);
        EXPECT_EQ(time, t[1]) << t[0];
    }
    time = "12:00";
    // Five digits are no time, so time keeps 12:00 and no exception is raised.
    edit->SetWindowText("12345");
    DDX_TimeOfDayText(&save, 1000, time);
    EXPECT_EQ(time, "12:00");

    double hours = 2.75;
    // 2.75 hours are 2 hours and 45 minutes.
    DDX_HoursText(&load, 1000, hours);
    EXPECT_EQ(edit->GetWindowText(), "02:45");
    edit->SetWindowText("1:30");
    DDX_HoursText(&save, 1000, hours);
    EXPECT_DOUBLE_EQ(hours, 1.5);

    double number = 1234.5;
    DDX_DoubleText(&load, 1000, number, 2);
    EXPECT_EQ(edit->GetWindowText(), "1234,50");
    // Saving also accepts the German thousands separator.
    edit->SetWindowText("1.234,56");
    DDX_DoubleText(&save, 1000, number, 2);
    EXPECT_DOUBLE_EQ(number, 1234.56);
    EXPECT_TRUE(log->Take().empty());

    // A form without the control is left alone.
    DDX_DoubleText(&save, 4711, number, 2);
    DDX_HoursText(&save, 4711, hours);
    // Neither call throws or changes its value.
    EXPECT_DOUBLE_EQ(number, 1234.56);
}

TEST_F(DataExchangeTest, DatesKeepTheirNumberWhenCleared)
{
    DateTestLocale dates("de_DE.UTF-8");
    COleDateTime date = MakeDate(2026, 3, 2);
    CDataExchange load = Loading();
    DDX_DateText(&load, 1000, date);
    EXPECT_EQ(edit->GetWindowText(), "02.03.2026");
    edit->SetWindowText("");
    CDataExchange save = Saving();
    // Empty text marks the date invalid but keeps its day number, and loading an invalid date
    // shows empty text.
    DDX_DateText(&save, 1000, date);
    EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
    EXPECT_DOUBLE_EQ(date.m_dt, MakeDate(2026, 3, 2).m_dt);
    DDX_DateText(&load, 1000, date);
    EXPECT_EQ(edit->GetWindowText(), "");

    COleDateTime stamp(2026, 3, 2, 14, 30, 5);
    DDX_DateTimeText(&load, 1000, stamp);
    EXPECT_EQ(edit->GetWindowText(), "02.03.2026 14:30:05");
    edit->SetWindowText("05.04.2026 08:15:00");
    DDX_DateTimeText(&save, 1000, stamp);
    EXPECT_DOUBLE_EQ(stamp.m_dt, COleDateTime(2026, 4, 5, 8, 15, 0).m_dt);
}

TEST_F(DataExchangeTest, WindowHelpers)
{
    int changed = 0;
    // changed is raised only when the visibility really changes, so showing a shown edit leaves it
    // at 0.
    SetWindowVisible(edit, TRUE, &changed);
    EXPECT_EQ(changed, 0);
    SetWindowVisible(edit, FALSE, &changed);
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(edit->IsShown());
    changed = 0;
    SetWindowVisible(edit, FALSE, &changed);
    EXPECT_EQ(changed, 0);
    SetWindowVisible(edit, TRUE, &changed);
    EXPECT_EQ(changed, 1);

    CSize empty;
    GetTextSize(empty, "", "MS Sans Serif", 8);
    // Caption width is the text width in MS Sans Serif 8 plus 20, and a null window counts as
    // empty text.
    EXPECT_EQ(GetCaptionWidth(nullptr), empty.cx + 20);
    auto* label = new wxStaticText(panel, wxID_ANY, "Neue Spaltendefinition");
    CSize caption;
    GetTextSize(caption, "Neue Spaltendefinition", "MS Sans Serif", 8);
    EXPECT_EQ(GetCaptionWidth(label), caption.cx + 20);
    EXPECT_EQ(GetWindowTextOrEmpty(nullptr), "");
    EXPECT_EQ(GetWindowTextOrEmpty(label), "Neue Spaltendefinition");
}
