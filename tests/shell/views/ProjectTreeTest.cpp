/*
 * Tests the project tree window by building a small project and driving the tree through
 * selection, expansion, document hints, timer ticks and closing. The project has a root, a folder
 * holding an input table, and an export table with two columns. A fake editor is registered under
 * the export table's dialog name. It counts stores and writes a typed name into the table's
 * filename, so the tests can see exactly when edits reach the entry. Each test starts from SetUp's
 * order: register the editor, open the document, build the project, open the window. Checks read
 * item labels, child lists and theCurrentEntry.
 */
#include <gtest/gtest.h>

#include <vector>

#include <wx/frame.h>
#include <wx/splitter.h>
#include <wx/treectrl.h>

#include "controls/WxConvert.h"
#include "model/CurrentEntry.h"
#include "model/DocTemplate.h"
#include "model/Folder.h"
#include "model/Projekt.h"
#include "model/TreeAddBehind.h"
#include "model/XML_Quorvel_Dokument.h"
#include "model/views/TreeFormView.h"
#include "shell/views/FormViewRegistry.h"
#include "shell/views/MDIChildProjectTreeWithFormular.h"
#include "shell/views/ProjectTree.h"
#include "shell/views/ProjectWindowFixture.h"
#include "shell/views/ProjectWindowMessages.h"
#include "shell/views/TreeViewEx.h"
#include "support/ScreenShot.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"

namespace
{
// An editor view that writes a fixed name into its entry when asked to store.
class CFakeEditor : public wxPanel, public IEditorPane
{
public:
    explicit CFakeEditor(wxWindow* parent) : wxPanel(parent, wxID_ANY) {}
    // Only the entry is kept; the tree argument is ignored.
    void SetEditedEntry(CTreeEntry* entry, CProjectTree*) override { m_entry = entry; }
    // Every call counts as a save, even one that writes nothing. A name is written only to an
    // export table and only when typedName is non-empty. For example, "Umsatz" becomes
    // "/data/Umsatz.csv", which the tree then labels "Umsatz".
    void SaveToEntry() override
    {
        ++saves;
        if (auto* table = dynamic_cast<CAsciiExportTable*>(m_entry); table && !typedName.IsEmpty())
            table->SetFilename(CFilename("/data/" + typedName + ".csv"));
    }
    // Reports whatever the test last put in changed; nothing in the fake sets it on its own.
    BOOL IsChanged() const override { return changed; }
    void SetChanged(BOOL value) override { changed = value; }

    // The last entry handed over by the tree, compared against the selection in the tests.
    CTreeEntry* m_entry = nullptr;
    CString typedName;
    BOOL changed = FALSE;
    int saves = 0;
};

using projecttest::CShownTable;

// The export table shows its item in the tree like every entry does, and its columns below once it is opened.
class CExportTableWithColumns : public projecttest::CShownExportTable
{
public:
    // Adds one item per column, in column order, each carrying the column as item data with the
    // same image selected or not. This is why the first child found after expanding is "Name". The
    // third parameter is ignored.
    void InsertChildrenIntoTree(ITreeControl* control, HTREEITEM item, int) override
    {
        for (int i = 0; i < GetColumns()->GetSize(); ++i)
        {
            auto* column = dynamic_cast<CTreeEntry*>(GetColumns()->GetAt(i));
            control->InsertItem(column->GetTreeLabel(), column->GetImageIndex(), column->GetImageIndex(), item,
                                TVI_LAST, column);
        }
    }
};

class ProjectTreeTest : public projecttest::ProjectWindowFixture
{
protected:
    // The editor must be registered before the window opens, so that selecting the export table
    // finds it. ASSERT_NO_FATAL_FAILURE stops SetUp if OpenDocument failed, so nothing is built on
    // a missing document.
    void SetUp() override
    {
        RegisterFormView("CAsciiExportTable_Dialog", [](wxWindow* parent) { return new CFakeEditor(parent); });
        ASSERT_NO_FATAL_FAILURE(OpenDocument());
        BuildProject();
        OpenWindow();
    }

    // Undoes SetUp in reverse order; CloseWindow also deletes the document.
    void TearDown() override
    {
        CloseWindow();
        UnregisterFormView("CAsciiExportTable_Dialog");
    }

