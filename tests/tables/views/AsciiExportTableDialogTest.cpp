/*
 * Tests the export table view: the new and more column buttons, the header flag reaching the
 * table, the preview of converted rows, and the export button with its messages on failure. SetUp
 * reads a three-line headerless input "Ein" and takes its column names from that content. It then
 * registers an export table that writes "aus.csv" in the same folder and opens the view on it.
 * AddColumn changes the table directly, so the view only shows new columns after ExchangeData or
 * FillPreview. The failure tests swap the model log sink and the long-work hook for recorders and
 * restore them right after the click, before any assertion can end the test.
 */
#include <filesystem>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "controls/CheckBox.h"
#include "controls/PreviewGrid.h"
#include "controls/ProgressWnd.h"
#include "foundation/runtime/MessagePump.h"
#include "model/ModelLog.h"
#include "model/Projekt.h"
#include "support/FormViewFixture.h"
#include "support/ScreenShot.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"
#include "tables/views/AsciiExportTable_Dialog.h"

namespace
{
// The export table view of a project with one input table of three rows.
class AsciiExportTableDialogTest : public ::testing::Test, public qvtest::FormViewFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDocument("Export", wxSize(700, 520)));
        MakeFolder();
        const std::string csv = (folder / "ein.csv").string();
        qvtest::WriteFile(csv, "a1;b1\na2;b2\na3;b3\n");
        CProjekt* project = document->GetProjekt();
        auto* input = new CAsciiTable;
        input->SetName("Ein");
        input->SetHasHeader(FALSE);
        input->SetFilename(CFilename(CString(csv)));
        // ReadContent returns false when it succeeds; the content must be read before
        // TakeOverColumnNames can take names from it.
        ASSERT_FALSE(input->ReadContent());
        input->TakeOverColumnNames();
        CObArray* inputs = project->GetInputTables();
        input->AddToList(&inputs, project, FALSE);
        table = new CAsciiExportTable;
        // The output lies in the same temporary folder as the input, so the tests can check and
        // clean both.
        table->SetFilename(CFilename(CString((folder / "aus.csv").string())));
        CObArray* exports = project->GetExportTables();
        table->AddToList(&exports, project, FALSE);
        view = OpenView<CAsciiExportTable_Dialog>(table, wxSize(680, 500));
        ASSERT_NE(view, nullptr);
    }

    void TearDown() override { CloseDocument(); }

    // Adds a column straight to the table, bypassing the view, and returns it for further
    // settings.
    CAsciiColumn* AddColumn(const CString& name, const CString& source)
    {
        auto* column = new CAsciiColumn;
        column->SetName(name);
        column->SetSource(source);
        table->AddColumn(column);
        return column;
    }

    CAsciiExportTable* table = nullptr;
    CAsciiExportTable_Dialog* view = nullptr;
};

TEST_F(AsciiExportTableDialogTest, ColumnButtonsFollowTheColumnsAndFieldsReachTheTable)
{
    EXPECT_EQ(view->GetTitle(), "Neue Tabelle");
    wxWindow* newButton = view->GetDlgItem(CAsciiExportTable_Dialog::kNewColumnButton);
    wxWindow* moreButton = view->GetDlgItem(CAsciiExportTable_Dialog::kMoreColumnButton);
    ASSERT_NE(newButton, nullptr);
    ASSERT_NE(moreButton, nullptr);
    EXPECT_TRUE(newButton->IsShown());
    EXPECT_FALSE(moreButton->IsShown());
    // The top is kept so the more-columns button can later be shown to take the same place.
    const int buttonTop = newButton->GetPosition().y;

    auto* header = dynamic_cast<CCheckBox*>(view->GetDlgItem(CAsciiExportTable_Dialog::kHeaderCheck));
    ASSERT_NE(header, nullptr);
    // Setting the check sends no event; ExchangeData below is what carries it into the table.
    header->SetCheck(1);
    AddColumn("Spalte A", "Ein.A");
    // ExchangeData(TRUE) writes the controls into the table and also chooses the button by column
    // count: one column shows the more-columns button.
    EXPECT_TRUE(view->ExchangeData(TRUE));
    EXPECT_TRUE(table->GetCreateHeader());
    EXPECT_FALSE(newButton->IsShown());
    EXPECT_TRUE(moreButton->IsShown());
    EXPECT_EQ(moreButton->GetPosition().y, buttonTop);

    // With no columns left, the next exchange brings the new-column button back.
    table->DeleteAllColumns();
    EXPECT_TRUE(view->ExchangeData(TRUE));
    EXPECT_TRUE(newButton->IsShown());
    EXPECT_FALSE(moreButton->IsShown());
}

