/*
 * Tests the column view of one ASCII export column: its source combo, the check box that swaps the
 * source row for a numeric position row, the position buttons and edit, and the preview grid of
 * formatted values. SetUp builds a project with a headed three-column input "Kunden" and an export
 * table holding the column "NAME", which upper-cases "Kunden.Name". It then opens the view and
 * keeps pointers to the column, the export table, the view, the grid and the position edit. The
 * helpers click by sending wx command events through the control's own event handler, so the
 * view's handlers run as they would for a user. Each test reads its results back from the column
 * model, the grid cells or, once, the written export file.
 */
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/frame.h>

#include "controls/CheckBox.h"
#include "controls/NumEdit.h"
#include "controls/PreviewGrid.h"
#include "model/Projekt.h"
#include "support/FormViewFixture.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"
#include "tables/ColumnFormatText.h"
#include "tables/views/AsciiColumn_Dialog.h"

namespace
{
// The view of a column "NAME" that takes "Kunden.Name" through an upper-casing format, in a project whose
// export table leaves out the last line of the file.
class AsciiColumnViewTest : public ::testing::Test, public qvtest::FormViewFixture
{
protected:
    void SetUp() override
    {
        // The assertion ends SetUp at once if the document does not open, so nothing below uses a
        // missing document.
        ASSERT_NO_FATAL_FAILURE(OpenDocument("Spalte", wxSize(700, 420)));
        MakeFolder();
        const std::string csv = (folder / "kunden.csv").string();
        // With the header on, Nr, Name and Ort are the names and the Meier and Huber lines are the
        // two value rows; "Köln" checks non-ASCII text through decoding and upper-casing.
        qvtest::WriteFile(csv, "Nr;Name;Ort\n1;Meier;Bonn\n2;Huber;Köln\n");
        CProjekt* project = document->GetProjekt();
        auto* table = new CAsciiTable;
        table->SetName("Kunden");
        table->SetHasHeader(TRUE);
        // 65001 is the UTF-8 code page, which matches the bytes written above.
        table->SetCodePage(65001);
        table->SetFilename(CFilename(CString(csv.c_str())));
        // These three names give the source combo its three entries "Kunden.Nr", "Kunden.Name" and
        // "Kunden.Ort", which the first test counts.
        for (const char* name : {"Nr", "Name", "Ort"})
            table->GetColumnNames().Add(name);
        CObArray* inputs = project->GetInputTables();
        table->AddToList(&inputs, project, FALSE);
        auto* exportTable = new CAsciiExportTable;
        // The export table skips the last file line, so the first test can show that the preview
        // does not.
        exportTable->SetLetzteZeileDerDateiNichtKonvertieren(TRUE);
        CObArray* exports = project->GetExportTables();
        exportTable->AddToList(&exports, project, FALSE);
        column = new CAsciiColumn;
        column->SetName("NAME");
        column->SetSource("Kunden.Name");
        auto* upper = new CColumnFormatText;
        // Option 1 is the upper-casing the expected "HUBER" and "KÖLN" rely on.
        upper->SetFormatOption(1);
        column->GetFormats().Add(upper);
        // The column is in the export table before the view opens, so the view finds its table and
        // source list.
        exportTable->AddColumn(column);
        output = exportTable;
        view = OpenView<CAsciiColumn_Dialog>(column, wxSize(680, 400));
        ASSERT_NE(view, nullptr);
        grid = view->GetPreviewGrid();
        // The cast yields null if the control has another type, and the assertion below catches
        // that.
        spalte = dynamic_cast<CNumEdit*>(view->GetDlgItem(CAsciiColumn_Dialog::kSpalteEdit));
        ASSERT_NE(grid, nullptr);
        ASSERT_NE(spalte, nullptr);
    }

    void TearDown() override { CloseDocument(); }

    // Toggles the check box and then sends the click event, so the view's handler sees the new
    // state; a second call restores the first state.
    void ClickPositionCheck()
    {
        auto* check = dynamic_cast<CCheckBox*>(view->GetDlgItem(CAsciiColumn_Dialog::kPositionCheck));
        ASSERT_NE(check, nullptr);
        // Setting the check raises no event of its own, hence the event sent by hand below.
        check->SetCheck(check->GetCheck() ? 0 : 1);
        wxCommandEvent clicked(wxEVT_CHECKBOX, check->GetId());
        clicked.SetEventObject(check);
        check->GetEventHandler()->ProcessEvent(clicked);
    }

