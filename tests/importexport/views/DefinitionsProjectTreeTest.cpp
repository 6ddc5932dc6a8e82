// Export and import definitions from a project file in a real project window: their items, their editor views,
// their context commands, the clipboard, dragging and the export run.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <wx/treectrl.h>

#include "../DefinitionsProjectFile.h"
#include "controls/WxConvert.h"
#include "importexport/Bedingung.h"
#include "importexport/Export.h"
#include "importexport/Export_Feld.h"
#include "importexport/Export_Textaustausch.h"
#include "importexport/Import_Feld.h"
#include "importexport/Import_aus_Textdatei.h"
#include "importexport/Nummernkreis.h"
#include "importexport/Suchtext.h"
#include "importexport/Vorzeichen.h"
#include "importexport/Zusatzspalte.h"
#include "model/ModelLog.h"
#include "model/Projekt.h"
#include "model/TreeImageList.h"
#include "platform/Clipboard.h"
#include "platform/UserInterface.h"
#include "shell/Registrations.h"
#include "shell/views/ProjectWindowFixture.h"
#include "support/ScreenShot.h"
#include "support/TestSupport.h"

namespace
{
// Returns the entry at the index, or null when the list is null or the index is not below its
// size, so a lookup in a short or empty list gives null for the following ASSERTs to catch.
CTreeEntry* At(CObArray* list, int index)
{
    return list && index < list->GetSize() ? static_cast<CTreeEntry*>(list->GetAt(index)) : nullptr;
}

// Opens the definitions project file as a document in a project window and keeps pointers to its
// export and import definition and to the first field of each, which the tests change through the
// tree.
class DefinitionsProjectTreeTest : public projecttest::ProjectWindowFixture
{
protected:
    void SetUp() override
    {
        // The clipboard is emptied at the start and the end of each test, so a format check such
        // as the one in the copy test can only see what that test copied.
        RegisterClipboardFormats();
        GetClipboard().Empty();
        // Prompts during the test are answered by the scripted interface through PushAnswer; the
        // previous interface is kept for TearDown to put back.
        m_previousUi = SetUserInterface(&ui);
        const std::string path = (folder / "definitionen.quorv").string();
        qvtest::WriteFile(path, importexporttest::kDefinitionsProjectFile);
        document = new CXML_Quorvel_Dokument;
        docTemplate.AddDocument(document);
        // Set before opening, so the document stays alive after the window's views close.
        document->m_bAutoDelete = FALSE;
        ASSERT_TRUE(document->OnOpenDocument(CString(path)));
        CObArray* folders = document->GetProjekt()->GetFolders();
        // The export definition is expected in the second folder and the import definition in the
        // third; if the file's order differs, dynamic_cast gives null and the ASSERTs stop SetUp.
        exportDefinition = dynamic_cast<CExport*>(At(folders, 1));
        importDefinition = dynamic_cast<CImport_aus_Textdatei*>(At(folders, 2));
        ASSERT_NE(exportDefinition, nullptr);
        ASSERT_NE(importDefinition, nullptr);
        exportField = static_cast<CExport_Feld*>(At(exportDefinition->GetExportFelder(), 0));
        importField = static_cast<CImport_Feld*>(At(importDefinition->GetImportFelder(), 0));
        ASSERT_NE(exportField, nullptr);
        ASSERT_NE(importField, nullptr);
        OpenWindow();
        // Ctrl is always reported as released, so the tree's behaviour does not depend on the real
        // keyboard state.
        tree->SetCtrlKeyProbe([]() { return false; });
        // Expanding the four entries first makes the child items exist, so Item finds the
        // conditions, replacements and transforms the tests look up.
        for (CTreeEntry* entry : std::vector<CTreeEntry*>{exportDefinition, exportField, importDefinition, importField})
            tree->Expand(Item(entry));
    }

    void TearDown() override
    {
        // Closes the window before the interface is restored and the clipboard emptied, so later
        // tests start without this test's prompts or copied data.
        CloseWindow();
        SetUserInterface(m_previousUi);
        GetClipboard().Empty();
    }

