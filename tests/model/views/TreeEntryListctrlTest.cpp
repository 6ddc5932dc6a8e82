/*
 * Tests CTreeEntryListctrl, a list whose rows each carry a tree entry. The fixture builds a frame
 * with the list and a new project document holding the folders A and B; AddRow links a row to an
 * entry. The list drops rows when it is notified that an entry was removed and clears itself when
 * any document is closed. It colours rows by separator, by entry or by alternating parity, reports
 * the entry of the selected row, and turns Return and Ctrl+Return into two separate signals.
 */
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "model/DocTemplate.h"
#include "model/Folder.h"
#include "model/Notifications.h"
#include "model/Projekt.h"
#include "model/XML_Quorvel_Dokument.h"
#include "model/views/TreeEntryListctrl.h"

namespace
{
// Counts the emits of one signal.
class CCountingHandler : public ISignalHandler
{
public:
    void OnSignal(CSlot*, INT_PTR) override { ++count; }
    int count = 0;
};

class TreeEntryListctrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Liste");
        list = new CTreeEntryListctrl(frame, wxID_ANY);
        list->InsertColumn(0, "Name");
        document = new CXML_Quorvel_Dokument;
        // Auto delete is off, so the document lives until TearDown deletes it.
        document->m_bAutoDelete = FALSE;
        docTemplate.AddDocument(document);
        ASSERT_TRUE(document->OnNewDocument());
        for (const char* name : {"A", "B"})
        {
            auto* folder = new CFolder;
            folder->SetName(name);
            CObArray* folders = document->GetProjekt()->GetFolders();
            folder->AddToList(&folders, document->GetProjekt(), FALSE);
            folders_.push_back(folder);
        }
    }
    void TearDown() override
    {
        // wx destroys closed top-level windows only during idle processing, so the frame and the
        // list are gone before the document is deleted.
        frame->Close(true);
        wxTheApp->ProcessIdle();
        delete document;
    }
    long AddRow(const char* text, CTreeEntry* entry)
    {
        const long row = list->InsertItem(list->GetItemCount(), text);
        list->SetRowEntry(row, entry);
        return row;
    }

    CDocTemplate docTemplate;
    CXML_Quorvel_Dokument* document = nullptr;
    std::vector<CFolder*> folders_;
    wxFrame* frame = nullptr;
    CTreeEntryListctrl* list = nullptr;
};

TEST_F(TreeEntryListctrlTest, RemovedEntryLosesEveryRowAndClosingAnyDocumentEmptiesTheList)
{
    AddRow("A", folders_[0]);
    AddRow("B", folders_[1]);
    AddRow("A again", folders_[0]);
    // Every row that carries the removed entry goes, including the duplicate, and only B's row is
    // left.
    FireEntryRemoved(folders_[0], 0);
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->GetItemText(0), "B");

    // Another project's closing empties it too.
    CXML_Quorvel_Dokument other;
    // The closed document was never shown in the list, yet the list is cleared anyway.
    FireDocumentClosed(&other);
    EXPECT_EQ(list->GetItemCount(), 0);
}

TEST_F(TreeEntryListctrlTest, RowColours)
{
    AddRow("-", folders_[0]);
    AddRow("x", nullptr);
    AddRow("y", nullptr);
    // A row showing "-" gets the separator colour even though it carries an entry, whereas the
    // entry row at the end keeps the entry's own colour.
    EXPECT_EQ(list->GetRowColor(0, list->GetItemData(0)), CTreeEntryListctrl::kSeparatorRowColor);
    // Rows without an entry alternate by index: row 1 takes the odd colour and row 2 the even one.
    EXPECT_EQ(list->GetRowColor(1, 0), CTreeEntryListctrl::kOddRowColor);
    EXPECT_EQ(list->GetRowColor(2, 0), CTreeEntryListctrl::kEvenRowColor);
    // An entry keeps its own colour (white by default) instead of the blues.
    const long row = AddRow("z", folders_[1]);
    EXPECT_EQ(list->GetRowColor(row, list->GetItemData(row)), folders_[1]->GetTextColor());
}

TEST_F(TreeEntryListctrlTest, SelectionAndKeySignals)
{
    EXPECT_EQ(list->GetSelectedEntry(), nullptr);
    AddRow("A", folders_[0]);
    AddRow("none", nullptr);
    list->SelectFirstRow();
    EXPECT_EQ(list->GetSelectedEntry(), folders_[0]);
    list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    list->SetItemState(0, 0, wxLIST_STATE_SELECTED);
    // Only the row without an entry is now selected, so there is no selected entry.
    EXPECT_EQ(list->GetSelectedEntry(), nullptr);

    CCountingHandler onReturn, onCtrlReturn;
    CSlot returnSlot, ctrlReturnSlot;
    returnSlot.Connect(&onReturn, &list->m_returnSignal);
    ctrlReturnSlot.Connect(&onCtrlReturn, &list->m_ctrlReturnSignal);
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = WXK_RETURN;
    key.SetEventObject(list);
    // Return is eaten by the list: the event counts as processed.
    EXPECT_TRUE(list->GetEventHandler()->ProcessEvent(key));
    key.SetControlDown(true);
    list->GetEventHandler()->ProcessEvent(key);
    // Each key press fired only its own signal: plain Return the return signal, Ctrl+Return the
    // ctrl signal.
    EXPECT_EQ(onReturn.count, 1);
    EXPECT_EQ(onCtrlReturn.count, 1);
}
}  // namespace
