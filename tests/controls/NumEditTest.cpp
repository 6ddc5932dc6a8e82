/*
 * Tests CNumEdit, a field that accepts only number characters while typing. Refused characters are
 * typed and then taken back, and a value above the maximum is reported and undone. Leaving the
 * field rewrites its value with the set number of decimals in the user's locale separator.
 */
#include <gtest/gtest.h>

#include "controls/EditTestSupport.h"
#include "controls/NumEdit.h"
#include "foundation/numbers/UserLocaleGuard.h"

using namespace edittest;

namespace
{
using Log = std::vector<std::string>;

class NumEditTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        ControlFixture::SetUp();
        edit = new CNumEdit();
        ASSERT_TRUE(edit->Create(panel, 1006));
    }
    CNumEdit* edit = nullptr;
};
}  // namespace

TEST_F(NumEditTest, TypingKeepsOnlyNumbers)
{
    struct Case
    {
        const char* typed;
        const char* shown;
    };
    // Either comma or dot serves as separator, but only the first one typed counts: in "1,5.2" the
    // dot is dropped and "2" follows "1,5".
    const Case cases[] = {
        {"-", "-"},      {"+", "+"},        {"1,5", "1,5"}, {"1.5", "1.5"}, {"12e", "12"},
        {"1,5,", "1,5"}, {"1,5.2", "1,52"}, {"x", ""},      {"-x1", "-1"},
    };
    for (const auto& c : cases)
    {
        edit->SetWindowText("");
        Type(edit, wxString::FromUTF8(c.typed));
        EXPECT_EQ(edit->GetWindowText(), CString(c.shown)) << c.typed;
    }
    // Refused characters are dropped silently; none of them produces an error report.
    EXPECT_TRUE(ReportedErrors().empty());
}

TEST_F(NumEditTest, RefusedCharacterIsAnnouncedAndUndone)
{
    OwnerLog log(panel);
    CSlot slot;
    slot.Connect(&log, edit->GetTextChangedSignal());
    edit->SetChangeCallback([&log](const CString& o, const CString& n) { log.Change(o, n); });
    edit->SetWindowText("12");
    edit->SetSelection(2, 2);
    SendChar(edit, 'e');
    EXPECT_EQ(edit->GetWindowText(), "12");
    EXPECT_EQ(edit->GetInsertionPoint(), 2) << "the selection comes back";
    // The refused 'e' is first announced as a change and then reverted by a queued second
    // announcement.
    EXPECT_EQ(log.Take(), (Log{"signal 12>12e", "change 12>12e (queued)", "signal 12e>12 (queued)", "modified"}));
}

TEST_F(NumEditTest, ValueAboveTheMaximumIsReportedAndUndone)
{
    edit->SetMaximum(100);
    Type(edit, "150");
    EXPECT_EQ(edit->GetWindowText(), "15");
    auto errors = ReportedErrors();
    ASSERT_EQ(errors.size(), 1u);
    // Only the final '0' pushes the value to 150, so it alone is reported and removed. The maximum
    // is written with two decimals until the whole-number flag is set.
    EXPECT_EQ(errors[0], "Wert 150 zu groß.Max 100.00.");

    ui.ClearRequests();
    edit->SetWholeNumberFlag(1);
    edit->SetWindowText("99");
    edit->SetInsertionPointEnd();
    Type(edit, "9");
    ASSERT_EQ(ReportedErrors().size(), 1u);
    EXPECT_EQ(ReportedErrors()[0], "Wert 999 zu groß.Max 100.");
    EXPECT_EQ(edit->GetWindowText(), "99");

    ui.ClearRequests();
    edit->SetMinimum(50);
    edit->SetWindowText("");
    Type(edit, "-7");
    EXPECT_EQ(edit->GetWindowText(), "-7") << "the minimum is not checked while typing";
    EXPECT_TRUE(ReportedErrors().empty());
}

TEST_F(NumEditTest, LeavingTheFieldWritesItsDecimalsInTheUsersSeparator)
{
    struct Case
    {
        const char* lang;
        const char* typed;
        int decimals;
        const char* shown;
    };
    // Whichever separator was typed, the field is rewritten in the separator of the locale the
    // guard sets for that case; an empty field becomes "0".
    const Case cases[] = {
        {"de_DE.UTF-8", "1,5", 2, "1,50"},
        {"de_DE.UTF-8", "1.5", 1, "1,5"},
        {"en_US.UTF-8", "1,5", 2, "1.50"},
        {"de_DE.UTF-8", "", 0, "0"},
    };
    for (const auto& c : cases)
    {
        UserLocaleGuard locale(c.lang);
        edit->SetDecimals(c.decimals);
        edit->SetWindowText(c.typed);
        SendFocus(edit, false);
        EXPECT_EQ(edit->GetWindowText(), CString(c.shown)) << c.lang << " " << c.typed;
    }
    // The value is expected as 1234.5, so the dot here is taken as a grouping mark and the comma
    // as the decimal separator.
    edit->SetWindowText("1.234,5");
    EXPECT_DOUBLE_EQ(edit->GetNumValue(), 1234.5);
}