TEST_F(AsciiExportTableDialogTest, PreviewShowsTheConvertedOutputAndDropsTheLastLineAtOnce)
{
    AddColumn("Erste", "Ein.A");
    AddColumn("Zweite", "#1");
    view->FillPreview();
    CPreviewGrid* grid = view->GetPreviewGrid();
    // Three columns: the row number plus one per export column, headed by the column names.
    ASSERT_EQ(grid->GetNumberCols(), 3);
    EXPECT_EQ(grid->GetColLabelValue(1), "Erste");
    EXPECT_EQ(grid->GetColLabelValue(2), "Zweite");
    ASSERT_EQ(grid->GetNumberRows(), 3);
    // Row numbers start at 0, so row 2 is the third input line, "a3".
    EXPECT_EQ(grid->GetCellValue(0, 0), "0");
    EXPECT_EQ(grid->GetCellValue(2, 1), "a3");
    EXPECT_EQ(grid->GetCellBackgroundColour(2, 1), wxColour(0xFF, 0xFF, 0xD4));
    qvtest::SaveWindowShot(frame, "ascii_export_table_view");

    auto* lastLine = dynamic_cast<CCheckBox*>(view->GetDlgItem(CAsciiExportTable_Dialog::kLastLineCheck));
    ASSERT_NE(lastLine, nullptr);
    lastLine->SetCheck(1);
    // NotifyChanged runs the view's change handler, which sets the table flag and rebuilds the
    // preview at once: 3 rows become 2.
    lastLine->NotifyChanged();
    EXPECT_TRUE(table->GetLetzteZeileDerDateiNichtKonvertieren());
    EXPECT_EQ(grid->GetNumberRows(), 2);
}

TEST_F(AsciiExportTableDialogTest, ExportButtonWritesTheFileAndReportsAFailure)
{
    AddColumn("Erste", "Ein.A");
    // The event has no event object set, and the same event is sent again for the second export.
    wxCommandEvent click(wxEVT_BUTTON, view->GetDlgItem(CAsciiExportTable_Dialog::kExportButton)->GetId());
    view->GetDlgItem(CAsciiExportTable_Dialog::kExportButton)->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(std::filesystem::exists(folder / "aus.csv"));
    // An empty request list means the successful export showed no message.
    EXPECT_TRUE(ui.Requests().empty());

    // An output folder that does not exist fails the export with a message; the view goes on.
    auto* edit = dynamic_cast<wxTextCtrl*>(view->GetDlgItem(CAsciiExportTable_Dialog::kFilenameEdit));
    ASSERT_NE(edit, nullptr);
    // ChangeValue sends no event; the export button reads the edit text when it runs.
    edit->ChangeValue(wxString::FromUTF8((folder / "fehlt" / "aus.csv").string()));
    view->GetDlgItem(CAsciiExportTable_Dialog::kExportButton)->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(ui.Requests().size(), 1u);
    // The export creates no missing folder on the way.
    EXPECT_FALSE(std::filesystem::exists(folder / "fehlt"));
}

