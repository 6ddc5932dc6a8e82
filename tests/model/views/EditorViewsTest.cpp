/*
 * Tests the form views of tree entries, the folder view and the project view, inside a frame that
 * FormViewFixture opens around a fresh project document for each test. The tests cover lookup of a
 * view by its entry's view class, the pixel layout below the header bands, data exchange between
 * the controls and the entry, and change hints that reach every other view of the entry. They also
 * cover the named recalculation job on theJobList and the forwarding of registered commands to a
 * host window. Views opened through OpenView have to be closed with CloseView before the fixture
 * closes the document.
 */
#include <gtest/gtest.h>

#include <wx/frame.h>

#include "controls/AktionButton.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/RegisteredCommand.h"
#include "controls/TransparentStatic.h"
#include "foundation/runtime/JobList.h"
#include "model/Folder.h"
#include "model/Projekt.h"
#include "model/TreeModify.h"
#include "model/XML_Quorvel_Dokument.h"
#include "model/views/Folder_Dialog.h"
#include "model/views/Projekt_Dialog.h"
#include "platform/UserInterface.h"
#include "platform/WindowMessages.h"
#include "shell/views/FormViewRegistry.h"
#include "shell/views/StandardFormViews.h"
#include "support/FormViewFixture.h"
#include "support/ScreenShot.h"

namespace
{
// A frame holding editor views of a fresh project document.
class EditorViewsTest : public ::testing::Test, public qvtest::FormViewFixture
{
protected:
    void SetUp() override { OpenDocument("Editor", wxSize(640, 300)); }
    void TearDown() override { CloseDocument(); }

    // Makes the registered view of the entry, as the project window does, and lets it lay itself out.
    template <typename TView>
    TView* ShowView(CTreeEntry* entry)
    {
        auto* view = OpenView<TView>(entry, wxSize(600, 260));
        EXPECT_NE(view, nullptr);
        return view;
    }

