// The editor view in a project window follows the document: commands, paste, delete, the automatic conversion
// and edits in the view itself show at once, without selecting another entry and this one again.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/splitter.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../controls/EditTestSupport.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/PreviewGrid.h"
#include "model/Projekt.h"
#include "platform/Clipboard.h"
#include "platform/UserInterface.h"
#include "shell/Registrations.h"
#include "shell/views/ProjectWindowFixture.h"
#include "support/TestSupport.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiExportTable.h"
#include "tables/JobCheckToExport.h"
#include "tables/views/AsciiColumn_Dialog.h"
#include "tables/views/AsciiExportTable_Dialog.h"
#include "tables/views/AsciiTable_Dialog.h"

namespace
{
using projecttest::CShownExportTable;
using projecttest::CShownTable;
using Strings = std::vector<std::string>;

// A project with the input table "Kunden" (columns Nr and Name, read from a file) and an export table, in a
// project window.
class ViewUpdatesTest : public projecttest::ProjectWindowFixture
{
public:
    // Public, so that the cases' callables can drive the window through the test they are given.
    void SetUp() override
    {
        RegisterClipboardFormats();
        m_previousUi = SetUserInterface(&ui);
        csvPath = (folderPath / "kunden.csv").string();
        WriteInput("Nr;Name\n1;Meier\n2;Huber\n");
        ASSERT_NO_FATAL_FAILURE(OpenDocument());
        CProjekt* root = document->GetProjekt();
        root->SetName("Beispiel");
        input = new CShownTable;
        input->SetName("Kunden");
        input->SetHasHeader(TRUE);
        input->SetFilename(CFilename(CString(csvPath.c_str())));
        input->TakeOverColumnNames();
        CObArray* inputs = root->GetInputTables();
        input->AddToList(&inputs, root, FALSE);
        exportTable = new projecttest::CShownExportTable;
        exportTable->SetFilename(CFilename(CString((folderPath / "export.csv").string().c_str())));
        CObArray* exports = root->GetExportTables();
        exportTable->AddToList(&exports, root, FALSE);
        OpenWindow();
        tree->SetCtrlKeyProbe([]() { return false; });
    }

    void TearDown() override
    {
        CloseWindow();
        SetUserInterface(m_previousUi);
        GetClipboard().Empty();
    }

    void WriteInput(const std::string& text) { qvtest::WriteFile(csvPath, text); }

    CAsciiColumn* AddColumn(const CString& name, const CString& source)
    {
        auto* column = new CAsciiColumn;
        column->SetName(name);
        column->SetSource(source);
        exportTable->AddColumn(column, TRUE);
        return column;
    }

    CAsciiColumn* Column(int index) const
    {
        CObArray* columns = exportTable->GetColumns();
        return index < columns->GetSize() ? dynamic_cast<CAsciiColumn*>(columns->GetAt(index)) : nullptr;
    }

    // Selects the entry's item, opening the branches above it.
    void Select(CTreeEntry* entry)
    {
        tree->ExpandPathTo(entry);
        ASSERT_TRUE(Item(entry).IsOk());
        tree->SelectItem(Item(entry));
        ASSERT_EQ(tree->GetSelectedEntry(), entry);
    }

    // Right-clicks the entry's item and picks the menu item with the label.
    void Choose(CTreeEntry* entry, const char* label)
    {
        bool found = false;
        tree->SetPopupMenuChooser(
            [&](wxMenu& menu)
            {
                for (wxMenuItem* item : menu.GetMenuItems())
                {
                    if (item->GetItemLabelText() == wxString::FromUTF8(label))
                    {
                        found = true;
                        return item->GetId();
                    }
                }
                return static_cast<int>(wxID_NONE);
            });
        wxTreeEvent event(wxEVT_TREE_ITEM_MENU, tree, Item(entry));
        tree->GetEventHandler()->ProcessEvent(event);
        RunPendingEvents();
        EXPECT_TRUE(found) << label;
    }

    // Lets the views handle what the hints queued for them.
    static void Pump()
    {
        for (int round = 0; round < 3; ++round)
            wxTheApp->ProcessPendingEvents();
    }

    template <typename TView>
    TView* Pane() const
    {
        return dynamic_cast<TView*>(tree->GetRightPane());
    }

    static Strings Headings(CPreviewGrid* grid)
    {
        Strings headings;
        for (int column = 1; grid && column < grid->GetNumberCols(); ++column)
            headings.push_back(grid->GetColLabelValue(column).utf8_string());
        return headings;
    }

    static Strings ColumnValues(CPreviewGrid* grid, int column)
    {
        Strings values;
        for (int row = 0; grid && row < grid->GetNumberRows(); ++row)
            values.push_back(grid->GetCellValue(row, column).utf8_string());
        return values;
    }

    Strings ExportHeadings() const
    {
        auto* view = Pane<CAsciiExportTable_Dialog>();
        EXPECT_NE(view, nullptr) << "the export table's view is shown";
        return view ? Headings(view->GetPreviewGrid()) : Strings{"(no export view)"};
    }

