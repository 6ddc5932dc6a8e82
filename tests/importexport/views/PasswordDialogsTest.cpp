/*
 * Tests CPasswordDialog against a scripted user interface that the fixture installs for each test,
 * so messages the dialog raises are recorded as requests instead of shown. The new-password form
 * has two masked edits and refuses unequal texts, while the plain form has one edit and shows its
 * caption.
 */
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/textctrl.h>

#include "controls/NotifyChangeEdit.h"
#include "importexport/views/PasswordDialogs.h"
#include "platform/UserInterface.h"
#include "platform/WindowMessages.h"

namespace
{
class PasswordDialogsTest : public ::testing::Test
{
protected:
    // Installing in SetUp and putting the previous interface back in TearDown keeps one test's
    // recorded requests out of the next.
    void SetUp() override { m_previous = SetUserInterface(&ui); }
    void TearDown() override { SetUserInterface(m_previous); }

    CScriptedUserInterface ui;

private:
    IUserInterface* m_previous = nullptr;
};
}  // namespace

TEST_F(PasswordDialogsTest, NewPasswordNeedsEqualTextsAndTheEditsAreMasked)
{
    CPasswordDialog dialog(nullptr, CString(), true);
    ASSERT_NE(dialog.GetRepetitionEdit(), nullptr);
    EXPECT_TRUE(dialog.GetPasswordEdit()->HasFlag(wxTE_PASSWORD));
    EXPECT_TRUE(dialog.GetRepetitionEdit()->HasFlag(wxTE_PASSWORD));
    EXPECT_EQ(dialog.GetPasswordEdit()->GetName(), "CNeues_Passwort_PASSWORT");

    dialog.SetTexts("abc", "ABC");
    // Texts that differ only in case count as unequal, so the refusal records exactly one message
    // and leaves the typed password as it was.
    EXPECT_FALSE(dialog.Accept());
    ASSERT_EQ(ui.Requests().size(), 1u);
    EXPECT_EQ(ui.Requests()[0].text, "Paßwort und Paßwortwiederholung stimmen nicht überein");
    EXPECT_EQ(dialog.GetPassword(), "abc");

    // Two empty texts are equal, so the dialog accepts them.
    dialog.SetTexts("", "");
    EXPECT_TRUE(dialog.Accept());
    dialog.SetTexts("x", "x");
    dialog.Wipe();
    EXPECT_EQ(dialog.GetPassword(), "");
    EXPECT_EQ(dialog.GetRepetition(), "");
}

TEST_F(PasswordDialogsTest, PasswordDialogShowsItsCaption)
{
    CPasswordDialog dialog(nullptr, "Zugang", false);
    EXPECT_EQ(dialog.GetTitle(), "Zugang");
    EXPECT_EQ(dialog.GetRepetitionEdit(), nullptr);
    EXPECT_EQ(dialog.GetPasswordEdit()->GetName(), "CPassworteingabe_PASSWORT");
    dialog.SetTexts("geheim", CString());
    EXPECT_TRUE(dialog.Accept());
    EXPECT_TRUE(ui.Requests().empty());
}

// The edits are pale yellow, and the document's update command makes them so again whatever they were meanwhile.
TEST_F(PasswordDialogsTest, TheUpdateCommandGivesTheEditsTheirColourBack)
{
    const wxColour paleYellow(0xFF, 0xFF, 0xE1);
    CPasswordDialog dialog(nullptr, CString(), true);
    for (CNotifyChangeEdit* edit : {dialog.GetPasswordEdit(), dialog.GetRepetitionEdit()})
    {
        EXPECT_EQ(edit->GetBackgroundColour(), paleYellow);
        edit->SetFieldBackColor(0xFFFFFF);
    }
    // The event id is the number registered for the update message's name, sent to the dialog as a
    // menu command.
    wxCommandEvent update(wxEVT_MENU, static_cast<int>(RegisterWindowMessage("KESTOUPDATEDOCUMENT")));
    dialog.GetEventHandler()->ProcessEvent(update);
    for (CNotifyChangeEdit* edit : {dialog.GetPasswordEdit(), dialog.GetRepetitionEdit()})
        EXPECT_EQ(edit->GetBackgroundColour(), paleYellow) << edit->GetName();
}
