// Copy, paste, delete, new entries and drag and drop in a project window, driven through the tree's events.
#include <gtest/gtest.h>

#include <wx/dnd.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/splitter.h>
#include <wx/treectrl.h>

#include <random>

#include "controls/WxClipboard.h"
#include "model/CurrentEntry.h"
#include "model/DataNote.h"
#include "model/DocTemplate.h"
#include "model/Folder.h"
#include "model/Projekt.h"
#include "model/XML_Quorvel_Dokument.h"
#include "platform/Clipboard.h"
#include "platform/OleData.h"
#include "platform/UserInterface.h"
#include "shell/Registrations.h"
#include "shell/views/FormViewRegistry.h"
#include "shell/views/MDIChildProjectTreeWithFormular.h"
#include "shell/views/ProjectTree.h"
#include "shell/views/ProjectWindowFixture.h"
#include "tables/AbstractColumnFormat.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"

namespace
{
using projecttest::CShownExportTable;
using projecttest::CShownTable;

// An editor view of the export table whose pending edit is a new file name.
class CPendingEditor : public wxPanel, public IEditorPane
{
public:
    explicit CPendingEditor(wxWindow* parent) : wxPanel(parent, wxID_ANY) {}
    void SetEditedEntry(CTreeEntry* entry, CProjectTree*) override { m_entry = entry; }
    // The typed name is written only into an export table and only while something is typed, so a
    // command that saves the editor first carries the new file name.
    void SaveToEntry() override
    {
        if (auto* table = dynamic_cast<CAsciiExportTable*>(m_entry); table && !s_typed.IsEmpty())
            table->SetFilename(CFilename(s_typed));
    }
    // Reports a pending change exactly while s_typed is not empty.
    BOOL IsChanged() const override { return !s_typed.IsEmpty(); }
    void SetChanged(BOOL) override {}

    // The text is static, so a test can set the pending edit without reaching the editor instance
    // that the registered factory creates.
    static CString s_typed;

private:
    CTreeEntry* m_entry = nullptr;
};

CString CPendingEditor::s_typed;

// Gives -1 for a null entry or one without a data note; two missing entries therefore compare
// equal.
int IdOf(const CTreeEntry* entry)
{
    return entry && entry->GetDataNote() ? entry->GetDataNote()->GetId() : -1;
}

CTreeEntry* ListEntry(CObArray* list, int index)
{
    // Gives null for a null list or an index past the end; a negative index is not checked.
    return list && index < list->GetSize() ? dynamic_cast<CTreeEntry*>(list->GetAt(index)) : nullptr;
}

class ProjectTreeEditTest : public projecttest::ProjectWindowFixture
{
protected:
    // Order matters: clipboard formats and the editor factory must exist before the window opens
    // and copies, and the project is built before OpenWindow so the tree shows it. The Ctrl probe
    // always reports Ctrl up, so the real keyboard has no effect on the drag results. Both folders
    // are expanded so Item finds their children.
    void SetUp() override
    {
        RegisterClipboardFormats();
        CPendingEditor::s_typed.Empty();
        RegisterFormView("CAsciiExportTable_Dialog", [](wxWindow* parent) { return new CPendingEditor(parent); });
        m_previousUi = SetUserInterface(&ui);
        ASSERT_NO_FATAL_FAILURE(OpenDocument());
        BuildProject();
        OpenWindow();
        tree->SetCtrlKeyProbe([]() { return false; });
        tree->Expand(Item(folder));
        tree->Expand(Item(suppliers));
    }

    // The clipboard is emptied so a later test cannot see this test's copies; the factory
    // registration is removed again.
    void TearDown() override
    {
        CloseWindow();
        SetUserInterface(m_previousUi);
        GetClipboard().Empty();
        UnregisterFormView("CAsciiExportTable_Dialog");
    }

    // Builds a root "Beispiel" with folder "Kunden" holding table "Kunden Liste", an empty folder
    // "Lieferanten", and an export table with one column "Name". The root's tree children are then
    // folder, suppliers, exportTable.
    void BuildProject()
    {
        CProjekt* root = document->GetProjekt();
        root->SetName("Beispiel");
        CObArray* folders = root->GetFolders();
        folder = new CFolder;
        folder->SetName("Kunden");
        folder->AddToList(&folders, root, FALSE);
        suppliers = new CFolder;
        suppliers->SetName("Lieferanten");
        suppliers->AddToList(&folders, root, FALSE);
        input = new CShownTable;
        input->SetName("Kunden Liste");
        CObArray* inputs = folder->GetInputTables();
        input->AddToList(&inputs, folder, FALSE);
        exportTable = new projecttest::CShownExportTable;
        exportTable->SetFilename(CFilename("/data/Kunden Export.csv"));
        CObArray* exports = root->GetExportTables();
        exportTable->AddToList(&exports, root, FALSE);
        auto* column = new CAsciiColumn;
        column->SetName("Name");
        exportTable->AddColumn(column);
    }

