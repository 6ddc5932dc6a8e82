/*
 * Tests the input table view: name, separator and file fields reaching the table, the layout, and
 * the preview following the file, header flag, code page and column names. SetUp registers a
 * headerless table "Kunden" with no file, so the preview stays empty until a test types a path.
 * The grid puts the column names in row 0 and the row numbers in column 0, with the file values
 * below and to the right. TypeFilename uses SetValue, which raises the change event and rereads
 * the file, while ChangeValue elsewhere does not. The tests drive controls by their ids and read
 * the results from the table and the grid.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/frame.h>

#include "controls/CheckBox.h"
#include "controls/DialogUtilities.h"
#include "controls/ExcelFrameItem.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/PreviewGrid.h"
#include "model/Projekt.h"
#include "support/FormViewFixture.h"
#include "support/ScreenShot.h"
#include "tables/AsciiTable.h"
#include "tables/views/AsciiTable_Dialog.h"

namespace
{
// The input table view of a table in a fresh project, with a small file to read.
class AsciiTableDialogTest : public ::testing::Test, public qvtest::FormViewFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDocument("Tabelle", wxSize(700, 420)));
        MakeFolder();
        csvPath = (folder / "kunden.csv").string();
        // The first line looks like a header, so the header-flag tests can show it as names or as
        // a value row.
        qvtest::WriteFile(csvPath, "Nr;Name;Ort\n1;Meier;Bonn\n2;Huber;Koeln\n");
        table = new CAsciiTable;
        table->SetName("Kunden");
        table->SetHasHeader(FALSE);
        CObArray* list = document->GetProjekt()->GetInputTables();
        table->AddToList(&list, document->GetProjekt(), FALSE);
        view = OpenView<CAsciiTable_Dialog>(table, wxSize(680, 400));
        ASSERT_NE(view, nullptr);
        grid = view->GetPreviewGrid();
        fileEdit = dynamic_cast<CNotifyChangeEdit*>(view->GetDlgItem(CAsciiTable_Dialog::kFilenameEdit));
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(fileEdit, nullptr);
    }

    void TearDown() override { CloseDocument(); }

    // Types the path as the user would: every change of the text rereads the file.
    void TypeFilename(const std::string& path) { fileEdit->SetValue(wxString::FromUTF8(path)); }

    // Toggles the header check and runs its change handler, so the table and preview follow at
    // once.
    void ClickHeader()
    {
        auto* check = dynamic_cast<CCheckBox*>(view->GetDlgItem(CAsciiTable_Dialog::kHeaderCheck));
        ASSERT_NE(check, nullptr);
        check->SetCheck(check->GetCheck() ? 0 : 1);
        check->NotifyChanged();
    }

    // UTF-8 conversion lets cells compare with literals holding umlauts.
    std::string Cell(int row, int column) const { return grid->GetCellValue(row, column).utf8_string(); }

    std::string csvPath;
    CAsciiTable* table = nullptr;
    CAsciiTable_Dialog* view = nullptr;
    CPreviewGrid* grid = nullptr;
    CNotifyChangeEdit* fileEdit = nullptr;
};

TEST_F(AsciiTableDialogTest, FieldsReachTheTableAndTheLayoutFollowsTheGrid)
{
    EXPECT_EQ(view->GetTitle(), "Ascii-Tabelle");
    // Root margin 8 plus the grid's own 8; the first row sits below the header space.
    EXPECT_EQ(view->GetDlgItem(CAsciiTable_Dialog::kNameLabel)->GetRect(), wxRect(16, 39, 140, 20));
    // The check box row starts at 59, right below the 20-high name row at 39.
    EXPECT_EQ(view->GetDlgItem(CAsciiTable_Dialog::kHeaderCheck)->GetPosition().y, 59);
    EXPECT_GE(grid->GetSize().GetHeight(), 140);

    auto* nameEdit = dynamic_cast<wxTextCtrl*>(view->GetDlgItem(CAsciiTable_Dialog::kNameEdit));
    ASSERT_NE(nameEdit, nullptr);
    EXPECT_EQ(nameEdit->GetValue(), "Kunden");
    // The umlaut checks that a non-ASCII name comes through the exchange unchanged.
    nameEdit->ChangeValue(wxString::FromUTF8("Lieferanten Süd"));
    auto* separator = dynamic_cast<wxChoice*>(view->GetDlgItem(CAsciiTable_Dialog::kSeparatorCombo));
    ASSERT_NE(separator, nullptr);
    separator->SetSelection(1);
    EXPECT_TRUE(view->ExchangeData(TRUE));
    EXPECT_EQ(table->GetName(), "Lieferanten Süd");
    // The table stores the separator as the choice index, here 1.
    EXPECT_EQ(table->GetSeparator(), 1);
    EXPECT_TRUE(view->IsModified());

    // Typing the path sets the table's file at once, without ExchangeData.
    TypeFilename(csvPath);
    EXPECT_EQ(CString(table->GetFilename()), CString(csvPath));
    qvtest::SaveWindowShot(frame, "ascii_table_view");
}

TEST_F(AsciiTableDialogTest, PreviewFollowsTheFileAndTheHeaderFlag)
{
    // A name that does not exist yet gives an empty preview and no message.
    TypeFilename((folder / "fehlt.csv").string());
    // One column and one row: only the heading corner, with no names and no values.
    EXPECT_EQ(grid->GetNumberCols(), 1);
    EXPECT_EQ(grid->GetNumberRows(), 1);

    TypeFilename(csvPath);
    // Four columns: the row numbers plus the file's three columns, named A to C.
    ASSERT_EQ(grid->GetNumberCols(), 4);
    EXPECT_EQ(grid->GetColLabelValue(1), "A");
    EXPECT_EQ(grid->GetColLabelValue(3), "C");
    // Without header: letters as names, every file row a value row numbered from 0.
    ASSERT_EQ(grid->GetNumberRows(), 4);
    // Row 0 is the names row, so row 1 is the first file line with "Name" under B, and row 3 is
    // the last line ending in "Koeln".
    EXPECT_EQ(Cell(0, 2), "B");
    EXPECT_EQ(Cell(1, 0), "0");
    EXPECT_EQ(Cell(1, 2), "Name");
    EXPECT_EQ(Cell(3, 3), "Koeln");
    // Row numbers are grey, names white and values in the value background.
    EXPECT_EQ(grid->GetCellBackgroundColour(1, 0), wxColour(0xD2, 0xD2, 0xD2));
    EXPECT_EQ(grid->GetCellBackgroundColour(0, 1), wxColour(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(grid->GetCellBackgroundColour(1, 1), wxColour(0xFF, 0xFF, 0xD4));
    // Only the headings are drawn as headings (grey); names and values show their own backgrounds.
    auto isHeading = [this](int row, int column)
    {
        wxGridCellRenderer* renderer = grid->GetCellRenderer(row, column);
        const bool heading = dynamic_cast<CExcelFrameItem*>(renderer) != nullptr;
        // GetCellRenderer hands back a reference the caller must release.
        renderer->DecRef();
        return heading;
    };
    EXPECT_TRUE(isHeading(1, 0));
    EXPECT_FALSE(isHeading(0, 1));
    EXPECT_FALSE(isHeading(1, 1));

    ClickHeader();
    EXPECT_TRUE(table->GetHasHeader());
    // With the header, the first line turns into names: the names row plus two value rows give 3.
    ASSERT_EQ(grid->GetNumberRows(), 3);
    EXPECT_EQ(Cell(0, 1), "Nr");
    EXPECT_EQ(Cell(0, 3), "Ort");
    EXPECT_EQ(Cell(1, 0), "1");
    EXPECT_EQ(Cell(1, 2), "Meier");
    ASSERT_EQ(table->GetColumnNames().GetSize(), 3);
    EXPECT_EQ(table->GetColumnNames()[1], "Name");

    // Unticking brings the letter names back in place of the header names.
    ClickHeader();
    EXPECT_FALSE(table->GetHasHeader());
    EXPECT_EQ(table->GetColumnNames()[1], "B");
    EXPECT_EQ(Cell(0, 1), "A");
}

TEST_F(AsciiTableDialogTest, TheFilePickerPutsTheChosenPathIntoTheEditAndRereads)
{
    auto* browse = dynamic_cast<wxButton*>(view->GetDlgItem(CAsciiTable_Dialog::kBrowseButton));
    ASSERT_NE(browse, nullptr);
    auto click = [browse]
    {
        wxCommandEvent event(wxEVT_BUTTON, browse->GetId());
        event.SetEventObject(browse);
        browse->GetEventHandler()->ProcessEvent(event);
    };
    CString answer(csvPath.c_str());
    // The runner returns the answer by reference, so changing it changes the next pick; an empty
    // CString stands for cancel.
    SetFileDialogRunner([&](const CString&, const wxString&, BOOL) { return answer; });
    click();
    EXPECT_EQ(fileEdit->GetValue().utf8_string(), csvPath);
    EXPECT_EQ(grid->GetNumberRows(), 4);
    EXPECT_EQ(Cell(3, 3), "Koeln");

    // Cancel keeps the file and its preview.
    answer = CString();
    click();
    SetFileDialogRunner(nullptr);
    EXPECT_EQ(fileEdit->GetValue().utf8_string(), csvPath);
    EXPECT_EQ(grid->GetNumberRows(), 4);
}

TEST_F(AsciiTableDialogTest, NamesTypedIntoTheNamesRowBecomeColumnNamesAndOthersStay)
{
    TypeFilename(csvPath);
    // Row 0, column 2 holds the name of file column B, which is name index 1.
    grid->SetCellValue(0, 2, wxString::FromUTF8("Empfänger"));
    EXPECT_TRUE(view->ExchangeData(TRUE));
    EXPECT_EQ(table->GetColumnNames()[1], "Empfänger");

    // A narrower file must not drop the names of the columns it no longer shows.
    table->GetColumnNames().Add("Reserve");
    const std::string narrow = (folder / "schmal.csv").string();
    qvtest::WriteFile(narrow, "1\n2\n");
    TypeFilename(narrow);
    // The one-column file shows the row numbers plus one column.
    EXPECT_EQ(grid->GetNumberCols(), 2);
    grid->SetCellValue(0, 1, "Nummer");
    EXPECT_TRUE(view->ExchangeData(TRUE));
    const CStringArray& names = table->GetColumnNames();
    // Only name 0 is replaced; names 1 and 3, which the narrow file does not show, stay.
    ASSERT_EQ(names.GetSize(), 4);
    EXPECT_EQ(names[0], "Nummer");
    EXPECT_EQ(names[1], "Empfänger");
    EXPECT_EQ(names[3], "Reserve");
}

TEST_F(AsciiTableDialogTest, ChoosingACodePageRereadsTheFileInIt)
{
    qvtest::WriteFile(csvPath, "Ort\nKöln\n");
    TypeFilename(csvPath);
    auto* codepages = dynamic_cast<wxChoice*>(view->GetDlgItem(CAsciiTable_Dialog::kCodepageCombo));
    ASSERT_NE(codepages, nullptr);
    const int utf8 = codepages->FindString("Unicode (UTF-8)");
    ASSERT_NE(utf8, wxNOT_FOUND);
    codepages->SetSelection(utf8);
    // The event runs the view's choice handler, which SetSelection alone would not.
    wxCommandEvent changed(wxEVT_CHOICE, codepages->GetId());
    changed.SetInt(utf8);
    codepages->GetEventHandler()->ProcessEvent(changed);
    // The table keeps both the code page number and the index of the chosen entry.
    EXPECT_EQ(table->GetCodePage(), 65001);
    EXPECT_EQ(table->GetSelectCodepage(), utf8);
    // Row 0 holds names and row 1 the "Ort" line, so row 2 shows "Köln" decoded as UTF-8.
    EXPECT_EQ(Cell(2, 1), "Köln");
}

TEST_F(AsciiTableDialogTest, RowsWithDropDownListsDoNotReachIntoTheNextRow)
{
    const int ids[] = {CAsciiTable_Dialog::kFilenameEdit, CAsciiTable_Dialog::kSeparatorCombo,
                       CAsciiTable_Dialog::kCodepageCombo};
    // The ids run top to bottom; each control's bottom must lie above the next one's top, and the
    // last must lie above the grid.
    for (size_t i = 0; i + 1 < std::size(ids); ++i)
    {
        const wxRect upper = view->GetDlgItem(ids[i])->GetRect();
        const wxRect lower = view->GetDlgItem(ids[i + 1])->GetRect();
        EXPECT_LT(upper.GetBottom(), lower.GetTop()) << ids[i];
    }
    EXPECT_LT(view->GetDlgItem(CAsciiTable_Dialog::kCodepageCombo)->GetRect().GetBottom(), grid->GetPosition().y);
}

TEST_F(AsciiTableDialogTest, ADisabledViewTakesNoInput)
{
    // Edits turn read-only while the check box and choices are disabled; the grid stops taking
    // edits.
    view->EnableControls(FALSE);
    EXPECT_FALSE(fileEdit->IsEditable());
    EXPECT_FALSE(view->GetDlgItem(CAsciiTable_Dialog::kHeaderCheck)->IsEnabled());
    EXPECT_FALSE(view->GetDlgItem(CAsciiTable_Dialog::kSeparatorCombo)->IsEnabled());
    EXPECT_FALSE(view->GetDlgItem(CAsciiTable_Dialog::kCodepageCombo)->IsEnabled());
    EXPECT_FALSE(grid->IsEditable());
    view->EnableControls(TRUE);
    EXPECT_TRUE(fileEdit->IsEditable());
    EXPECT_TRUE(grid->IsEditable());
}
}  // namespace

TEST_F(AsciiTableDialogTest, ARereadFileReplacesThePreviewWhichKeepsItsCellsUntilThen)
{
    TypeFilename(csvPath);
    ASSERT_EQ(grid->GetNumberRows(), 4);
    frame->Update();

    // The table reads a longer, wider file; the preview still shows, and paints, the cells it was given.
    {
        // The block closes the stream, so the file is complete before Reload reads it.
        std::ofstream file(csvPath);
        file << "Nr;Name;Ort;PLZ\n";
        for (int row = 1; row <= 300; ++row)
            file << row << ";Name " << row << ";Ort " << row << ";" << 10000 + row << "\n";
    }
    // Reload returns false on success; the table then holds 301 rows while the grid still shows
    // the old four.
    ASSERT_FALSE(table->Reload());
    EXPECT_EQ(table->GetCells()->GetRowCount(), 301);
    EXPECT_EQ(grid->GetNumberRows(), 4);
    EXPECT_EQ(Cell(3, 3), "Koeln");
    grid->Refresh();
    frame->Update();

    // After RefreshPreview: five columns, and 302 rows, the names row plus 301 lines.
    view->RefreshPreview();
    ASSERT_EQ(grid->GetNumberCols(), 5);
    EXPECT_EQ(grid->GetColLabelValue(4), "D");
    ASSERT_EQ(grid->GetNumberRows(), 302);
    EXPECT_EQ(Cell(1, 4), "PLZ");
    EXPECT_EQ(Cell(2, 0), "1");
    EXPECT_EQ(Cell(2, 2), "Name 1");
    // Without a header, numbering starts at 0, so the last line, "300;…;10300", has number 300.
    EXPECT_EQ(Cell(301, 0), "300");
    EXPECT_EQ(Cell(301, 4), "10300");
    // Scrolls to the last cell and paints it, so the far end of the new grid is drawn too.
    grid->MakeCellVisible(301, 4);
    frame->Update();

    // A shorter file after that: the rows beyond it go.
    qvtest::WriteFile(csvPath, "x\n");
    // The grid shrinks to the names row and one value row, two columns in all.
    view->RefreshPreview();
    ASSERT_EQ(grid->GetNumberRows(), 2);
    ASSERT_EQ(grid->GetNumberCols(), 2);
    EXPECT_EQ(Cell(1, 1), "x");
    frame->Update();
}
