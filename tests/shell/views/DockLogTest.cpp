/*
 * Tests the log pane. A CDockLog is created in a frame of its own, set as theLogPane while each
 * test runs, and its signal is connected to a recorder that keeps every description it emits. One
 * test builds a project in memory whose export writes a file, then checks the pane's last row and
 * the signal. Another checks the time, type and text columns, the placeholder for an invalid time,
 * where a row goes after a sort, and the row colours. The third checks that the time and type
 * columns fit their text in the default font and in a larger one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <wx/frame.h>

#include "controls/WxConvert.h"
#include "foundation/dates/DateFormat.h"
#include "foundation/dates/DateParse.h"
#include "model/Projekt.h"
#include "model/XML_Quorvel_Dokument.h"
#include "shell/LogEvent.h"
#include "shell/LogManager.h"
#include "shell/LogSignalParameter.h"
#include "shell/views/DockLog.h"
#include "shell/views/LogCtrl.h"
#include "support/ScreenShot.h"
#include "support/TestSupport.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"

namespace
{
// Keeps the descriptions the pane emits.
class CLogSignalRecorder : public ISignalHandler
{
public:
    // Arguments whose parameter is not a CLogSignalParameter are ignored, so only log descriptions
    // are kept.
    void OnSignal(CSlot* /*slot*/, INT_PTR argument) override
    {
        if (auto* parameter = dynamic_cast<CLogSignalParameter*>(SignalParameterFrom(argument)))
            descriptions.push_back(parameter->GetDescription());
    }
    std::vector<CString> descriptions;
};

class DockLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "Historie", wxDefaultPosition, wxSize(700, 240));
        pane = new CDockLog;
        // Create must succeed before the frame is shown and before the pane's signal is connected
        // below.
        ASSERT_TRUE(pane->Create(frame));
        frame->Show();
        theLogPane = pane;
        slot.Connect(&recorder, pane->GetSignal());
    }

    void TearDown() override
    {
        // Cleared before the frame closes, so the pane is no longer theLogPane once it is
        // destroyed.
        theLogPane = nullptr;
        frame->Close(true);
        // Idle processing is where wxWidgets deletes closed top-level windows, so the frame and
        // pane go away before the next test.
        wxTheApp->ProcessIdle();
    }

    CString Cell(long row, int column) const { return CStringFromWx(pane->GetList()->GetItemText(row, column)); }
    // Gives -1 on an empty list, which is why the first test asserts it is at least 0 before
    // reading a cell.
    long LastRow() const { return pane->GetList()->GetItemCount() - 1; }

    wxFrame* frame = nullptr;
    CDockLog* pane = nullptr;
    CLogSignalRecorder recorder;
    CSlot slot;
};

TEST_F(DockLogTest, AConversionShowsTheWrittenFileAsTheLastRow)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "kunden.csv", "Nr;Name\n1;Müller\n");
    const CString destination = (dir / "aus.csv").string().c_str();
    // A project whose input table reads the file above and whose export table writes its "Name" column.
    CXML_Quorvel_Dokument document;
    CProjekt* project = document.GetProjekt();
    auto* table = new CAsciiTable;
    table->SetName("Kunden");
    table->SetHasHeader(TRUE);
    table->SetFilename(CString((dir / "kunden.csv").string().c_str()));
    for (const char* name : {"Nr", "Name"})
        table->GetColumnNames().Add(name);
    CObArray* inputs = project->GetInputTables();
    table->AddToList(&inputs, project, FALSE);
    auto* exportTable = new CAsciiExportTable;
    exportTable->SetFilename(destination);
    auto* column = new CAsciiColumn;
    column->SetName("Name");
    column->SetSource("Kunden.Name");
    exportTable->AddColumn(column);
    CObArray* exports = project->GetExportTables();
    exportTable->AddToList(&exports, project, FALSE);

    exportTable->WriteExportFile();
    ASSERT_TRUE(std::filesystem::exists(dir / "aus.csv"));

    // The pane's text for a written file begins with a space, e.g. " Datei /tmp/x/aus.csv
    // erstellt.".
    const CString expected = " Datei " + destination + " erstellt.";
    ASSERT_GE(LastRow(), 0);
    EXPECT_EQ(Cell(LastRow(), 1), "Export");
    EXPECT_EQ(Cell(LastRow(), 2), expected);
    ASSERT_FALSE(recorder.descriptions.empty());
    EXPECT_EQ(recorder.descriptions.back(), expected) << "the status bar hears of every row";
    qvtest::SaveWindowShot(frame, "log_pane");
}

TEST_F(DockLogTest, RowsShowTimeTypeAndTextInOrderOfAddition)
{
    theLog.AddMessage("Programm gestartet");
    CLogEvent* message = theLog.GetAt(theLog.GetCount() - 1);
    // AddMessage logs with an empty type, which is what column 1 is expected to show.
    const long first = LastRow();
    EXPECT_EQ(Cell(first, 0), FormatDateTime(message->GetTime()));
    EXPECT_EQ(Cell(first, 1), "");
    EXPECT_EQ(Cell(first, 2), "Programm gestartet");

    // An invalid time shows the placeholder date.
    COleDateTime invalid;
    pane->AddRow(MakeInvalidDate(invalid), "Typ", "ohne Zeit");
    EXPECT_TRUE(Cell(LastRow(), 0).Find("??.??.????") == 0) << Cell(LastRow(), 0).GetString();

    // After a sort by "Beschreibung" a new event still goes to the end, and is the one in view.
    theLog.AddEvent("Export", "Zzz zuerst");
    ASSERT_TRUE(pane->GetList()->SortByColumn(2, TRUE));
    // Sorted ascending by the text column, "Aaa danach" would come first; the check is that it
    // still lands on the last row.
    theLog.AddEvent("Export", "Aaa danach");
    EXPECT_EQ(Cell(LastRow(), 2), "Aaa danach");
    // After the sort, row 0 must have the even colour and row 1 the odd one.
    EXPECT_EQ(pane->GetList()->GetRowColor(0, 0), CLogCtrl::kEvenRowColor);
    EXPECT_EQ(pane->GetList()->GetRowColor(1, 0), CLogCtrl::kOddRowColor);
}

TEST_F(DockLogTest, TheTimeAndTypeColumnsShowTheirWholeTextInTheListsFont)
{
    // The list draws a cell's text a few pixels in from each edge of its column.
    constexpr int kInset = 8;
    CLogCtrl* list = pane->GetList();
    for (int points : {0, 14})
    {
        SCOPED_TRACE(points);
        // A size of 0 keeps the list's own font; 14 points sets a new font and runs InitColumns
        // again before the rows are added.
        if (points > 0)
        {
            list->SetFont(wxFont(wxFontInfo(points)));
            list->InitColumns();
        }
        // Every type the program logs, the longest one last, as a failed import run logs it.
        for (const char* type : {"", "Export", "Fehler", "Import/Export"})
        {
            theLog.AddEvent(type, "Datei gelesen");
            const long row = LastRow();
            EXPECT_EQ(CStringFromWx(list->GetItemText(row, 0)),
                      FormatDateTime(theLog.GetAt(theLog.GetCount() - 1)->GetTime()));
            EXPECT_EQ(Cell(row, 1), type);
            // The width must cover the text plus the inset, e.g. text 100 pixels wide needs a
            // column of at least 108.
            for (int column : {0, 1})
                EXPECT_GE(list->GetColumnWidth(column),
                          list->GetTextExtent(list->GetItemText(row, column)).GetWidth() + kInset)
                    << column << " " << type;
        }
    }
    qvtest::SaveWindowShot(frame, "log_pane_types");
}
}  // namespace