TEST_F(AsciiExportTableDialogTest, ExportButtonRefusesToWriteOverTheInputWithAMessage)
{
    AddColumn("Erste", "Ein.A");
    const std::string input = (folder / "ein.csv").string();
    std::vector<std::pair<std::string, std::string>> log;
    const ModelLogSink previousSink =
        SetModelLogSink([&log](const CString& type, const CString& text) { log.emplace_back(type.str(), text.str()); });
    auto* edit = dynamic_cast<wxTextCtrl*>(view->GetDlgItem(CAsciiExportTable_Dialog::kFilenameEdit));
    ASSERT_NE(edit, nullptr);
    edit->ChangeValue(wxString::FromUTF8(input));
    wxCommandEvent click(wxEVT_BUTTON, view->GetDlgItem(CAsciiExportTable_Dialog::kExportButton)->GetId());
    view->GetDlgItem(CAsciiExportTable_Dialog::kExportButton)->GetEventHandler()->ProcessEvent(click);
    SetModelLogSink(previousSink);

    // The same sentence is the message text and the end of the log entry after the file prefix.
    const std::string sentence =
        input + " ist die Datei der Eingabetabelle Ein und wird nicht durch die Ausgabe ersetzt.";
    ASSERT_EQ(ui.Requests().size(), 1u);
    EXPECT_EQ(ui.Requests()[0].text, sentence);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].first, "Fehler");
    EXPECT_EQ(log[0].second, " Datei " + input + " nicht erstellt: " + sentence);
    // The input file keeps its three lines, so nothing was written over it.
    EXPECT_EQ(qvtest::ReadFile(folder / "ein.csv"), "a1;b1\na2;b2\na3;b3\n");
}

TEST_F(AsciiExportTableDialogTest, RunningOutOfMemoryFailsTheExportWithAMessageAndTheViewGoesOn)
{
    AddColumn("Erste", "Ein.A");
    // An existing output that must survive the failed export unchanged.
    qvtest::WriteFile(folder / "aus.csv", "alt\n");
    // Another size, so that the export reads the input again; that read runs out of memory on its worker.
    qvtest::WriteFile(folder / "ein.csv", "x1;y1\nx2;y2\n");
    std::vector<std::string> log;
    const ModelLogSink previousSink =
        SetModelLogSink([&log](const CString&, const CString& text) { log.push_back(text.str()); });
    // The hook throws instead of running the work, as running out of memory would.
    SetLongWorkHook([](const std::function<void()>&) { throw std::bad_alloc(); });
    wxCommandEvent click(wxEVT_BUTTON, view->GetDlgItem(CAsciiExportTable_Dialog::kExportButton)->GetId());
    view->GetDlgItem(CAsciiExportTable_Dialog::kExportButton)->GetEventHandler()->ProcessEvent(click);
    // The normal hook goes back before any assertion, so later exports in this test run for real.
    SetLongWorkHook(&RunWithProgressWindow);
    SetModelLogSink(previousSink);

    const std::string sentence = "Die Quelldatei " + (folder / "ein.csv").string() +
                                 " konnte nicht gelesen werden: Der Arbeitsspeicher "
                                 "reicht nicht aus.";
    ASSERT_EQ(ui.Requests().size(), 1u);
    EXPECT_EQ(ui.Requests()[0].text, sentence);
    ASSERT_EQ(log.size(), 1u);
    // The log entry names the output file and carries the message sentence.
    EXPECT_NE(log[0].find((folder / "aus.csv").string()), std::string::npos) << log[0];
    EXPECT_NE(log[0].find(sentence), std::string::npos) << log[0];
    EXPECT_EQ(qvtest::ReadFile(folder / "aus.csv"), "alt\n");
    // No file whose name starts with a dot remains, so the failed write leaves nothing behind.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_NE(entry.path().filename().string()[0], '.') << "left behind: " << entry.path();

    // With memory to spare the same button converts.
    view->GetDlgItem(CAsciiExportTable_Dialog::kExportButton)->GetEventHandler()->ProcessEvent(click);
    // The count stays at 1: the second export shows no new message.
    EXPECT_EQ(ui.Requests().size(), 1u);
    EXPECT_NE(qvtest::ReadFile(folder / "aus.csv").find("x2"), std::string::npos);
}
}  // namespace