    // Reads the children from the tree items rather than the model, so the tests check the order
    // shown to the user.
    std::vector<CTreeEntry*> Children(CTreeEntry* entry)
    {
        std::vector<CTreeEntry*> result;
        const wxTreeItemId item = Item(entry);
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
             child = tree->GetNextChild(item, cookie))
            result.push_back(tree->GetEntryOfItem(child));
        return result;
    }

    // Right-clicks the entry's item with the mouse, as the user does, and picks the menu item with the label
    // (nothing for an empty label). Returns the labels the menu showed, with their ids.
    std::vector<std::pair<std::string, int>> RightClick(CTreeEntry* entry, const wxString& label)
    {
        std::vector<std::pair<std::string, int>> shown;
        // The choice is registered before the click, because the menu pops up while the event is
        // being processed.
        ChooseNextMenuItem(label, shown);
        tree->EnsureVisible(Item(entry));
        wxMouseEvent event(wxEVT_RIGHT_DOWN);
        const wxPoint where = CentreOf(entry);
        event.m_x = where.x;
        event.m_y = where.y;
        event.m_rightDown = true;
        event.SetEventObject(tree);
        tree->GetEventHandler()->ProcessEvent(event);
        // Lets the command that the menu choice queued run before the test checks its effect.
        RunPendingEvents();
        return shown;
    }

    wxPoint CentreOf(CTreeEntry* entry)
    {
        wxRect rect;
        // The final true limits the rectangle to the label, so its centre lands on the item.
        tree->GetBoundingRect(Item(entry), rect, true);
        return rect.GetPosition() + wxPoint(rect.GetWidth() / 2, rect.GetHeight() / 2);
    }

    CScriptedUserInterface ui;
    IUserInterface* m_previousUi = nullptr;
    CFolder* folder = nullptr;
    CFolder* suppliers = nullptr;
    CAsciiTable* input = nullptr;
    CAsciiExportTable* exportTable = nullptr;
};

