/*
 * Tests the message pane through the global message functions, which reach the pane once the
 * fixture has installed it as theMessagePane. A scripted user interface replaces the real one, so
 * every error window the pane raises becomes a recorded request that the tests can count and
 * inspect. Each test adds rows with ShowMessage or ShowEntryMessage and then checks row order,
 * removal by key and entry, row colours, double-click and menu navigation to tree entries, and the
 * pane's drawing. TearDown resets every global it or a test changed, so later tests start from no
 * pane, no current entry and the previous interface.
 */
#include <gtest/gtest.h>

#include "controls/WxConvert.h"
#include "model/CurrentEntry.h"
#include "platform/UserInterface.h"
#include "shell/PaneServices.h"
#include "shell/views/Meldungen.h"
#include "shell/views/PaneTestSupport.h"
#include "support/ScreenShot.h"

namespace
{
class MeldungenTest : public ::testing::Test
{
protected:
    // The previous interface is kept so TearDown can put it back; the pane is installed as
    // theMessagePane, so the free message functions below write into this window.
    void SetUp() override
    {
        m_previousUi = SetUserInterface(&ui);
        theMessagePane = window.pane;
    }
    // Both globals are cleared because the window and the project's folders are destroyed with the
    // fixture, and neither global may keep pointing at them after the test.
    void TearDown() override
    {
        theMessagePane = nullptr;
        theCurrentEntry = nullptr;
        SetUserInterface(m_previousUi);
    }

    CMeldungListctrl& List() { return window.pane->GetList(); }
    // The wx text is converted to CString, so cells compare directly with char literals and with
    // CString sums.
    CString Cell(long row, int column) { return CStringFromWx(List().GetItemText(row, column)); }