    CString Label(CTreeEntry* entry) { return CStringFromWx(tree->GetItemText(Item(entry))); }

    // The bitmap the entry's item shows; 0 when the item has no image of the shared list.
    UINT BitmapOf(CTreeEntry* entry)
    {
        // The item image is an index into the shared image list; index 2, for example, gives the
        // bitmap id at ids[2], while -1 for no image or an index past the list gives 0.
        const int image = tree->GetItemImage(Item(entry));
        const std::vector<UINT>& ids = theTreeImageList.GetBitmapIds();
        return image >= 0 && image < static_cast<int>(ids.size()) ? ids[image] : 0;
    }

    // The entries the item of the entry shows as its children, in their order.
    std::vector<CTreeEntry*> ShownChildren(CTreeEntry* entry)
    {
        std::vector<CTreeEntry*> result;
        const wxTreeItemId item = Item(entry);
        // Expanded before the children are walked, the same way SetUp expands its entries.
        tree->Expand(item);
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
             child = tree->GetNextChild(item, cookie))
            result.push_back(tree->GetEntryOfItem(child));
        return result;
    }

    // Copies the list's entries in order; a null list gives an empty vector.
    static std::vector<CTreeEntry*> Entries(CObArray* list)
    {
        std::vector<CTreeEntry*> result;
        for (int i = 0; list && i < list->GetSize(); ++i)
            result.push_back(At(list, i));
        return result;
    }

    // Holds the project file and the files the export and import runs write and read.
    qvtest::TempDir folder;
    CScriptedUserInterface ui;
    CExport* exportDefinition = nullptr;
    CImport_aus_Textdatei* importDefinition = nullptr;
    CExport_Feld* exportField = nullptr;
    CImport_Feld* importField = nullptr;

private:
    IUserInterface* m_previousUi = nullptr;
};

TEST_F(DefinitionsProjectTreeTest, ItemsShowLabelsImagesAndTheEditorViews)
{
    struct Case
    {
        CTreeEntry* entry;
        const char* label;
        UINT bitmap;
    };
    const Case cases[] = {
        {exportDefinition, "Export: kunden.csv", 5072},
        {exportField, "Name", 5074},
        {At(exportField->GetBedingungen(), 0), "= 5", 5071},
        {At(exportField->GetTextaustausche(), 0), "\"ae\" -> \"AE\"", 10562},
        {importDefinition, "Import aus Textdatei: ein.csv", 5076},
        {importField, "Nr", 5078},
        {At(importField->GetErganzungen(), 0), "Bereich", 10428},
        {At(importField->GetErganzungen(), 1), "Suche", 10429},
        {At(importField->GetErganzungen(), 2), "Zeichen", 10426},
        {At(importField->GetZusatzspalten(), 0), "Zusatzspalte", 5071},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(Item(c.entry).IsOk()) << c.label;
        EXPECT_EQ(Label(c.entry), c.label);
        EXPECT_EQ(BitmapOf(c.entry), c.bitmap) << c.label;
    }

    // Each double click on an export field switches its export flag and with it the image.
    tree->SelectItem(Item(exportField));
    // The field starts with its flag set (bitmap 5074 above), so the first activation clears it
    // and shows 5073, and the second sets it again and brings back 5074.
    for (const auto& [flag, bitmap] : {std::pair{0, 5073u}, std::pair{1, 5074u}})
    {
        wxTreeEvent activate(wxEVT_TREE_ITEM_ACTIVATED, tree, Item(exportField));
        tree->GetEventHandler()->ProcessEvent(activate);
        EXPECT_EQ(exportField->GetExportieren(), flag);
        EXPECT_EQ(BitmapOf(exportField), bitmap);
    }

    struct Shot
    {
        CTreeEntry* entry;
        const char* name;
    };
    for (const Shot& shot :
         {Shot{exportDefinition, "export_definition_in_tree"}, Shot{importDefinition, "import_definition_in_tree"}})
    {
        tree->SelectItem(Item(shot.entry));
        wxWindow* view = tree->GetRightPane();
        ASSERT_NE(view, nullptr) << shot.name;
        EXPECT_TRUE(view->IsShown()) << shot.name;
        // The layout is redone before each screenshot, so the right pane that the selection
        // switched to shows at its full size.
        frame->Layout();
        qvtest::SaveWindowShot(frame, shot.name);
    }
}