TEST_F(ProjectTreeEditTest, EveryEntryTypeShowsItsContextMenuOnARightClick)
{
    using Labels = std::vector<std::string>;
    const Labels entryCommands{"Kopieren", "Löschen", "Einfügen"};
    // The export table's only column, which BuildProject added.
    auto* column = dynamic_cast<CAsciiColumn*>(ListEntry(exportTable->GetColumns(), 0));
    ASSERT_NE(column, nullptr);
    tree->Expand(Item(exportTable));

    // The column's own menu makes the seven formats, each from its item.
    const Labels formatCommands{"Format Text",       "Format Zahl",   "Format Datum",
                                "Format Option",     "Textaustausch", "Einzelne Buchstaben auswerten",
                                "Regulärer Ausdruck"};
    // Each format command adds one format, so after command i the column holds i + 1 formats.
    for (std::size_t i = 0; i < formatCommands.size(); ++i)
    {
        RightClick(column, wxString::FromUTF8(formatCommands[i]));
        ASSERT_EQ(column->GetFormats().GetSize(), static_cast<int>(i + 1)) << formatCommands[i];
    }

    struct Case
    {
        CTreeEntry* entry;
        Labels labels;
        // The clipboard format that "Kopieren" leaves, which shows that the command reached the entry.
        const char* copiedFormat;
    };
    // Every entry's menu starts with the three shared commands, followed by its own.
    auto with = [&entryCommands](std::initializer_list<std::string> more)
    {
        Labels labels = entryCommands;
        labels.insert(labels.end(), more);
        return labels;
    };
    std::vector<Case> cases{
        {document->GetProjekt(), with({"Neuer Tabellenordner", "Neue Tabelle", "Neue Export-Tabelle"}), "Projekt"},
        {folder, with({"Neue Tabelle", "Neue Export-Tabelle"}), "Folder"},
        {input,
         with({"Tabellenstruktur von Sourcedatei übernehmen", "Tabellenstruktur von einer anderen Tabelle übernehmen"}),
         "AsciiTable"},
        {exportTable, with({"Neue Spaltendefinition", "Spaltendefintion übernehmen"}), "AsciiExportTable"},
    };
    Labels columnLabels = entryCommands;
    columnLabels.insert(columnLabels.end(), formatCommands.begin(), formatCommands.end());
    cases.push_back({column, columnLabels, "AsciiColumn"});
    std::vector<CString> formatTypes;
    for (int i = 0; i < column->GetFormats().GetSize(); ++i)
    {
        CAbstractColumnFormat* format = column->GetFormats()[i];
        formatTypes.push_back(format->GetTypeName());
        cases.push_back({format, entryCommands, formatTypes.back().c_str()});
    }
    // 12 cases: project, two kinds of folder and table entry, the export table, the column, and
    // the seven formats it now holds.
    ASSERT_EQ(cases.size(), 12u);

    for (const Case& c : cases)
    {
        const std::string what = c.entry->GetTypeName().str();
        ASSERT_TRUE(Item(c.entry).IsOk()) << what;
        const auto shown = RightClick(c.entry, wxString::FromUTF8(""));
        Labels labels;
        for (const auto& [label, id] : shown)
        {
            labels.push_back(label);
            EXPECT_FALSE((id >= 13100 && id <= 13119) || (id >= 13200 && id <= 13219)) << what << " " << id;
        }
        EXPECT_EQ(labels, c.labels) << what;
        // The right-click itself selects the item before the menu opens.
        EXPECT_EQ(tree->GetSelectedEntry(), c.entry) << what << ": the click selects the item";
        if (auto* format = dynamic_cast<CAbstractColumnFormat*>(c.entry))
        {
            // A format's menu holds only the three shared commands, and the first one's id is the
            // format's context menu id plus one.
            ASSERT_EQ(shown.size(), 3u) << what;
            EXPECT_EQ(shown[0].second, static_cast<int>(format->GetContextMenuId() + 1)) << what;
        }

        // The clipboard is emptied first, so the format found afterwards can only come from this
        // copy.
        GetClipboard().Empty();
        RightClick(c.entry, wxString::FromUTF8("Kopieren"));
        EXPECT_TRUE(GetClipboard().IsFormatAvailable(c.copiedFormat)) << what;
    }
}

TEST_F(ProjectTreeEditTest, CopyAndPasteBehindGivesFreshIdsAndShowsTheCopy)
{
    CProjekt* root = document->GetProjekt();
    tree->SelectItem(Item(folder));
    ChooseFromMenu(folder, wxString::FromUTF8("Kopieren"));
    ASSERT_TRUE(GetClipboard().IsFormatAvailable("Folder"));

    // Pasting onto the original puts the copy at index 1, right behind it, with fresh ids for the
    // folder and the table inside it.
    ChooseFromMenu(folder, wxString::FromUTF8("Einfügen"));
    ASSERT_EQ(root->GetFolders()->GetSize(), 3);
    CTreeEntry* copy = ListEntry(root->GetFolders(), 1);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, folder);
    EXPECT_EQ(copy->GetTreeLabel(), CString("Kunden"));
    EXPECT_NE(IdOf(copy), IdOf(folder));
    auto* copiedFolder = dynamic_cast<CFolder*>(copy);
    ASSERT_NE(copiedFolder, nullptr);
    CTreeEntry* copiedTable = ListEntry(copiedFolder->GetInputTables(), 0);
    ASSERT_NE(copiedTable, nullptr);
    EXPECT_NE(IdOf(copiedTable), IdOf(input));
    // The copy stands right behind the original in the tree.
    EXPECT_EQ(Children(root), (std::vector<CTreeEntry*>{folder, copy, suppliers, exportTable}));
}

TEST_F(ProjectTreeEditTest, ACommandSeesTheEditsPendingInTheEditorView)
{
    CProjekt* root = document->GetProjekt();
    tree->SelectItem(Item(exportTable));
    CPendingEditor::s_typed = "/data/Umsatz.csv";
    // The copy command saves the pending edit first, so the copied table carries the typed name.
    ChooseFromMenu(exportTable, wxString::FromUTF8("Kopieren"));
    // Cleared before the paste, so the name found on the copy comes from the clipboard and not
    // from a second save.
    CPendingEditor::s_typed.Empty();
    ChooseFromMenu(exportTable, wxString::FromUTF8("Einfügen"));
    ASSERT_EQ(root->GetExportTables()->GetSize(), 2);
    auto* copy = dynamic_cast<CAsciiExportTable*>(ListEntry(root->GetExportTables(), 1));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(CString(copy->GetFilename()), CString("/data/Umsatz.csv"));
    EXPECT_EQ(Children(root), (std::vector<CTreeEntry*>{folder, suppliers, exportTable, copy}));
}