    // Appends a new folder to the project's folder list and returns it, so it is found by the
    // project's tables and by the views.
    CFolder* AddFolder(const CString& name)
    {
        auto* folder = new CFolder;
        folder->SetName(name);
        CObArray* list = document->GetProjekt()->GetFolders();
        folder->AddToList(&list, document->GetProjekt(), FALSE);
        return folder;
    }
};

TEST_F(EditorViewsTest, ViewsAreRegisteredUnderTheirEntriesViewClass)
{
    // Registration must come first, since HasFormView and CreateFormView look the view class up in
    // the registry.
    RegisterStandardFormViews();
    CFolder folder;
    EXPECT_TRUE(HasFormView(document->GetProjekt()->GetFormViewClass()));
    EXPECT_TRUE(HasFormView(folder.GetFormViewClass()));
    wxWindow* view = CreateFormView(folder.GetFormViewClass(), frame);
    EXPECT_NE(dynamic_cast<CFolder_Dialog*>(view), nullptr);
    // This view was not opened through the fixture, so it is destroyed directly.
    view->Destroy();
}

TEST_F(EditorViewsTest, FolderViewLaysOutBelowTheHeaderAndStoresTheName)
{
    CFolder* folder = AddFolder("Eingänge");
    auto* view = ShowView<CFolder_Dialog>(folder);
    wxWindow* label = view->GetDlgItem(CFolder_Dialog::kNameLabel);
    auto* edit = dynamic_cast<CNotifyChangeEdit*>(view->GetDlgItem(CFolder_Dialog::kNameEdit));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(edit, nullptr);
    // Margins 8, a space of 38 below the header band that starts at y 1, label 140 wide, edit to the margin.
    EXPECT_EQ(label->GetRect(), wxRect(8, 39, 140, 20));
    const int clientWidth = view->GetClientSize().GetWidth();
    // The edit starts where the label ends (8 + 140 = 148) and runs to 8 pixels from the right
    // edge; a client 600 wide would give a width of 444.
    EXPECT_EQ(edit->GetRect(), wxRect(148, 39, clientWidth - 8 - 148, 20));
    EXPECT_EQ(edit->GetValue(), wxString::FromUTF8("Eingänge"));
    EXPECT_EQ(view->GetTitle(), "Ordner für Tabellen");

    // Two initial updates build the layout once.
    const int items = view->GetRootLayout().GetItemCount();
    // A second initial update must not add layout items again.
    view->OnInitialUpdate();
    EXPECT_EQ(view->GetRootLayout().GetItemCount(), items);

    const wxImage shot = qvtest::SaveWindowShot(frame, "folder_view");
    // Row 0 is the blue top band and row 10 the grey band, matching the first band of HeaderBands,
    // whose value 0xD15151 is in blue-green-red order.
    EXPECT_EQ(qvtest::PixelAt(shot, 300, 0), wxColour(81, 81, 209)) << "blue top band";
    EXPECT_EQ(qvtest::PixelAt(shot, 300, 10), wxColour(0xE0, 0xE0, 0xE0)) << "grey band";

    edit->ChangeValue(wxString::FromUTF8("Ausgänge"));
    // Saving copies the edit text into the folder and marks the view as modified.
    EXPECT_TRUE(view->ExchangeData(TRUE));
    EXPECT_EQ(folder->GetName(), "Ausgänge");
    EXPECT_TRUE(view->IsModified());

    // While an exchange is under way a nested one returns at once and changes nothing.
    edit->ChangeValue("Neu");
    // Pretends an exchange is under way, so the nested call returns TRUE at once and the folder
    // keeps its name.
    view->SetUpdating(TRUE);
    EXPECT_TRUE(view->ExchangeData(TRUE));
    EXPECT_EQ(folder->GetName(), "Ausgänge");
    view->SetUpdating(FALSE);
    CloseView(view);
}

TEST_F(EditorViewsTest, AChangeReachesTheOtherViewOfTheEntryButNotItsSource)
{
    CFolder* folder = AddFolder("Alt");
    auto* first = ShowView<CFolder_Dialog>(folder);
    auto* second = ShowView<CFolder_Dialog>(folder);
    auto* firstEdit = dynamic_cast<wxTextCtrl*>(first->GetDlgItem(CFolder_Dialog::kNameEdit));
    auto* secondEdit = dynamic_cast<wxTextCtrl*>(second->GetDlgItem(CFolder_Dialog::kNameEdit));

    firstEdit->ChangeValue("Neu getippt");
    ASSERT_TRUE(first->ExchangeData(TRUE));
    // The source shows something else again, so an echo of its own hint would be visible.
    firstEdit->ChangeValue(wxString::FromUTF8("unverändert"));
    CTreeModify hint(folder, first);
    // The first view is passed as the sender, so it is left out. The second view reloads the name
    // the first one saved, while the first keeps its changed text.
    document->UpdateAllViews(first, 1, &hint);
    EXPECT_EQ(secondEdit->GetValue(), "Neu getippt");
    EXPECT_EQ(firstEdit->GetValue(), wxString::FromUTF8("unverändert"));
    CloseView(first);
    CloseView(second);
}

TEST_F(EditorViewsTest, ProjectButtonsFollowTheProjectsTables)
{
    CProjekt* project = document->GetProjekt();
    project->SetName("Kunden");
    auto* view = ShowView<CProjekt_Dialog>(project);
    wxWindow* source = view->GetDlgItem(CProjekt_Dialog::kNewSourceButton);
    wxWindow* target = view->GetDlgItem(CProjekt_Dialog::kNewTargetButton);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(view->GetTitle(), "Konvertierungsprojekt");
    // The project view lays out with a margin of 10 rather than the folder view's 8, at the same
    // height of 39.
    EXPECT_EQ(view->GetDlgItem(CProjekt_Dialog::kNameLabel)->GetRect(), wxRect(10, 39, 140, 20));
    EXPECT_TRUE(source->IsShown());
    EXPECT_TRUE(target->IsShown());
    const int sourceTop = source->GetPosition().y;
    // 59 is the name row at 39 plus its height of 20: the source button sits directly below it.
    EXPECT_EQ(sourceTop, 59);
    EXPECT_GT(target->GetPosition().y, sourceTop);
    qvtest::SaveWindowShot(frame, "project_view");
    // A pane lower than the layout scrolls over the layout's height.
    view->SetSize(0, 0, 600, 50);
    view->RecalcLayout();
    // When the pane is lower than the layout, the scrollable height equals the layout's content
    // height and exceeds the client height.
    EXPECT_EQ(view->GetVirtualSize().GetHeight(), view->GetRootLayout().GetContentRect().Height());
    EXPECT_GT(view->GetVirtualSize().GetHeight(), view->GetClientSize().GetHeight());
    view->SetSize(0, 0, 600, 260);
    view->RecalcLayout();

    // "Neue Quelldatei" appends an input table; the button goes and the other one moves up into its place.
    view->OnNewSourceFile();
    ASSERT_TRUE(project->HasInputTables());
    view->RecalculateView();
    EXPECT_FALSE(source->IsShown());
    EXPECT_TRUE(target->IsShown());
    // The target button moves up into the freed slot of the source button.
    EXPECT_EQ(target->GetPosition().y, sourceTop);

    AddFolder("Ordner");
    view->RecalculateView();
    // Once the project has a folder, the target button is hidden as well.
    EXPECT_FALSE(target->IsShown());
    CloseView(view);
}

TEST_F(EditorViewsTest, RecalculationJobRunsOnceAndNeverAfterTheViewIsGone)
{
    // Removes any job left over from an earlier test, so the next check sees only the job queued
    // by this view.
    theJobList.RemoveJob("RecalculateTreeFormView");
    CProjekt* project = document->GetProjekt();
    auto* view = ShowView<CProjekt_Dialog>(project);
    EXPECT_TRUE(theJobList.HasJob("RecalculateTreeFormView"));
    AddFolder("Ordner");
    // Running the job does the recalculation the view has queued; the new folder then hides the
    // source button.
    EXPECT_TRUE(theJobList.RunNamedJobNow("RecalculateTreeFormView"));
    EXPECT_FALSE(view->GetDlgItem(CProjekt_Dialog::kNewSourceButton)->IsShown()) << "the job ran the recalculation";

    auto* other = ShowView<CFolder_Dialog>(AddFolder("Zweiter"));
    EXPECT_TRUE(theJobList.HasJob("RecalculateTreeFormView"));
    CloseView(other);
    // Closing the view and handling the pending events removes its queued job, so it cannot run
    // against a destroyed view.
    wxTheApp->ProcessPendingEvents();
    EXPECT_FALSE(theJobList.HasJob("RecalculateTreeFormView"));
    CloseView(view);
}

TEST_F(EditorViewsTest, TypedChangesAreForwardedToTheHostWindow)
{
    auto* view = ShowView<CFolder_Dialog>(AddFolder("Ordner"));
    wxWindow* host = new wxWindow(frame, wxID_ANY);
    view->SetHostWindow(host);
    // The registered message number is used as the menu event id that the host listens for.
    const int modified = static_cast<int>(RegisterWindowMessage("KESTOMODIFIED"));
    wxObject* forwardedFrom = nullptr;
    host->Bind(
        wxEVT_MENU, [&](wxCommandEvent& event) { forwardedFrom = event.GetEventObject(); }, modified);
    PostRegisteredCommand(view, "KESTOMODIFIED");
    // The command is posted, not sent, so the pending events must be handled before the host can
    // see it.
    for (int round = 0; round < 3; ++round)
        wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(forwardedFrom, view);
    // Ids the view does not handle return FALSE and are left to the framework.
    EXPECT_FALSE(view->OnCommand(4711)) << "other commands go to the framework";
    CloseView(view);
}

TEST(TreeFormViewHeaderTest, BandsMoveUpWithTheScrollPosition)
{
    struct Case
    {
        int scroll;
        int firstTop;
        int lastTop;
    };
    for (const Case c : {Case{0, 0, 28}, Case{10, -10, 18}})
    {
        // Scrolling moves all four bands up by the scroll amount: the first top is -scroll and the
        // last 28 - scroll, so scrolling by 10 gives -10 and 18. The second band is 26 high.
        const auto bands = CTreeFormView::HeaderBands(c.scroll);
        ASSERT_EQ(bands.size(), 4U);
        EXPECT_EQ(bands.front().top, c.firstTop);
        EXPECT_EQ(bands.back().top, c.lastTop);
        EXPECT_EQ(bands[1].height, 26);
        EXPECT_EQ(bands.front().color, 0xD15151U);
    }
}
}  // namespace
