/*
 * Tests three information panes, each hosted in a `PaneFrame`: the network log list, the version
 * list and the read-only user field. The free functions `AddNetworkLine`, `AddNetworkEntry` and
 * `ShowVersionInfo` write into whichever pane the globals `theNetworkLogPane` and `theVersionPane`
 * point at. Each test sets the global before it writes and clears it before its frame goes out of
 * scope.
 */
#include <gtest/gtest.h>

#include "controls/WxConvert.h"
#include "model/DataNote.h"
#include "shell/PaneServices.h"
#include "shell/views/NetUser_1.h"
#include "shell/views/Netzwerkprotokoll_1.h"
#include "shell/views/PaneTestSupport.h"
#include "shell/views/Versionsinformation_1.h"
#include "support/ScreenShot.h"

namespace
{
CString Cell(wxListCtrl& list, long row, int column)
{
    // Converting to `CString` lets cells compare with narrow literals, umlauts included.
    return CStringFromWx(list.GetItemText(row, column));
}

TEST(NetworkLogPane, AppendsLinesAndNamedEntriesAtTheEnd)
{
    panetest::PaneFrame<CNetzwerkprotokoll_1> window("Netzwerkprotokoll");
    auto& list = window.pane->GetList();
    ASSERT_EQ(list.GetColumnCount(), 3);

    // The global is still unset here, so the entry reaches no list.
    AddNetworkEntry("Anmeldung", "vor dem Setzen");
    EXPECT_EQ(list.GetItemCount(), 0);

    theNetworkLogPane = window.pane;
    AddNetworkLine("Verbindung hergestellt");
    AddNetworkEntry("Anmeldung", "Benutzer Müller");
    for (int i = 0; i < 30; ++i)
        AddNetworkLine(CString("Zeile ") + CString(std::to_string(i).c_str()));
    // One line, one entry and 30 more lines give 32 rows.
    ASSERT_EQ(list.GetItemCount(), 32);
    // A plain line leaves the name and time columns empty; only the third column holds text.
    EXPECT_EQ(Cell(list, 0, 0), "");
    EXPECT_EQ(Cell(list, 0, 1), "");
    EXPECT_EQ(Cell(list, 0, 2), "Verbindung hergestellt");
    EXPECT_EQ(Cell(list, 1, 0), "Anmeldung");
    EXPECT_NE(Cell(list, 1, 1).Find(":"), -1) << "the time of the event";
    EXPECT_EQ(Cell(list, 1, 2), "Benutzer Müller");
    qvtest::LetDraw(window.frame);
    // The newest row is scrolled into view.
    const long top = list.GetTopItem();
    // The newest row, index 31, must lie between the top item and the last row visible on the
    // page.
    EXPECT_LE(top, 31);
    EXPECT_GE(top + list.GetCountPerPage(), 31);
    qvtest::SaveWindowShot(window.frame, "NetworkLogPane");

    // Named entries wait for a visible pane; plain lines do not.
    window.pane->Hide();
    AddNetworkEntry("Abmeldung", "unsichtbar");
    AddNetworkLine("trotzdem");
    // The hidden pane drops the named entry but takes the line, so 32 rows become 33.
    EXPECT_EQ(list.GetItemCount(), 33);
    EXPECT_EQ(Cell(list, 32, 2), "trotzdem");
    theNetworkLogPane = nullptr;
}

TEST(VersionPane, ShowsTheEntryLabelAndItsChangeDate)
{
    panetest::ProjectFixture project;
    CXML_Quorvel_Dokument* document = project.NewDocument();
    CFolder* folder = panetest::ProjectFixture::AddFolder(document, "Ausgabetabellen");
    panetest::PaneFrame<CVersionsinformation_1> window("Versionsinformationen");
    auto& list = window.pane->GetList();
    ASSERT_EQ(list.GetColumnCount(), 2);
    theVersionPane = window.pane;

    CDataNote note;
    note.SetChangedOn(COleDateTime(2025, 11, 4, 9, 15, 0));
    ShowVersionInfo(folder, &note);
    ShowVersionInfo(folder, &note);  // replaces, does not add
    // The second call leaves the same two rows: the entry's label and its change date.
    ASSERT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(Cell(list, 0, 0), "Eintrag");
    EXPECT_EQ(Cell(list, 0, 1), "Ausgabetabellen");
    EXPECT_EQ(Cell(list, 1, 0), "geändert am");
    EXPECT_EQ(Cell(list, 1, 1), VersionDateText(note.GetChangedOn()));
    EXPECT_NE(Cell(list, 1, 1).Find("2025"), -1);
    qvtest::SaveWindowShot(window.frame, "VersionPane");

    COleDateTime never;
    never.SetStatus(COleDateTime::null);
    note.SetChangedOn(never);
    ShowVersionInfo(folder, &note);
    // A change date with null status shows as empty text.
    EXPECT_EQ(Cell(list, 1, 1), "");
    ShowVersionInfo(nullptr, nullptr);
    // With no folder and no note, the entry cell is emptied.
    EXPECT_EQ(Cell(list, 0, 1), "");
    theVersionPane = nullptr;
}

TEST(UserPane, ShowsTheUserTextReadOnly)
{
    panetest::PaneFrame<CNetUser_1> window("Benutzer", wxSize(300, 120));
    window.pane->SetUserText("Jürgen Weiß");
    EXPECT_EQ(CStringFromWx(window.pane->GetEdit().GetValue()), "Jürgen Weiß");
    EXPECT_FALSE(window.pane->GetEdit().IsEditable());
    // The edit fills the pane.
    EXPECT_EQ(window.pane->GetEdit().GetSize(), window.pane->GetClientSize());
    qvtest::SaveWindowShot(window.frame, "UserPane");
}
}  // namespace