TEST_F(ProjectTreeEditTest, PasteGoesIntoOrBehindByEntryTypeAndRefusesWhatDoesNotFit)
{
    tree->SelectItem(Item(input));
    ChooseFromMenu(input, wxString::FromUTF8("Kopieren"));

    // Onto an empty folder: the table becomes its child.
    ChooseFromMenu(suppliers, wxString::FromUTF8("Einfügen"));
    CTreeEntry* intoFolder = ListEntry(suppliers->GetInputTables(), 0);
    ASSERT_NE(intoFolder, nullptr);
    EXPECT_EQ(Children(suppliers), std::vector<CTreeEntry*>{intoFolder});

    // Onto a table: behind it in the same folder.
    ChooseFromMenu(input, wxString::FromUTF8("Einfügen"));
    ASSERT_EQ(folder->GetInputTables()->GetSize(), 2);
    CTreeEntry* behind = ListEntry(folder->GetInputTables(), 1);
    EXPECT_EQ(Children(folder), (std::vector<CTreeEntry*>{input, behind}));
    EXPECT_NE(IdOf(behind), IdOf(input));
    EXPECT_NE(IdOf(behind), IdOf(intoFolder));

    // A folder does not go onto a table.
    tree->SelectItem(Item(suppliers));
    ChooseFromMenu(suppliers, wxString::FromUTF8("Kopieren"));
    // A folder is refused on a table: the table and folder counts stay as they were.
    ChooseFromMenu(input, wxString::FromUTF8("Einfügen"));
    EXPECT_EQ(folder->GetInputTables()->GetSize(), 2);
    EXPECT_EQ(document->GetProjekt()->GetFolders()->GetSize(), 2);
}

TEST_F(ProjectTreeEditTest, DeleteAsksFirstAndRemovesOnlyOnYes)
{
    tree->SelectItem(Item(exportTable));
    // Scripted answers are used in order; the first Delete gets No and must leave both the model
    // and the tree item alone.
    ui.PushAnswer(IDNO);
    ChooseFromMenu(exportTable, wxString::FromUTF8("Löschen"));
    ASSERT_EQ(ui.Requests().size(), 1u);
    EXPECT_EQ(ui.Requests()[0].text, CString("Eintrag wirklich löschen?"));
    EXPECT_EQ(document->GetProjekt()->GetExportTables()->GetSize(), 1);
    EXPECT_TRUE(Item(exportTable).IsOk());

    ui.PushAnswer(IDYES);
    ChooseFromMenu(exportTable, wxString::FromUTF8("Löschen"));
    EXPECT_EQ(document->GetProjekt()->GetExportTables()->GetSize(), 0);
    EXPECT_EQ(Children(document->GetProjekt()), (std::vector<CTreeEntry*>{folder, suppliers}));
    // The parent takes over the selection.
    EXPECT_EQ(tree->GetSelectedEntry(), document->GetProjekt());
    EXPECT_EQ(theCurrentEntry, document->GetProjekt());
}

TEST_F(ProjectTreeEditTest, NewEntryCommandsInsertAndSelectTheNewEntry)
{
    tree->SelectItem(Item(suppliers));
    ChooseFromMenu(suppliers, wxString::FromUTF8("Neue Tabelle"));
    ASSERT_EQ(suppliers->GetInputTables()->GetSize(), 1);
    CTreeEntry* table = ListEntry(suppliers->GetInputTables(), 0);
    ASSERT_TRUE(Item(table).IsOk());
    EXPECT_EQ(tree->GetSelectedEntry(), table);
    EXPECT_EQ(theCurrentEntry, table);

    CProjekt* root = document->GetProjekt();
    ChooseFromMenu(root, wxString::FromUTF8("Neuer Tabellenordner"));
    ASSERT_EQ(root->GetFolders()->GetSize(), 3);
    CTreeEntry* newFolder = nullptr;
    // Where the new folder stands in the list is not fixed, so it is found as the one that is
    // neither of the two built folders.
    for (int i = 0; i < 3; ++i)
    {
        if (CTreeEntry* entry = ListEntry(root->GetFolders(), i); entry != folder && entry != suppliers)
            newFolder = entry;
    }
    ASSERT_NE(newFolder, nullptr);
    ASSERT_TRUE(Item(newFolder).IsOk());
    EXPECT_EQ(tree->GetSelectedEntry(), newFolder);

    ChooseFromMenu(exportTable, "Neue Spaltendefinition");
    ASSERT_EQ(exportTable->GetColumns()->GetSize(), 2);
    // The new column may stand at either index; the check only requires that it hangs below the
    // export table.
    EXPECT_TRUE(tree->GetSelectedEntry() == ListEntry(exportTable->GetColumns(), 0) ||
                tree->GetSelectedEntry() == ListEntry(exportTable->GetColumns(), 1));
    EXPECT_EQ(tree->GetSelectedEntry()->GetParent(), exportTable);
}