TEST_F(DefinitionsProjectTreeTest, ContextCommandsAddEveryKindOfChildAtTheTopOfItsList)
{
    struct Case
    {
        const char* name;
        CTreeEntry* entry;
        const char* menuItem;
        CObArray* list;
        const CRuntimeClass* created;
    };
    // The number range, search text and sign handling all go into the same supplement list, so
    // each of these cases adds to a list that already grew in the case before.
    const Case cases[] = {
        {"export field", exportDefinition, "neues Exportfeld", exportDefinition->GetExportFelder(),
         RUNTIME_CLASS(CExport_Feld)},
        {"condition", exportField, "neue Bedingung", exportField->GetBedingungen(), RUNTIME_CLASS(CBedingung)},
        {"text replacement", exportField, "Neu: 'Export Textaustausch'", exportField->GetTextaustausche(),
         RUNTIME_CLASS(CExport_Textaustausch)},
        {"import field", importDefinition, "neues Importfeld", importDefinition->GetImportFelder(),
         RUNTIME_CLASS(CImport_Feld)},
        {"number range", importField, "Neu: 'Nummernkreis'", importField->GetErganzungen(),
         RUNTIME_CLASS(CNummernkreis)},
        {"search text", importField, "Neu: 'Suchtext'", importField->GetErganzungen(), RUNTIME_CLASS(CSuchtext)},
        {"sign handling", importField, "Neu: 'Vorzeichen'", importField->GetErganzungen(), RUNTIME_CLASS(CVorzeichen)},
        {"extra column", importField, "Neu: 'Zusatzspalte'", importField->GetZusatzspalten(),
         RUNTIME_CLASS(CZusatzspalte)},
    };
    for (const Case& c : cases)
    {
        // Comparing against the size just before each command shows that one entry was added by
        // that command and not by an earlier case.
        const int before = c.list->GetSize();
        ChooseFromMenu(c.entry, wxString::FromUTF8(c.menuItem));
        ASSERT_EQ(c.list->GetSize(), before + 1) << c.name;
        // New entries go to index 0, so the created one is found at the top of its list and not at
        // the end.
        CTreeEntry* created = At(c.list, 0);
        EXPECT_EQ(created->GetRuntimeClass(), c.created) << c.name;
        EXPECT_EQ(created->GetParent(), c.entry) << c.name;
        EXPECT_TRUE(Item(created).IsOk()) << c.name;
    }
    // Any of the added children marks the document as changed.
    EXPECT_TRUE(document->IsModified());
}