    CScriptedUserInterface ui;
    // A shown frame with the pane as its only child; the fixture reaches the list control through
    // its pane.
    panetest::PaneFrame<CMeldungen> window{"Meldungen"};
    panetest::ProjectFixture project;

private:
    IUserInterface* m_previousUi = nullptr;
};

// Every new message goes to row 0 with the key in column 0 and the text in column 1. The request
// count grows by one only for cases marked raisesError: after the first five keys it is still 0,
// and "ABC" makes it 1.
TEST_F(MeldungenTest, NewestMessageStandsOnTopAndOnlyErrorKeysRaiseTheErrorWindow)
{
    struct Case
    {
        const char* key;
        bool raisesError;
    };
    // Keys count characters, not bytes: "ÄÖ" has two.
    const Case cases[] = {{"-", false},  {"", false},   {"SER", false}, {"AB", false},
                          {"ÄÖ", false}, {"ABC", true}, {"ÄÖÜ", true},  {"ser", true}};
    size_t expectedErrors = 0;
    for (const Case& c : cases)
    {
        ShowMessage(c.key, CString("Text ") + c.key);
        EXPECT_EQ(Cell(0, 0), c.key);
        EXPECT_EQ(Cell(0, 1), CString("Text ") + c.key);
        expectedErrors += c.raisesError ? 1 : 0;
        // ASSERT rather than EXPECT, so back() below never runs on a list with the wrong size.
        ASSERT_EQ(ui.Requests().size(), expectedErrors) << c.key;
        if (c.raisesError)
        {
            // A raised error carries the key as its text and the message text as its caption.
            EXPECT_EQ(ui.Requests().back().kind, CScriptedUserInterface::RequestKind::reportError);
            EXPECT_EQ(ui.Requests().back().text, c.key);
            EXPECT_EQ(ui.Requests().back().caption, CString("Text ") + c.key);
        }
    }
    // All eight messages stay in the list; the first one shown, "-", is now the last row.
    EXPECT_EQ(List().GetItemCount(), static_cast<int>(std::size(cases)));
    EXPECT_EQ(Cell(List().GetItemCount() - 1, 0), "-");
}

// After the four calls the rows read from the top: "none", "a2", "b1", "a1". Column 2 shows the
// entry's name and stays empty for a message without one.
TEST_F(MeldungenTest, RemoveMatchesKeyExactlyAndEntryWhenGiven)
{
    CXML_Quorvel_Dokument* document = project.NewDocument();
    CFolder* a = panetest::ProjectFixture::AddFolder(document, "Ordner A");
    CFolder* b = panetest::ProjectFixture::AddFolder(document, "Ordner B");
    ShowEntryMessage("-", "a1", a);
    ShowEntryMessage("-", "b1", b);
    ShowEntryMessage("-x", "a2", a);
    ShowMessage("-", "none");
    EXPECT_EQ(Cell(3, 2), "Ordner A");
    EXPECT_EQ(Cell(0, 2), "");

    // Only "a1" matches both key "-" and folder a; "a2" has key "-x" and "b1" another folder.
    RemoveEntryMessages("-", a);
    ASSERT_EQ(List().GetItemCount(), 3);
    EXPECT_EQ(Cell(0, 1), "none");
    EXPECT_EQ(Cell(1, 1), "a2");
    EXPECT_EQ(Cell(2, 1), "b1");

    // Without an entry, every row with key "-" goes, "none" and "b1" alike, whatever its entry.
    RemoveMessages("-");
    ASSERT_EQ(List().GetItemCount(), 1);
    EXPECT_EQ(Cell(0, 1), "a2");

    ShowMessage("-", "again");
    // An empty key removes every row, here both "again" and "a2" with its other key.
    RemoveMessages("");
    EXPECT_EQ(List().GetItemCount(), 0);
}

// Rows 0 and 3 get their colour from row parity alone, row 1 from its "-" key, and row 2 from its
// entry's text colour.
TEST_F(MeldungenTest, RowColoursFollowDashKeysEntriesAndRowParity)
{
    CXML_Quorvel_Dokument* document = project.NewDocument();
    CFolder* folder = panetest::ProjectFixture::AddFolder(document, "Ordner");
    ShowMessage("x", "odd");
    ShowEntryMessage("y", "entry", folder);
    ShowMessage("-", "dash");
    ShowMessage("z", "even");
    // Rows: 0 "even", 1 "dash", 2 "entry", 3 "odd".
    EXPECT_EQ(List().GetRowColor(0, List().GetItemData(0)), 0xFFD4D4u);
    EXPECT_EQ(List().GetRowColor(1, List().GetItemData(1)), 0x40FF40u);
    const COLORREF entryColor = folder->GetTextColor();
    // A text colour of 0 falls back to the colour expected for row 0, which has the same parity as
    // row 2.
    EXPECT_EQ(List().GetRowColor(2, List().GetItemData(2)), entryColor != 0 ? entryColor : 0xFFD4D4u);
    EXPECT_EQ(List().GetRowColor(3, List().GetItemData(3)), 0xFFECECu);
}

// After the three calls the rows read "ohne" (0), "anderswo" (1), "hier" (2).
TEST_F(MeldungenTest, DoubleClickSelectsTheEntryOnlyWithinTheCurrentEntrysDocument)
{
    CXML_Quorvel_Dokument* first = project.NewDocument();
    CXML_Quorvel_Dokument* second = project.NewDocument();
    CFolder* here = panetest::ProjectFixture::AddFolder(first, "Hier");
    CFolder* current = panetest::ProjectFixture::AddFolder(first, "Aktuell");
    CFolder* elsewhere = panetest::ProjectFixture::AddFolder(second, "Anderswo");
    ShowEntryMessage("-", "hier", here);
    ShowEntryMessage("-", "anderswo", elsewhere);
    ShowMessage("-", "ohne");

    // Each call selects exactly one row, double-clicks it and clears the selection again, so
    // selections do not pile up from one call to the next.
    auto doubleClickRow = [this](long row)
    {
        List().SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        List().OnDblClk();
        List().SetItemState(row, 0, wxLIST_STATE_SELECTED);
    };
    doubleClickRow(2);  // "hier", but nothing selected in the tree yet
    EXPECT_TRUE(project.view.marked.empty());

    // The current entry lies in the first document, so only rows whose entry belongs to that
    // document may mark.
    theCurrentEntry = current;
    doubleClickRow(0);  // no entry
    doubleClickRow(1);  // another project
    EXPECT_TRUE(project.view.marked.empty());
    doubleClickRow(2);
    ASSERT_EQ(project.view.marked.size(), 1u);
    EXPECT_EQ(project.view.marked[0], here);

    // "Gehe zum Projektbaumeintrag" marks in the entry's own document, whatever is selected in the tree.
    project.view.marked.clear();
    // Row 1's entry lies in the second document, yet the go-to command still marks it.
    List().SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxCommandEvent gotoCommand(wxEVT_MENU, CMeldungListctrl::kGotoEntryCommand);
    List().GetEventHandler()->ProcessEvent(gotoCommand);
    ASSERT_EQ(project.view.marked.size(), 1u);
    EXPECT_EQ(project.view.marked[0], elsewhere);

    wxCommandEvent clearCommand(wxEVT_MENU, CMeldungListctrl::kClearListCommand);
    List().GetEventHandler()->ProcessEvent(clearCommand);
    EXPECT_EQ(List().GetItemCount(), 0);
}

// Deleting the folder drops both of its rows and keeps the other folder's row.
TEST_F(MeldungenTest, RowsOfARemovedEntryGoAndDoubleClickingWhatRemainsIsSafe)
{
    CXML_Quorvel_Dokument* document = project.NewDocument();
    CFolder* kept = panetest::ProjectFixture::AddFolder(document, "Bleibt");
    CFolder* removed = panetest::ProjectFixture::AddFolder(document, "Weg");
    ShowEntryMessage("K", "weg 1", removed);
    ShowEntryMessage("K", "bleibt", kept);
    ShowEntryMessage("K", "weg 2", removed);
    // The current entry is set, so in the checks below only the missing entry can keep a row from
    // marking.
    theCurrentEntry = kept;
    ASSERT_TRUE(removed->RemoveAndDelete());
    ASSERT_EQ(List().GetItemCount(), 1);
    EXPECT_EQ(Cell(0, 1), "bleibt");

    // Rows without an entry answer neither the double-click nor the go-to command.
    ShowMessage("-", "ohne Eintrag");
    List().SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    List().OnDblClk();
    List().OnGotoEntry();
    EXPECT_TRUE(project.view.marked.empty());
}

TEST_F(MeldungenTest, Screenshot)
{
    CXML_Quorvel_Dokument* document = project.NewDocument();
    CFolder* folder = panetest::ProjectFixture::AddFolder(document, "Eingabetabellen");
    ShowMessage("-", "Konvertierung beendet");
    ShowEntryMessage("Hinweis", "Datei fehlt", folder);
    ShowMessage("Ü1", "Überschrift ohne Eintrag");
    // The frame is captured as a whole, so the shot also shows the pane's margin around the list.
    const wxImage shot = qvtest::SaveWindowShot(window.frame, "MessagePane");
    ASSERT_TRUE(shot.IsOk());
    // The pane's margin of 8 pixels shows the pane background around the list.
    EXPECT_EQ(qvtest::PixelAt(shot, 3, 3), wxColour(0xF0, 0xF0, 0xF0));
}
}  // namespace