    // A project like the example: a folder with the input table, an export table with formatted columns.
    void BuildProject()
    {
        CProjekt* root = document->GetProjekt();
        root->SetName("Beispiel");
        folder = new CFolder;
        folder->SetName("Kunden");
        CObArray* folders = root->GetFolders();
        folder->AddToList(&folders, root, FALSE);
        input = new CShownTable;
        input->SetName("Kunden Liste");
        CObArray* inputs = folder->GetInputTables();
        input->AddToList(&inputs, folder, FALSE);
        exportTable = new CExportTableWithColumns;
        // The label shown for this table comes from the file's base name, so the tree shows
        // "Kunden Export".
        exportTable->SetFilename(CFilename("/data/Kunden Export.csv"));
        CObArray* exports = root->GetExportTables();
        exportTable->AddToList(&exports, root, FALSE);
        for (const char* name : {"Name", "Ort"})
        {
            auto* column = new CAsciiColumn;
            column->SetName(name);
            exportTable->AddColumn(column);
            // Each of the two columns gets one text format.
            column->AddNewFormat("ColumnFormatText");
        }
    }

    // The raw item text, including the "-> " prefix that marks a selected or marked entry.
    CString Label(CTreeEntry* entry) { return CStringFromWx(tree->GetItemText(Item(entry))); }
    // Walks only the direct children, in tree order. A placeholder item has no entry and shows up
    // as nullptr.
    std::vector<CTreeEntry*> Children(const wxTreeItemId& item)
    {
        std::vector<CTreeEntry*> result;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
             child = tree->GetNextChild(item, cookie))
            result.push_back(tree->GetEntryOfItem(child));
        return result;
    }
    // Null whenever the right pane is any other view or an empty pane.
    CFakeEditor* Editor() { return dynamic_cast<CFakeEditor*>(tree->GetRightPane()); }

    CFolder* folder = nullptr;
    CAsciiTable* input = nullptr;
    CAsciiExportTable* exportTable = nullptr;
};

TEST_F(ProjectTreeTest, OpensWithRootExpandedAndFillsFoldersOnlyWhenOpened)
{
    CProjekt* root = document->GetProjekt();
    ASSERT_TRUE(Item(root).IsOk());
    // The root starts expanded and lists the folder before the export table, matching the order
    // they were added.
    EXPECT_TRUE(tree->IsExpanded(Item(root)));
    EXPECT_EQ(Children(Item(root)), (std::vector<CTreeEntry*>{folder, exportTable}));
    // The folder waits with a placeholder until it is opened.
    EXPECT_EQ(Children(Item(folder)), std::vector<CTreeEntry*>{nullptr});

    tree->Expand(Item(folder));
    EXPECT_EQ(Children(Item(folder)), std::vector<CTreeEntry*>{input});

    // Collapsing throws the folder's children away and puts the placeholder back, so a later
    // expand fills it anew.
    tree->Collapse(Item(folder));
    EXPECT_EQ(Children(Item(folder)), std::vector<CTreeEntry*>{nullptr});

    // Columns and their formats come with the export table when it is opened.
    tree->Expand(Item(exportTable));
    const std::vector<CTreeEntry*> columns = Children(Item(exportTable));
    // Two columns, as added in BuildProject.
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0]->GetTreeLabel(), CString("Name"));
}

TEST_F(ProjectTreeTest, SelectionMarksTheEntryAndShowsItsEditorView)
{
    // The window opens with the project selected and marked.
    EXPECT_EQ(theCurrentEntry, document->GetProjekt());
    EXPECT_EQ(Label(document->GetProjekt()), CString("-> ") + document->GetProjekt()->GetTreeLabel());
    auto* projectView = dynamic_cast<CTreeFormView*>(tree->GetRightPane());
    ASSERT_NE(projectView, nullptr);
    EXPECT_EQ(projectView->GetTreeEntry(), document->GetProjekt());

    tree->SelectItem(Item(exportTable));
    EXPECT_EQ(theCurrentEntry, exportTable);
    EXPECT_EQ(tree->GetFormEntry(), exportTable);
    EXPECT_EQ(Label(exportTable), CString("-> Kunden Export"));
    // Moving the selection takes the mark off the root, so its label loses the prefix.
    EXPECT_EQ(Label(document->GetProjekt()), document->GetProjekt()->GetTreeLabel());
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->m_entry, exportTable);

    // With Ctrl held a further entry joins the marks; selecting it again with Ctrl removes its mark.
    tree->SetCtrlKeyProbe([]() { return true; });
    tree->SelectItem(Item(folder));
    // Marks are listed in the order the entries were selected.
    EXPECT_EQ(tree->GetMarkedEntries(), (std::vector<CTreeEntry*>{exportTable, folder}));
    EXPECT_EQ(Label(folder), CString("-> Kunden"));
    tree->SelectEntry(folder, TRUE);
    EXPECT_EQ(Label(folder), CString("Kunden"));
    // An entry without a view of its own gets an empty pane, not the previous entry's view.
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_NE(tree->GetRightPane(), nullptr);
}

