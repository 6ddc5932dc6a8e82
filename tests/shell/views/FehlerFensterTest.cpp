/*
 * Tests the error record and the modal dialog that shows it. The tests cover three things: how a
 * record is filled from a message and a title, the countdown caption that closes the dialog as OK,
 * and a window without auto-close that waits and then is cancelled. `ShowModal` blocks the test,
 * so `WhenErrorWindowIsOpen` queues the test's steps onto the event loop, where they run inside
 * the dialog's own modal loop. Those steps tick the timer, type into the edit and end the dialog.
 * Their results are captured by reference and checked once `ShowModal` returns.
 */
#include <gtest/gtest.h>

#include <functional>

#include <wx/app.h>

#include "controls/MemoEdit.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/WxConvert.h"
#include "shell/views/FehlerFenster.h"
#include "shell/views/FehlerFenster_Dialog.h"
#include "support/ScreenShot.h"

namespace
{
// Runs the action inside the error window's own loop.
void WhenErrorWindowIsOpen(std::function<void(CFehlerFenster_Dialog*)> action, int rounds = 2000)
{
    // Each queued round that finds no modal error dialog queues itself again, so there are at most
    // rounds + 1 tries. After that it stops, and the action never runs.
    wxTheApp->CallAfter(
        [action, rounds]
        {
            for (wxWindow* window : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<CFehlerFenster_Dialog*>(window); dialog && dialog->IsModal())
                {
                    action(dialog);
                    // Returning here stops the search, so the action runs on one dialog only.
                    return;
                }
            if (rounds > 0)
                WhenErrorWindowIsOpen(action, rounds - 1);
        });
}

TEST(FehlerFensterTest, TheRecordTakesTheTitleAsTextWhenTheMessageIsEmpty)
{
    struct Case
    {
        const char* message;
        const char* title;
        const char* description;
        const char* caption;
    };
    // With a message, the description is the message and the title becomes the caption. With an
    // empty message, the title becomes the description and the caption stays empty, as in the
    // second row.
    const Case cases[] = {
        {"Eingabe mit maximal 5 Zeichen", "", "Eingabe mit maximal 5 Zeichen", ""},
        {"", "Nur Titel", "Nur Titel", ""},
        {"Schlüssel", "Meldungstext", "Schlüssel", "Meldungstext"},
    };
    for (const Case& c : cases)
    {
        CFehlerFenster record;
        CFehlerFenster::Fill(record, c.message, c.title, 1);
        EXPECT_EQ(record.GetDescription(), c.description);
        EXPECT_EQ(record.GetTitle(), c.caption);
        // `Fill` always starts the countdown at 5, and its last argument becomes the auto-close
        // flag.
        EXPECT_EQ(record.GetCountdown(), 5);
        EXPECT_EQ(record.GetAutoClose(), 1);
        EXPECT_NE(record.GetTime().Find(':'), -1) << "date and time";
    }
}

TEST(FehlerFensterTest, TheCaptionCountsDownAndTheSeventhTickClosesAsOk)
{
    CFehlerFenster record;
    CFehlerFenster::Fill(record, "Bericht konnte nicht markiert werden.", "", 1);
    std::vector<wxString> captions;
    bool closedAsOk = false;
    WhenErrorWindowIsOpen(
        [&](CFehlerFenster_Dialog* dialog)
        {
            // The test ticks itself, from a known countdown.
            dialog->StopCountdownTimer();
            // The captions below start at 05, so the dialog counts from the record's countdown.
            record.SetCountdown(5);
            EXPECT_EQ(CStringFromWx(dialog->GetDescriptionEdit()->GetValue()), "Bericht konnte nicht markiert werden.");
            // Typed before the countdown ends, the text goes back into the record.
            dialog->GetDescriptionEdit()->ChangeValue(wxString::FromUTF8("ergänzt"));
            // With a countdown of 5, ticks one to six show 05 down to 00.
            for (int tick = 0; tick < 6; ++tick)
            {
                dialog->OnTimerTick();
                captions.push_back(dialog->GetTitle());
            }
            dialog->OnTimerTick();
            // The seventh tick ends the dialog. It counts as OK if the dialog has already left its
            // modal state or returned `wxID_OK`.
            closedAsOk = !dialog->IsModal() || dialog->GetReturnCode() == wxID_OK;
        });
    EXPECT_TRUE(record.ShowModal(nullptr));
    EXPECT_TRUE(closedAsOk);
    const std::vector<wxString> expected = {"05 ", "04 ", "03 ", "02 ", "01 ", "00 "};
    EXPECT_EQ(captions, expected);
    // The text typed into the edit before the countdown ends is written back into the record on
    // OK.
    EXPECT_EQ(record.GetDescription(), "ergänzt");
}

TEST(FehlerFensterTest, WithoutAutoCloseTheWindowWaitsAndCancelKeepsTheRecord)
{
    CFehlerFenster record;
    CFehlerFenster::Fill(record, "Paßwort und Paßwortwiederholung stimmen nicht überein", "Titel", 0);
    bool stillOpen = false;
    WhenErrorWindowIsOpen(
        [&](CFehlerFenster_Dialog* dialog)
        {
            qvtest::SaveWindowShot(dialog, "error_window");
            // With auto-close 0, ten ticks neither close the dialog nor change its caption from
            // the title.
            for (int tick = 0; tick < 10; ++tick)
                dialog->OnTimerTick();
            stillOpen = dialog->IsModal();
            EXPECT_EQ(dialog->GetTitle(), "Titel");
            dialog->GetDescriptionEdit()->ChangeValue("verworfen");
            dialog->EndModal(wxID_CANCEL);
        });
    // Cancel makes `ShowModal` return false, and the record keeps its message rather than the
    // typed text.
    EXPECT_FALSE(record.ShowModal(nullptr));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(record.GetDescription(), "Paßwort und Paßwortwiederholung stimmen nicht überein");
}
}  // namespace