    void ClickButton(int controlId)
    {
        // The event carries the button's window id and the button as its object, as a real click
        // would.
        wxWindow* button = view->GetDlgItem(controlId);
        ASSERT_NE(button, nullptr);
        wxCommandEvent clicked(wxEVT_BUTTON, button->GetId());
        clicked.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(clicked);
    }

    // Dereferences the control without a check, so it is only used with ids the view has.
    bool Shown(int controlId) const { return view->GetDlgItem(controlId)->IsShown(); }
    // Converts to UTF-8 so that cells compare with literals such as "KÖLN".
    std::string Cell(int row, int column) const { return grid->GetCellValue(row, column).utf8_string(); }

    // These point at objects made in SetUp; each test gets a new fixture, so they never carry over
    // between tests.
    CAsciiColumn* column = nullptr;
    CAsciiExportTable* output = nullptr;
    CAsciiColumn_Dialog* view = nullptr;
    CPreviewGrid* grid = nullptr;
    CNumEdit* spalte = nullptr;
};

// The grid has three columns: the row number, the source value headed by the Source text, and the
// formatted value headed by the column name.
TEST_F(AsciiColumnViewTest, PreviewShowsEveryValueThroughTheFormatsUnderSourceAndName)
{
    EXPECT_EQ(view->GetTitle(), "Spalte");
    ASSERT_EQ(view->GetSourceCombo()->GetCount(), 3u);
    EXPECT_EQ(view->GetSourceCombo()->GetString(2), "Kunden.Ort");
    ASSERT_EQ(grid->GetNumberCols(), 3);
    EXPECT_EQ(grid->GetColLabelValue(1), "Kunden.Name");
    EXPECT_EQ(grid->GetColLabelValue(2), "NAME");
    // The export table leaves the last line out, the preview does not.
    ASSERT_EQ(grid->GetNumberRows(), 2);
    // Row 1 is the Huber line: column 0 holds its 0-based row number "1" and not the Nr value "2".
    EXPECT_EQ(Cell(1, 0), "1");
    EXPECT_EQ(Cell(1, 1), "Huber");
    EXPECT_EQ(Cell(1, 2), "HUBER");
    // The row-number cell has the grey heading background and the formatted value has the value
    // background.
    EXPECT_EQ(grid->GetCellBackgroundColour(0, 0), wxColour(0xD2, 0xD2, 0xD2));
    EXPECT_EQ(grid->GetCellBackgroundColour(0, 2), wxColour(0xFF, 0xFF, 0xD4));

    // An unknown reference leaves the three headings and no rows.
    view->GetSourceCombo()->ChangeValue("Kunden.Fehlt");
    // ChangeValue raises no text event, so it is Refresh that takes the combo text into the column
    // and rebuilds the grid.
    view->Refresh();
    EXPECT_EQ(column->GetSource(), "Kunden.Fehlt");
    EXPECT_EQ(grid->GetNumberCols(), 3);
    EXPECT_EQ(grid->GetNumberRows(), 0);
}

TEST_F(AsciiColumnViewTest, PickingAReferenceFromTheListTakesItOver)
{
    wxComboBox* combo = view->GetSourceCombo();
    // Selects the entry and sends the combo event with the index in its int, which SetSelection
    // alone does not send.
    auto pick = [combo](int index)
    {
        combo->SetSelection(index);
        wxCommandEvent picked(wxEVT_COMBOBOX, combo->GetId());
        picked.SetInt(index);
        picked.SetEventObject(combo);
        combo->GetEventHandler()->ProcessEvent(picked);
    };
    // The first reference is taken also when it is the first pick of all.
    pick(0);
    EXPECT_EQ(column->GetSource(), "Kunden.Nr");
    // Picking a reference also marks the view as changed.
    EXPECT_TRUE(view->IsModified());
    pick(2);
    EXPECT_EQ(column->GetSource(), "Kunden.Ort");
    EXPECT_EQ(grid->GetColLabelValue(1), "Kunden.Ort");
    ASSERT_EQ(grid->GetNumberRows(), 2);
    // The upper-casing format also turns "Köln" into "KÖLN".
    EXPECT_EQ(Cell(1, 2), "KÖLN");
}

TEST_F(AsciiColumnViewTest, TheCheckBoxSwapsTheSourceRowForThePositionRow)
{
    // Before the tick, only the source row shows and the position edit is hidden.
    EXPECT_TRUE(Shown(CAsciiColumn_Dialog::kSourceCombo));
    EXPECT_FALSE(Shown(CAsciiColumn_Dialog::kSpalteEdit));
    ClickPositionCheck();
    EXPECT_TRUE(column->GetSpaltenpositionAlsZahlEingeben());
    // Streaming the id into the message names the control that failed.
    for (int id : {CAsciiColumn_Dialog::kSpalteLabel, CAsciiColumn_Dialog::kSpalteEdit,
                   CAsciiColumn_Dialog::kDecrementButton, CAsciiColumn_Dialog::kIncrementButton})
        EXPECT_TRUE(Shown(id)) << id;
    EXPECT_FALSE(Shown(CAsciiColumn_Dialog::kSourceCombo));
    EXPECT_FALSE(Shown(CAsciiColumn_Dialog::kSourceLabel));
    // Both rows share one place below the check box.
    EXPECT_EQ(view->GetDlgItem(CAsciiColumn_Dialog::kSpalteLabel)->GetPosition().y,
              view->GetDlgItem(CAsciiColumn_Dialog::kSourceLabel)->GetPosition().y);

    ClickPositionCheck();
    EXPECT_FALSE(column->GetSpaltenpositionAlsZahlEingeben());
    EXPECT_TRUE(Shown(CAsciiColumn_Dialog::kSourceCombo));
    EXPECT_FALSE(Shown(CAsciiColumn_Dialog::kIncrementButton));
}

TEST_F(AsciiColumnViewTest, ButtonsAndTypingMoveThePosition)
{
    ClickPositionCheck();
    // ChangeValue sends no event, so the button reads the edit text when it runs: 1 minus 1 gives
    // position 0.
    spalte->ChangeValue("1");
    ClickButton(CAsciiColumn_Dialog::kDecrementButton);
    EXPECT_EQ(column->GetSpalte(), 0);
    EXPECT_EQ(spalte->GetValue(), "0");
    // Position 0 is the first file column; the heading keeps the Source text.
    EXPECT_EQ(Cell(0, 1), "1");
    EXPECT_EQ(grid->GetColLabelValue(1), "Kunden.Name");
    // A second decrement at 0 leaves 0, so the position never goes below the first column.
    ClickButton(CAsciiColumn_Dialog::kDecrementButton);
    EXPECT_EQ(column->GetSpalte(), 0);
    EXPECT_EQ(spalte->GetValue(), "0");

    // An empty edit counts as 0 here, so incrementing gives 1.
    spalte->ChangeValue("");
    ClickButton(CAsciiColumn_Dialog::kIncrementButton);
    EXPECT_EQ(column->GetSpalte(), 1);
    EXPECT_EQ(spalte->GetValue(), "1");

    // SetTextAndNotify does raise the change, so the typed value reaches the column without a
    // button.
    spalte->SetTextAndNotify("0");
    EXPECT_EQ(column->GetSpalte(), 0);
    spalte->SetTextAndNotify("2");
    EXPECT_EQ(column->GetSpalte(), 2);
    ASSERT_EQ(grid->GetNumberRows(), 2);
    // Position 2 is the Ort column, so the first value row reads "Bonn" upper-cased.
    EXPECT_EQ(Cell(0, 2), "BONN");
    // Position 7 lies past the three file columns; the column keeps 7 and the preview has no rows.
    spalte->SetTextAndNotify("7");
    EXPECT_EQ(column->GetSpalte(), 7);
    EXPECT_EQ(grid->GetNumberRows(), 0);
}

// Whatever the user does to the source, the preview shows the values that the conversion writes: the position
// while the check box is ticked, the Source otherwise. The heading stays the Source text throughout.
TEST_F(AsciiColumnViewTest, ThePreviewShowsWhatTheConversionWritesForTheSourceOrThePosition)
{
    // No header, no skipped last line and UTF-8 output make the written file hold exactly the two
    // formatted values the preview shows.
    output->SetFilename(CFilename(CString((folder / "out.csv").string().c_str())));
    output->SetCreateHeader(FALSE);
    output->SetLetzteZeileDerDateiNichtKonvertieren(FALSE);
    output->SetCodePage(65001);
    // Writes the export anew on each call and reads it back, so every step compares against fresh
    // output.
    auto written = [this]
    {
        output->WriteExportFile();
        // A UTF-8 output file starts with its byte order mark, which is no part of the first value.
        const std::string text = qvtest::ReadFile(folder / "out.csv");
        // The rfind at 0 only tests for the prefix; three bytes are dropped only when the mark is
        // there.
        return text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text;
    };
    // Joins the formatted-value column into lines shaped like the one-column file, for a direct
    // compare.
    auto previewed = [this]
    {
        std::string lines;
        for (int row = 0; row < grid->GetNumberRows(); ++row)
            lines += Cell(row, 2) + "\n";
        return lines;
    };
    wxComboBox* combo = view->GetSourceCombo();
    combo->SetSelection(2);
    wxCommandEvent picked(wxEVT_COMBOBOX, combo->GetId());
    picked.SetInt(2);
    picked.SetEventObject(combo);
    combo->GetEventHandler()->ProcessEvent(picked);
    ASSERT_EQ(column->GetSource(), "Kunden.Ort");
    // The position starts at 1, so the first tick shows file column 1 (Name) rather than the
    // Source's Ort.
    ASSERT_EQ(column->GetSpalte(), 1);

    // Each step has a label for failure messages, an action on the view and the expected lines of
    // both file and preview.
    struct Step
    {
        const char* action;
        std::function<void()> run;
        const char* values;
    };
    // Trace: tick shows position 1 (Name); + gives 2 (Ort); - gives 1; - gives 0 (Nr); unticking
    // returns to Kunden.Ort; ticking again brings back the kept position 1.
    const Step steps[] = {
        {"tick with position 1", [this] { ClickPositionCheck(); }, "MEIER\nHUBER\n"},
        {"+", [this] { ClickButton(CAsciiColumn_Dialog::kIncrementButton); }, "BONN\nKÖLN\n"},
        {"-", [this] { ClickButton(CAsciiColumn_Dialog::kDecrementButton); }, "MEIER\nHUBER\n"},
        {"- to position 0", [this] { ClickButton(CAsciiColumn_Dialog::kDecrementButton); }, "1\n2\n"},
        {"type 2", [this] { spalte->SetTextAndNotify("2"); }, "BONN\nKÖLN\n"},
        {"type 1", [this] { spalte->SetTextAndNotify("1"); }, "MEIER\nHUBER\n"},
        {"untick", [this] { ClickPositionCheck(); }, "BONN\nKÖLN\n"},
        {"tick again", [this] { ClickPositionCheck(); }, "MEIER\nHUBER\n"},
    };
    for (const Step& step : steps)
    {
        step.run();
        EXPECT_EQ(written(), step.values) << step.action;
        EXPECT_EQ(previewed(), step.values) << step.action;
        // Whatever the step, heading 1 keeps the Source text and never shows the position.
        EXPECT_EQ(grid->GetColLabelValue(1), "Kunden.Ort") << step.action;
    }
}

TEST_F(AsciiColumnViewTest, ADisabledViewTakesNoInput)
{
    // Text fields become read-only while the check box and combo become disabled; the grid stops
    // taking edits.
    view->EnableControls(FALSE);
    // The cast result is used unchecked, so the name control must be a text control.
    EXPECT_FALSE(dynamic_cast<wxTextCtrl*>(view->GetDlgItem(CAsciiColumn_Dialog::kNameEdit))->IsEditable());
    EXPECT_FALSE(spalte->IsEditable());
    EXPECT_FALSE(view->GetDlgItem(CAsciiColumn_Dialog::kPositionCheck)->IsEnabled());
    EXPECT_FALSE(view->GetSourceCombo()->IsEnabled());
    EXPECT_FALSE(grid->IsEditable());
    view->EnableControls(TRUE);
    EXPECT_TRUE(view->GetSourceCombo()->IsEnabled());
    EXPECT_TRUE(grid->IsEditable());
}
}  // namespace
