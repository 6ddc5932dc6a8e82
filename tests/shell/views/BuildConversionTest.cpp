// A person builds a conversion from nothing in the real main frame: a new project, a folder with an input
// table and an export table, column definitions taken over, formats on a column, and the export. Everything
// arrives as the events that clicks and typing produce.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/ribbon/buttonbar.h>

#include "controls/CheckBox.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/PreviewGrid.h"
#include "foundation/runtime/JobList.h"
#include "model/CurrentEntry.h"
#include "model/Folder.h"
#include "model/Projekt.h"
#include "model/XML_Quorvel_Dokument.h"
#include "platform/UserInterface.h"
#include "shell/MainApp.h"
#include "shell/MultiDocTemplate.h"
#include "shell/ProfileSettings.h"
#include "shell/views/DockLog.h"
#include "shell/views/MDIChildProjectTreeWithFormular.h"
#include "shell/views/MainFrame.h"
#include "shell/views/MainFrameFixture.h"
#include "shell/views/ProjectTree.h"
#include "support/ScreenShot.h"
#include "support/TestSupport.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"
#include "tables/ColumnFormatReplace.h"
#include "tables/ColumnFormatText.h"
#include "tables/views/AsciiColumn_Dialog.h"
#include "tables/views/AsciiExportTable_Dialog.h"
#include "tables/views/AsciiTable_Dialog.h"
#include "tables/views/ColumnFormatReplace_Dialog.h"
#include "tables/views/ColumnFormatText_Dialog.h"

namespace fs = std::filesystem;

namespace
{
// Context commands of the project, the folder, the export table and the column.
constexpr int kProjectNewFolder = 10015;
constexpr int kFolderNewTable = 11050;
constexpr int kFolderNewExportTable = 11051;
constexpr int kExportTakeOverColumns = 11042;
constexpr int kColumnFormatText = 11020;
constexpr int kColumnReplace = 11024;

class BuildConversionTest : public mainframetest::MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        m_frame = new CMainFrame();
        // The size a first start gives the window, whatever an earlier test stored.
        m_frame->SetSize(CMainFrame::FirstPlacement(wxDisplay(m_frame).GetClientArea()));
        m_frame->Show();
        Pump();
    }

    void TearDown() override
    {
        // Nothing is saved: the new project has no path, and closing must not ask.
        if (CDocument* document = m_frame->GetActiveDocument())
            document->SetModifiedFlag(FALSE);
        m_frame->Close(true);
        Pump();
        MainFrameFixture::TearDown();
    }

    // A menu command as the context menu of the tree delivers it to the project window.
    void ContextCommand(int commandId)
    {
        wxCommandEvent event(wxEVT_MENU, commandId);
        event.SetEventObject(Window());
        Window()->GetEventHandler()->ProcessEvent(event);
        Pump();
    }

    template <typename TView>
    TView* RightPane() const
    {
        return dynamic_cast<TView*>(Tree()->GetRightPane());
    }

    static void Click(wxWindow* button)
    {
        ASSERT_NE(button, nullptr);
        wxCommandEvent clicked(wxEVT_BUTTON, button->GetId());
        clicked.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(clicked);
    }

    // Ticks the box by a mouse click inside it (pressed, then released over it) when it is not ticked yet.
    static void Tick(wxWindow* window)
    {
        auto* check = dynamic_cast<CCheckBox*>(window);
        ASSERT_NE(check, nullptr);
        if (check->GetCheck())
            return;
        for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
        {
            wxMouseEvent mouse(type);
            mouse.SetPosition(wxPoint(5, 5));
            mouse.SetEventObject(check);
            check->GetEventHandler()->ProcessEvent(mouse);
        }
    }

    static void Choose(wxWindow* window, const wxString& item)
    {
        auto* choice = dynamic_cast<wxChoice*>(window);
        ASSERT_NE(choice, nullptr);
        const int index = choice->FindString(item);
        ASSERT_NE(index, wxNOT_FOUND) << item;
        choice->SetSelection(index);
        wxCommandEvent chosen(wxEVT_CHOICE, choice->GetId());
        chosen.SetInt(index);
        chosen.SetEventObject(choice);
        choice->GetEventHandler()->ProcessEvent(chosen);
    }

    // Typing into an edit: every keystroke changes the text.
    static void Type(wxWindow* window, const std::string& text)
    {
        auto* edit = dynamic_cast<wxTextCtrl*>(window);
        ASSERT_NE(edit, nullptr);
        edit->SetValue(wxString::FromUTF8(text));
    }

    static std::string Cell(CPreviewGrid* grid, int row, int column)
    {
        return grid->GetCellValue(row, column).utf8_string();
    }

    qvtest::TempDir m_dir;
};