TEST_F(ProjectTreeTest, EditsReachTheEntryBeforeTheSelectionMovesAndLabelsFollowTyping)
{
    tree->SelectItem(Item(exportTable));
    ASSERT_NE(Editor(), nullptr);
    Editor()->typedName = "Umsatz";
    // Typing: the label follows at once.
    EXPECT_TRUE(window->OnCommand(ProjectMessage::Modified()));
    EXPECT_EQ(Label(exportTable), CString("-> Umsatz"));

    Editor()->typedName = "Umsatz 2026";
    Editor()->changed = TRUE;
    // The flag is cleared first so the check below proves that moving the selection stored the
    // changed editor and marked the document modified.
    document->SetModifiedFlag(FALSE);
    tree->SelectItem(Item(folder));
    EXPECT_EQ(exportTable->GetTreeLabel(), CString("Umsatz 2026"));
    EXPECT_TRUE(document->IsModified());
    EXPECT_EQ(Label(exportTable), CString("Umsatz 2026"));
}

TEST_F(ProjectTreeTest, TypingTheProjectNameRenamesTheRootItemAtOnce)
{
    auto* view = dynamic_cast<CTreeFormView*>(tree->GetRightPane());
    ASSERT_NE(view, nullptr);
    wxTextCtrl* nameField = nullptr;
    for (wxWindow* child : view->GetChildren())
    {
        // The name field carries no id, so it is found by its current value, the project name set
        // in BuildProject.
        if (auto* text = dynamic_cast<wxTextCtrl*>(child); text && text->GetValue() == "Beispiel")
            nameField = text;
    }
    ASSERT_NE(nameField, nullptr);
    // ChangeValue sends no text event, so the Modified command is sent by hand below.
    nameField->ChangeValue("Neues Projekt");
    wxCommandEvent modified(wxEVT_MENU, static_cast<int>(ProjectMessage::Modified()));
    view->GetEventHandler()->ProcessEvent(modified);
    // The relabel is only queued, so pending events must run before the label is checked.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(Label(document->GetProjekt()), CString("-> Neues Projekt"));
}

TEST_F(ProjectTreeTest, KeysAndDoubleClickDoNothingButStoreEdits)
{
    tree->SelectItem(Item(exportTable));
    ASSERT_NE(Editor(), nullptr);
    const int before = Editor()->saves;
    // The Delete key is refused but still stores the editor exactly once; the selection stays put.
    EXPECT_FALSE(window->OnCommand(ProjectMessage::DeletePressed()));
    EXPECT_EQ(Editor()->saves, before + 1);
    EXPECT_EQ(theCurrentEntry, exportTable);

    tree->SelectItem(Item(folder));
    wxTreeEvent activate(wxEVT_TREE_ITEM_ACTIVATED, tree, Item(folder));
    tree->GetEventHandler()->ProcessEvent(activate);
    // Activating a folder, as a double-click does, leaves it closed.
    EXPECT_FALSE(tree->IsExpanded(Item(folder)));
}

TEST_F(ProjectTreeTest, HintsFollowTheDocument)
{
    tree->SelectItem(Item(exportTable));
    // Counted before the hint, so the check shows the hint neither adds nor drops root items.
    const size_t rootChildren = Children(Item(document->GetProjekt())).size();
    document->UpdateAllViews(nullptr, 6, nullptr);
    EXPECT_EQ(Children(Item(document->GetProjekt())).size(), rootChildren);

    // Frozen, a rename is not shown; thawed, the next modify hint shows it.
    document->UpdateAllViews(nullptr, 15, nullptr);
    folder->SetName("Alt");
    document->SendModifyHint(folder, nullptr);
    EXPECT_EQ(Label(folder), CString("Kunden"));
    document->UpdateAllViews(nullptr, 16, nullptr);
    document->SendModifyHint(folder, nullptr);
    EXPECT_EQ(Label(folder), CString("Alt"));

    // Deleting the selected entry selects its parent, and the editor view lets go of it.
    document->SendDeleteHint(exportTable, nullptr);
    exportTable->DeleteFromTree();
    exportTable->RemoveAndDelete();
    EXPECT_EQ(tree->GetSelectedEntry(), document->GetProjekt());
    EXPECT_EQ(theCurrentEntry, document->GetProjekt());
    EXPECT_EQ(tree->GetFormEntry(), document->GetProjekt());
    EXPECT_EQ(Children(Item(document->GetProjekt())), std::vector<CTreeEntry*>{folder});
}