TEST_F(DefinitionsProjectTreeTest, CopyPasteDropAndDeleteThroughTheTree)
{
    // The supplements start as range, search, sign; the steps below reorder them.
    CObArray* transforms = importField->GetErganzungen();
    CTreeEntry* range = At(transforms, 0);
    CTreeEntry* search = At(transforms, 1);
    CTreeEntry* sign = At(transforms, 2);

    // A copied number range pasted onto the search text lands right behind it.
    ChooseFromMenu(range, wxString::FromUTF8("Kopieren"));
    ASSERT_TRUE(GetClipboard().IsFormatAvailable("KESTONummernkreis"));
    ChooseFromMenu(search, wxString::FromUTF8("Einfügen"));
    // After the paste the list is range, search, copied range, sign.
    ASSERT_EQ(transforms->GetSize(), 4);
    EXPECT_EQ(At(transforms, 1), search);
    EXPECT_EQ(At(transforms, 2)->GetRuntimeClass(), RUNTIME_CLASS(CNummernkreis));
    EXPECT_EQ(At(transforms, 2)->GetTreeLabel(), "Bereich");
    EXPECT_EQ(At(transforms, 3), sign);
    // Five items: the four supplements plus the field's extra column.
    EXPECT_EQ(ShownChildren(importField).size(), 5u);

    // Moving the sign handling onto the number range puts it right behind the range and takes it from its place.
    tree->SelectItem(Item(sign));
    // Moving sign onto range gives range, sign, search, copied range, so the size stays 4.
    EXPECT_TRUE(DragSelectedOnto(range, DROPEFFECT_MOVE));
    ASSERT_EQ(transforms->GetSize(), 4);
    EXPECT_EQ(At(transforms, 1)->GetRuntimeClass(), RUNTIME_CLASS(CVorzeichen));
    EXPECT_EQ(At(transforms, 2), search);

    // Dragging the condition onto its export field copies it to the top of the condition list; a condition takes
    // no text replacement, so a move of one onto it leaves the replacement where it was.
    CTreeEntry* condition = At(exportField->GetBedingungen(), 0);
    tree->SelectItem(Item(condition));
    // The original condition moves to index 1 behind the copy, and `condition` still points at it.
    EXPECT_TRUE(DragSelectedOnto(exportField, DROPEFFECT_COPY));
    ASSERT_EQ(exportField->GetBedingungen()->GetSize(), 2);
    EXPECT_NE(At(exportField->GetBedingungen(), 0), condition);
    EXPECT_EQ(At(exportField->GetBedingungen(), 0)->GetTreeLabel(), "= 5");
    CTreeEntry* replacement = At(exportField->GetTextaustausche(), 0);
    tree->SelectItem(Item(replacement));
    // The drop is refused and returns false, so the replacement keeps its single place.
    EXPECT_FALSE(DragSelectedOnto(condition, DROPEFFECT_MOVE));
    EXPECT_EQ(Entries(exportField->GetTextaustausche()), std::vector<CTreeEntry*>{replacement});

    // Deleting asks first; only a yes removes the entry and its item.
    ui.PushAnswer(IDNO);
    ChooseFromMenu(condition, wxString::FromUTF8("Löschen"));
    EXPECT_EQ(exportField->GetBedingungen()->GetSize(), 2);
    ui.PushAnswer(IDYES);
    ChooseFromMenu(condition, wxString::FromUTF8("Löschen"));
    EXPECT_EQ(exportField->GetBedingungen()->GetSize(), 1);
    // What remains under the export field is the copied condition and the replacement.
    EXPECT_EQ(ShownChildren(exportField).size(), 2u);
}

TEST_F(DefinitionsProjectTreeTest, TheExportMenuWritesTheFile)
{
    const std::string target = (folder / "kunden.csv").string();
    exportDefinition->SetDateiname(CString(target));
    // With the header switched on, the expected file content is only the header line built from
    // the single field, ended by CRLF.
    exportDefinition->SetKopfzeileErstellen(1);
    ChooseFromMenu(exportDefinition, wxString::FromUTF8("Exportieren"));
    EXPECT_EQ(qvtest::ReadFile(target), "Name\r\n");
}

// Nothing in a project takes the records of an import, so the run reads the file, says so in the log and keeps the
// file even when it is to be deleted after the import.
TEST_F(DefinitionsProjectTreeTest, TheImportMenuReadsTheFile)
{
    const std::string source = (folder / "ein.csv").string();
    // A header line and one data row, so the run has a record to hand over.
    qvtest::WriteFile(source, "Nr\r\n1\r\n");
    importDefinition->SetDateiname(CString(source));
    // Setting the delete flag is what lets the last check show that the file is kept.
    importDefinition->SetDateiNachImportLoschen(1);
    std::vector<std::string> log;
    // Log messages are collected for the length of the run only, and the previous sink is restored
    // right after.
    const ModelLogSink previous =
        SetModelLogSink([&log](const CString&, const CString& text) { log.push_back(text.str()); });
    ChooseFromMenu(importDefinition, wxString::FromUTF8("Importieren"));
    SetModelLogSink(previous);
    // Exactly one message is expected: the one saying that no parent entry takes the records.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("nimmt kein übergeordneter Eintrag Datensätze auf"), std::string::npos) << log[0];
    EXPECT_TRUE(std::filesystem::exists(source));
}
}  // namespace