TEST_F(BuildConversionTest, APersonBuildsAConversionFromNothing)
{
    qvtest::WriteFile(m_dir / "kunden.csv", "Nr,Name,Ort\n1,Meier,Bonn\n2,Jürgen,Köln\n");
    const fs::path output = m_dir / "ausgabe.csv";

    // A new project, with a folder that holds an input table.
    wxCommandEvent newProject(wxEVT_MENU, wxID_NEW);
    m_frame->GetEventHandler()->ProcessEvent(newProject);
    Pump();
    ASSERT_NE(Window(), nullptr);
    auto* document = dynamic_cast<CXML_Quorvel_Dokument*>(Window()->GetDocument());
    ASSERT_NE(document, nullptr);
    CProjekt* project = document->GetProjekt();
    ASSERT_EQ(Tree()->GetSelectedEntry(), project);
    ContextCommand(kProjectNewFolder);
    ASSERT_EQ(project->GetFolders()->GetSize(), 1);
    auto* folder = dynamic_cast<CFolder*>(project->GetFolders()->GetAt(0));
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(Tree()->GetSelectedEntry(), folder);
    ContextCommand(kFolderNewTable);

    // The input table: file, separator, code page and header line; the preview shows the cells.
    auto* tableView = RightPane<CAsciiTable_Dialog>();
    ASSERT_NE(tableView, nullptr);
    auto* table = dynamic_cast<CAsciiTable*>(tableView->GetEditedEntry());
    ASSERT_NE(table, nullptr);
    Type(tableView->GetDlgItem(CAsciiTable_Dialog::kNameEdit), "Kunden");
    Type(tableView->GetDlgItem(CAsciiTable_Dialog::kFilenameEdit), (m_dir / "kunden.csv").string());
    Choose(tableView->GetDlgItem(CAsciiTable_Dialog::kSeparatorCombo), "Komma");
    Choose(tableView->GetDlgItem(CAsciiTable_Dialog::kCodepageCombo), "Unicode (UTF-8)");
    Tick(tableView->GetDlgItem(CAsciiTable_Dialog::kHeaderCheck));
    EXPECT_TRUE(table->GetHasHeader());
    EXPECT_EQ(CString(table->GetFilename()), CString((m_dir / "kunden.csv").string().c_str()));
    EXPECT_EQ(table->GetSeparator(), 1);
    EXPECT_EQ(table->GetCodePage(), 65001);
    CPreviewGrid* tableGrid = tableView->GetPreviewGrid();
    ASSERT_EQ(tableGrid->GetNumberCols(), 4);
    ASSERT_EQ(tableGrid->GetNumberRows(), 3);
    EXPECT_EQ(Cell(tableGrid, 0, 2), "Name");
    EXPECT_EQ(Cell(tableGrid, 2, 2), "Jürgen");
    EXPECT_EQ(Cell(tableGrid, 2, 3), "Köln");
    // The column names come from the header line.
    ASSERT_EQ(table->GetColumnNames().GetSize(), 3);
    EXPECT_EQ(table->GetColumnNames()[2], "Ort");
    qvtest::SaveWindowShot(tableView, "BuildConversion-input-table");

    // An export table in the folder takes the column definitions over from the one input table.
    SelectInTree(folder);
    ASSERT_EQ(Tree()->GetSelectedEntry(), folder);
    ContextCommand(kFolderNewExportTable);
    ASSERT_EQ(folder->GetExportTables()->GetSize(), 1);
    EXPECT_EQ(Tree()->GetSelectedEntry(), folder->GetExportTables()->GetAt(0));
    auto* exportView = RightPane<CAsciiExportTable_Dialog>();
    ASSERT_NE(exportView, nullptr) << (Tree()->GetRightPane() ? typeid(*Tree()->GetRightPane()).name() : "none");
    auto* exportTable = dynamic_cast<CAsciiExportTable*>(exportView->GetEditedEntry());
    ASSERT_NE(exportTable, nullptr);
    EXPECT_EQ(table->GetName(), "Kunden");
    Type(exportView->GetDlgItem(CAsciiExportTable_Dialog::kFilenameEdit), output.string());
    Tick(exportView->GetDlgItem(CAsciiExportTable_Dialog::kHeaderCheck));
    ContextCommand(kExportTakeOverColumns);
    ASSERT_EQ(exportTable->GetColumns()->GetSize(), 3);
    auto* ort = dynamic_cast<CAsciiColumn*>(exportTable->GetColumns()->GetAt(2));
    ASSERT_NE(ort, nullptr);
    EXPECT_EQ(ort->GetName(), "Ort");
    EXPECT_EQ(ort->GetSource(), "Kunden.Ort");

    // Two formats on the column "Ort": the later one goes first, so "ö" is replaced before upper-casing.
    SelectInTree(ort);
    ContextCommand(kColumnFormatText);
    ASSERT_EQ(ort->GetFormats().GetSize(), 1);
    auto* upper = dynamic_cast<CColumnFormatText*>(ort->GetFormats()[0]);
    ASSERT_NE(upper, nullptr);
    auto* textView = RightPane<CColumnFormatText_Dialog>();
    ASSERT_NE(textView, nullptr);
    Choose(textView->GetDlgItem(CColumnFormatView::kOptionList), wxString::FromUTF8("In Großbuchstaben"));
    SelectInTree(ort);
    ContextCommand(kColumnReplace);
    ASSERT_EQ(ort->GetFormats().GetSize(), 2);
    auto* replace = dynamic_cast<CColumnFormatReplace*>(ort->GetFormats()[0]);
    ASSERT_NE(replace, nullptr);
    auto* replaceView = RightPane<CColumnFormatReplace_Dialog>();
    ASSERT_NE(replaceView, nullptr);
    Type(replaceView->GetDlgItem(CColumnFormatReplace_Dialog::kTextEdit), "ö");
    Type(replaceView->GetDlgItem(CColumnFormatReplace_Dialog::kReplaceWithEdit), "oe");

    // The column view previews the source values through both formats.
    SelectInTree(ort);
    auto* columnView = RightPane<CAsciiColumn_Dialog>();
    ASSERT_NE(columnView, nullptr);
    CPreviewGrid* columnGrid = columnView->GetPreviewGrid();
    ASSERT_EQ(columnGrid->GetNumberRows(), 2);
    EXPECT_EQ(columnGrid->GetColLabelValue(1), "Kunden.Ort");
    EXPECT_EQ(columnGrid->GetColLabelValue(2), "Ort");
    EXPECT_EQ(Cell(columnGrid, 1, 1), "Köln");
    EXPECT_EQ(Cell(columnGrid, 1, 2), "KOELN");
    // The name typed into the column view is stored when the selection moves on, and heads the preview.
    Type(columnView->GetDlgItem(CAsciiColumn_Dialog::kNameEdit), "Stadt");
    SelectInTree(exportTable);
    EXPECT_EQ(ort->GetName(), "Stadt");
    SelectInTree(ort);
    columnView = RightPane<CAsciiColumn_Dialog>();
    ASSERT_NE(columnView, nullptr);
    EXPECT_EQ(columnView->GetPreviewGrid()->GetColLabelValue(2), "Stadt");
    const wxImage shot = qvtest::SaveWindowShot(columnView, "BuildConversion-column-view");
    EXPECT_GT(shot.GetWidth(), 0);

    // Convert from the export table's own button and compare the bytes: code page 1252 by default.
    SelectInTree(exportTable);
    exportView = RightPane<CAsciiExportTable_Dialog>();
    ASSERT_NE(exportView, nullptr);
    Click(exportView->GetDlgItem(CAsciiExportTable_Dialog::kExportButton));
    ASSERT_TRUE(fs::exists(output));
    const std::string expected = "Nr;Name;Stadt\n1;Meier;BONN\n2;J\xFCrgen;KOELN\n";
    EXPECT_EQ(qvtest::ReadFile(output), expected);

    // The ribbon's "Konvertierung starten" writes the same file for the selected entry's project.
    fs::remove(output);
    wxRibbonButtonBar* bar = m_frame->FindButtonBar(CMainFrame::idStartConversion);
    ASSERT_NE(bar, nullptr);
    wxRibbonButtonBarEvent convert(wxEVT_RIBBONBUTTONBAR_CLICKED, CMainFrame::idStartConversion, bar,
                                   bar->GetItemById(CMainFrame::idStartConversion));
    convert.SetEventObject(bar);
    bar->GetEventHandler()->ProcessEvent(convert);
    ASSERT_TRUE(fs::exists(output));
    EXPECT_EQ(qvtest::ReadFile(output), expected);
}
}  // namespace