    CScriptedUserInterface ui;
    IUserInterface* m_previousUi = nullptr;
    qvtest::TempDir folder;
    const std::filesystem::path folderPath = folder.Path();
    std::string csvPath;
    CAsciiTable* input = nullptr;
    CAsciiExportTable* exportTable = nullptr;
};

TEST_F(ViewUpdatesTest, TheExportPreviewFollowsTheCommandsOnItsColumns)
{
    struct Case
    {
        const char* what;
        std::function<void(ViewUpdatesTest&)> arrange;
        std::function<void(ViewUpdatesTest&)> act;
        Strings headings;
    };
    const std::vector<Case> cases{
        {"Spaltendefintion übernehmen",
         [](ViewUpdatesTest&) {},
         [](ViewUpdatesTest& t) { t.Choose(t.exportTable, "Spaltendefintion übernehmen"); },
         {"Nr", "Name"}},
        {"Einfügen of a copied column",
         [](ViewUpdatesTest& t) { t.AddColumn("Name", "Kunden.Name"); },
         [](ViewUpdatesTest& t)
         {
             t.Select(t.Column(0));
             t.Choose(t.Column(0), "Kopieren");
             t.Select(t.exportTable);
             t.Choose(t.exportTable, "Einfügen");
         },
         {"Name", "Name"}},
        {"Löschen of a column",
         [](ViewUpdatesTest& t)
         {
             t.AddColumn("Nr", "Kunden.Nr");
             t.AddColumn("Name", "Kunden.Name");
         },
         [](ViewUpdatesTest& t)
         {
             t.Select(t.Column(0));
             t.ui.PushAnswer(IDYES);
             t.Choose(t.Column(0), "Löschen");
         },
         {"Name"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        tree->SelectItem(Item(input));
        while (CAsciiColumn* column = Column(0))
            column->RemoveAndDelete();
        c.arrange(*this);
        ASSERT_NO_FATAL_FAILURE(Select(exportTable));
        c.act(*this);
        Pump();
        ASSERT_EQ(tree->GetSelectedEntry(), exportTable);
        EXPECT_EQ(ExportHeadings(), c.headings);
        auto* view = Pane<CAsciiExportTable_Dialog>();
        ASSERT_NE(view, nullptr);
        // Every heading's column has the file's two rows.
        EXPECT_EQ(view->GetPreviewGrid()->GetNumberRows(), 2);
        EXPECT_FALSE(view->IsRefreshPending());
    }
}

TEST_F(ViewUpdatesTest, AColumnViewFollowsItsRenameAndTheAutomaticConversion)
{
    CAsciiColumn* column = AddColumn("Name", "Kunden.Name");
    ASSERT_NO_FATAL_FAILURE(Select(column));
    auto* view = Pane<CAsciiColumn_Dialog>();
    ASSERT_NE(view, nullptr);
    CPreviewGrid* grid = view->GetPreviewGrid();
    EXPECT_EQ(ColumnValues(grid, 1), (Strings{"Meier", "Huber"}));

    // Renaming: typed characters show in the heading at once.
    auto* nameEdit = dynamic_cast<CNotifyChangeEdit*>(view->GetDlgItem(CAsciiColumn_Dialog::kNameEdit));
    ASSERT_NE(nameEdit, nullptr);
    nameEdit->SetFocus();
    nameEdit->SetCharSelection(0, 100);
    edittest::Type(nameEdit, "Kunde");
    EXPECT_EQ(nameEdit->GetValue(), "Kunde");
    EXPECT_EQ(grid->GetColLabelValue(2), "Kunde");

    // The input file changes and the automatic conversion runs: the preview shows the new rows.
    WriteInput("Nr;Name\n1;Meier\n2;Huber\n3;Schulze\n");
    std::filesystem::last_write_time(csvPath, std::filesystem::last_write_time(csvPath) + std::chrono::seconds(5));
    CJobCheckToExport job([] { return TRUE; });
    job.Run();
    Pump();
    ASSERT_EQ(Pane<CAsciiColumn_Dialog>(), view);
    EXPECT_EQ(ColumnValues(grid, 1), (Strings{"Meier", "Huber", "Schulze"}));
    EXPECT_TRUE(std::filesystem::exists(folderPath / "export.csv")) << "the conversion ran";

    // A second run with nothing new leaves the view alone.
    job.Run();
    EXPECT_FALSE(view->IsRefreshPending());
}

TEST_F(ViewUpdatesTest, AnInputViewShowsAFileNameTypedOrLeftInItsField)
{
    const std::string otherPath = (folderPath / "orte.csv").string();
    qvtest::WriteFile(otherPath, "Ort;Land;Kreis\nBonn;D;K\n");
    struct Case
    {
        const char* what;
        std::function<void(CNotifyChangeEdit*, const wxString&)> enter;
    };
    const std::vector<Case> cases{
        {"typed",
         [](CNotifyChangeEdit* edit, const wxString& path)
         {
             edit->SetCharSelection(0, 1000);
             edittest::Type(edit, path);
         }},
        // Text the field does not announce (a deletion, a paste by the middle button) counts when it is left.
        {"changed without notice, then left",
         [](CNotifyChangeEdit* edit, const wxString& path)
         {
             edit->ChangeValue(path);
             edittest::SendFocus(edit, false);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Away from the input table first: its view stores what it shows when the selection leaves.
        tree->SelectItem(Item(exportTable));
        input->SetFilename(CFilename(CString(csvPath.c_str())));
        ASSERT_NO_FATAL_FAILURE(Select(input));
        auto* view = Pane<CAsciiTable_Dialog>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetPreviewGrid()->GetNumberCols(), 3) << "row numbers, Nr and Name";
        auto* edit = dynamic_cast<CNotifyChangeEdit*>(view->GetDlgItem(CAsciiTable_Dialog::kFilenameEdit));
        ASSERT_NE(edit, nullptr);
        edit->SetFocus();
        c.enter(edit, wxString::FromUTF8(otherPath));
        EXPECT_EQ(CString(input->GetFilename()), CString(otherPath.c_str()));
        EXPECT_EQ(view->GetPreviewGrid()->GetNumberCols(), 4) << "row numbers and the three columns of the file";
        // The first row holds the names, the file's header line is not a value row.
        EXPECT_EQ(view->GetPreviewGrid()->GetCellValue(1, 1), "Bonn");
    }
}
}  // namespace