TEST_F(ProjectTreeTest, NewEntriesAppearWhereTheHintsPutThem)
{
    CProjekt* root = document->GetProjekt();
    auto* second = new CFolder;
    second->SetName("Lieferanten");
    CObArray* folders = root->GetFolders();
    second->AddToList(&folders, root, FALSE);
    // The new folder is placed behind the existing folder under the root; the result expected is
    // folder, second, exportTable.
    CTreeAddBehind hint(root, folder, second);  // selects the new entry
    document->UpdateAllViews(nullptr, 2, &hint);
    EXPECT_EQ(Children(Item(root)), (std::vector<CTreeEntry*>{folder, second, exportTable}));
    EXPECT_EQ(tree->GetSelectedEntry(), second);
    EXPECT_EQ(theCurrentEntry, second);

    // A new table inside a closed folder opens the folder and stands first in it.
    auto* table = new CShownTable;
    table->SetName("Neu");
    CObArray* inputs = folder->GetInputTables();
    // Index 0 puts the table first in the folder's list of input tables, and the add-child hint
    // opens the closed folder to show it there.
    table->InsertIntoList(&inputs, folder, FALSE, 0);
    document->SendAddChildHint(folder, table);
    ASSERT_TRUE(Item(table).IsOk());
    EXPECT_EQ(Children(Item(folder)).front(), table);
}

TEST_F(ProjectTreeTest, LabelPassRunsAtTheFirstTickAndThenRarely)
{
    folder->SetName("Lieferanten");
    // The first tick runs the label pass and picks up the rename. It then raises the interval to
    // 9999999, so the rename back to "Kunden" is not shown by the next tick.
    tree->OnTimerTick();
    EXPECT_EQ(Label(folder), CString("Lieferanten"));
    EXPECT_EQ(tree->GetUpdateInterval(), 9999999);
    folder->SetName("Kunden");
    tree->OnTimerTick();
    EXPECT_EQ(Label(folder), CString("Lieferanten"));
}

TEST_F(ProjectTreeTest, ClosingTheDocumentEmptiesTheTreeAndForgetsItsEntries)
{
    tree->SelectItem(Item(exportTable));
    // Closing clears every item and also drops the form entry, the current entry and the tree's
    // link to the document.
    document->OnCloseDocument();
    EXPECT_EQ(tree->GetCount(), 0u);
    EXPECT_EQ(tree->GetFormEntry(), nullptr);
    EXPECT_EQ(theCurrentEntry, nullptr);
    EXPECT_EQ(tree->GetDocument(), nullptr);
}

TEST_F(ProjectTreeTest, DocumentTitleFollowsTheModifiedFlag)
{
    document->SetPathName("/tmp/Beispiel.xml");
    document->SetModifiedFlag(TRUE);
    // A modified document shows "*" after its file name.
    EXPECT_EQ(document->GetTitle(), CString("Beispiel.xml*"));
    document->SetModifiedFlag(FALSE);
    EXPECT_EQ(document->GetTitle(), CString("Beispiel.xml"));
}

// A title set again as it stands is no news: the window that names the document hears of each change once.
TEST_F(ProjectTreeTest, AnUnchangedTitleIsNotAnnouncedAgain)
{
    std::vector<CString> announced;
    window->Bind(EVT_DOCUMENT_TITLE_CHANGED,
                 [this, &announced](wxCommandEvent& event)
                 {
                     announced.push_back(document->GetTitle());
                     // Skip lets the window's own handlers still see the event.
                     event.Skip();
                 });
    // Five calls with two repeats give three announcements, since a title equal to the current one
    // is not announced.
    for (const char* title : {"Beispiel.xml", "Beispiel.xml", "Beispiel.xml*", "Beispiel.xml*", "Beispiel.xml"})
        document->SetTitle(title);
    EXPECT_EQ(announced, (std::vector<CString>{"Beispiel.xml", "Beispiel.xml*", "Beispiel.xml"}));
}

TEST_F(ProjectTreeTest, Screenshot)
{
    tree->Expand(Item(folder));
    tree->Expand(Item(exportTable));
    tree->SelectItem(Item(exportTable));
    // Selecting the export table and then the root leaves both branches open and the root's view
    // shown in the picture.
    tree->SelectItem(Item(document->GetProjekt()));
    frame->Update();
    wxYield();
    // The PNG handler is added only once, on the first run that lacks it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    // Only the returned path is checked, not what the image contains.
    EXPECT_FALSE(qvtest::SaveScreenShot(frame, "ProjectTree").empty());
}
}  // namespace