// A move keeps the ids of the table and its column, and it ends with no entry still marked as
// dragged.
TEST_F(ProjectTreeEditTest, DragMoveKeepsIdsAndRemovesTheOriginalOnlyAfterTheInsert)
{
    CProjekt* root = document->GetProjekt();
    const int tableId = IdOf(exportTable);
    const int columnId = IdOf(ListEntry(exportTable->GetColumns(), 0));
    tree->SelectItem(Item(exportTable));
    ASSERT_TRUE(DragSelectedOnto(suppliers, DROPEFFECT_MOVE));
    EXPECT_EQ(root->GetExportTables()->GetSize(), 0);
    auto* moved = dynamic_cast<CAsciiExportTable*>(ListEntry(suppliers->GetExportTables(), 0));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(IdOf(moved), tableId);
    EXPECT_EQ(IdOf(ListEntry(moved->GetColumns(), 0)), columnId);
    EXPECT_EQ(Children(root), (std::vector<CTreeEntry*>{folder, suppliers}));
    EXPECT_EQ(Children(suppliers), std::vector<CTreeEntry*>{moved});
    EXPECT_EQ(CProjectTree::GetDraggedEntry(), nullptr);
}

TEST_F(ProjectTreeEditTest, DragCopyGivesFreshIdsAndKeepsTheOriginal)
{
    tree->SelectItem(Item(input));
    ASSERT_TRUE(DragSelectedOnto(suppliers, DROPEFFECT_COPY));
    EXPECT_EQ(ListEntry(folder->GetInputTables(), 0), input);
    CTreeEntry* copy = ListEntry(suppliers->GetInputTables(), 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(IdOf(copy), IdOf(input));
    EXPECT_EQ(Children(suppliers), std::vector<CTreeEntry*>{copy});
}

TEST_F(ProjectTreeEditTest, DropIntoTheDraggedSubtreeOrOfDamagedDataChangesNothing)
{
    CProjekt* root = document->GetProjekt();
    const std::vector<CTreeEntry*> rootBefore = Children(root);
    tree->SelectItem(Item(folder));
    // Dropping the folder onto itself or onto its own table must fail and leave model and tree
    // unchanged.
    for (CTreeEntry* target : {static_cast<CTreeEntry*>(folder), static_cast<CTreeEntry*>(input)})
    {
        EXPECT_FALSE(DragSelectedOnto(target, DROPEFFECT_MOVE));
        EXPECT_EQ(ListEntry(root->GetFolders(), 0), folder);
        EXPECT_EQ(ListEntry(folder->GetInputTables(), 0), input);
        EXPECT_EQ(Children(root), rootBefore);
        EXPECT_EQ(Children(folder), std::vector<CTreeEntry*>{input});
    }

    // Random bytes under an entry format, whatever the effect.
    std::mt19937 random(7);
    std::vector<BYTE> noise(300);
    for (BYTE& b : noise)
        b = static_cast<BYTE>(random());
    CMemoryClipboard blocks;
    blocks.SetData("Folder", noise);
    blocks.SetData("AsciiTable", noise);
    COleDataObject data;
    data.Attach(&blocks);
    for (DROPEFFECT effect : {DROPEFFECT_COPY, DROPEFFECT_MOVE})
    {
        // Both formats offered with garbage content are refused for both effects on both folders.
        EXPECT_FALSE(tree->DropOnItem(&data, effect, Item(folder)));
        EXPECT_FALSE(tree->DropOnItem(&data, effect, Item(suppliers)));
    }
    EXPECT_EQ(root->GetFolders()->GetSize(), 2);
    EXPECT_EQ(folder->GetInputTables()->GetSize(), 1);
    EXPECT_EQ(suppliers->GetInputTables()->GetSize(), 0);
    EXPECT_EQ(Children(root), rootBefore);
}

TEST_F(ProjectTreeEditTest, DragOverHighlightsTargetsThatTakeTheDataAndScrollsAtTheEdges)
{
    // The tree takes every entry type's format from the desktop's drag, and nothing else.
    wxDropTarget* target = tree->GetDropTarget();
    ASSERT_NE(target, nullptr);
    for (const char* format :
         {"Folder", "AsciiTable", "AsciiExportTable", "AsciiColumn", "ColumnFormatDate", "KESTOExport", "WebUser"})
    {
        // Each listed entry format is accepted from a drag, and text is not.
        EXPECT_TRUE(target->GetDataObject()->IsSupportedFormat(CWxClipboard::WxFormat(format), wxDataObject::Set))
            << format;
    }
    EXPECT_FALSE(target->GetDataObject()->IsSupportedFormat(CWxClipboard::WxFormat("CF_TEXT"), wxDataObject::Set));

    std::unique_ptr<COleDataSource> source(input->CreateDataSource());
    ASSERT_NE(source, nullptr);
    COleDataObject data;
    data.Attach(&source->GetBlocks());

    // Without Ctrl a drop over a folder moves; with MK_CONTROL it copies. Over a target that
    // refuses the data the effect is none and the highlight is cleared.
    EXPECT_EQ(tree->DragOver(&data, MK_LBUTTON, CentreOf(suppliers)), DROPEFFECT_MOVE);
    EXPECT_EQ(tree->GetDropHighlight(), Item(suppliers));
    EXPECT_EQ(tree->DragOver(&data, MK_LBUTTON | MK_CONTROL, CentreOf(suppliers)), DROPEFFECT_COPY);
    // A table does not go into an export table.
    EXPECT_EQ(tree->DragOver(&data, MK_LBUTTON, CentreOf(exportTable)), DROPEFFECT_NONE);
    EXPECT_FALSE(tree->GetDropHighlight().IsOk());

    const int height = tree->GetClientSize().GetHeight();
    // Two pixels from the top gives scroll 1, two from the bottom gives -1, and the middle gives
    // 0.
    tree->DragOver(&data, MK_LBUTTON, wxPoint(5, 2));
    EXPECT_EQ(tree->GetDragScroll(), 1);
    tree->DragOver(&data, MK_LBUTTON, wxPoint(5, height - 2));
    EXPECT_EQ(tree->GetDragScroll(), -1);
    tree->DragOver(&data, MK_LBUTTON, wxPoint(5, height / 2));
    EXPECT_EQ(tree->GetDragScroll(), 0);
    tree->DragLeave();
    EXPECT_FALSE(tree->GetDropHighlight().IsOk());
}

TEST_F(ProjectTreeEditTest, RandomBytesOnTheDesktopClipboardPasteNothing)
{
    CWxClipboard desktop;
    // The desktop clipboard replaces the one in use, and the previous one is restored at the end.
    IClipboard* previous = SetClipboard(&desktop);
    std::mt19937 random(11);
    std::vector<BYTE> noise(512);
    for (BYTE& b : noise)
        b = static_cast<BYTE>(random());
    ASSERT_TRUE(desktop.SetData("Folder", noise));
    ASSERT_TRUE(desktop.SetData("AsciiTable", noise));
    ASSERT_TRUE(desktop.IsFormatAvailable("Folder"));

    CProjekt* root = document->GetProjekt();
    const std::vector<CTreeEntry*> rootBefore = Children(root);
    for (CTreeEntry* target :
         {static_cast<CTreeEntry*>(root), static_cast<CTreeEntry*>(folder), static_cast<CTreeEntry*>(input)})
    {
        tree->SelectItem(Item(target));
        ChooseFromMenu(target, wxString::FromUTF8("Einfügen"));
    }
    EXPECT_EQ(root->GetFolders()->GetSize(), 2);
    EXPECT_EQ(folder->GetInputTables()->GetSize(), 1);
    EXPECT_EQ(Children(root), rootBefore);
    // Refused pastes of damaged data show no message at all.
    EXPECT_TRUE(ui.Requests().empty());
    desktop.Empty();
    SetClipboard(previous);
}
}  // namespace
