/*
 * Exercises the column format editor views in a shown frame against a real project. The fixture
 * writes a four-line semicolon file and reads it as input table "Ein". It then adds an export
 * table whose column "Aus" takes its values from "Ein.A", and each test adds a format to that
 * column and opens its view. The helpers act as a user would: TypeInto empties an edit and types
 * into it, and Choose selects an entry and sends the choice event by hand. One parameterised test
 * runs one change per format type and checks that both the entry and the preview grid follow it;
 * the other tests cover the name edit, a format outside any column, the read-only state, the
 * layout, and field heights measured from screenshots.
 */
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "../../controls/EditTestSupport.h"
#include "controls/CheckBox.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/PreviewGrid.h"
#include "foundation/text/ResourceText.h"
#include "model/Projekt.h"
#include "support/FormViewFixture.h"
#include "support/ScreenShot.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"
#include "tables/ColumnFormatBool.h"
#include "tables/ColumnFormatDate.h"
#include "tables/ColumnFormatNumber.h"
#include "tables/ColumnFormatRegularExpression.h"
#include "tables/ColumnFormatReplace.h"
#include "tables/ColumnFormatSingleChar.h"
#include "tables/ColumnFormatText.h"
#include "tables/views/ColumnFormatNumber_Dialog.h"
#include "tables/views/ColumnFormatRegularExpression_Dialog.h"
#include "tables/views/ColumnFormatReplace_Dialog.h"
#include "tables/views/ColumnFormatSingleChar_Dialog.h"
#include "tables/views/ColumnFormatText_Dialog.h"
#include "tables/views/ColumnFormatView.h"

namespace
{
// Column "A" of the input file, which the column "Aus" takes as its source.
const char* const kSourceValues[] = {"Ja", "1234,5", "31.01.2022", "Mueller 42"};

// A project with an input table over a small file and an export table with one column, and the editor view
// of a format of that column in a shown frame.
class ColumnFormatViewFixture : public qvtest::FormViewFixture
{
public:
    void SetUpDocument()
    {
        // A fatal assert inside OpenDocument only returns from that helper, so this wrapper is
        // what stops SetUpDocument from going on without a document.
        ASSERT_NO_FATAL_FAILURE(OpenDocument("Format", wxSize(620, 460)));
        MakeFolder();
        const std::string csv = (folder / "ein.csv").string();
        {
            // The inner scope closes the stream, so the file is complete on disk before
            // ReadContent reads it.
            std::ofstream out(csv);
            // Each line becomes "value;x", for example "Ja;x", so the first column holds the
            // source values and a second column holds filler.
            for (const char* value : kSourceValues)
                out << value << ";x\n";
        }
        project = document->GetProjekt();
        auto* input = new CAsciiTable;
        input->SetName("Ein");
        // Without a header the first line "Ja" counts as data, so the preview gets all four rows;
        // the source "Ein.A" below relies on the name TakeOverColumnNames gives the first column.
        input->SetHasHeader(FALSE);
        input->SetFilename(CFilename(CString(csv)));
        ASSERT_FALSE(input->ReadContent());
        input->TakeOverColumnNames();
        CObArray* inputs = project->GetInputTables();
        // AddToList takes the address of a list pointer, which is why a local pointer variable is
        // passed rather than the project's getter result.
        input->AddToList(&inputs, project, FALSE);
        auto* table = new CAsciiExportTable;
        table->SetFilename(CFilename(CString((folder / "aus.csv").string())));
        CObArray* exports = project->GetExportTables();
        table->AddToList(&exports, project, FALSE);
        column = new CAsciiColumn;
        column->SetName("Aus");
        column->SetSource("Ein.A");
        table->AddColumn(column);
    }

    // Puts the format into the column's list and opens its view.
    void AddToColumn(CAbstractColumnFormat* format)
    {
        CObArray* list = &column->GetFormats();
        format->AddToList(&list, column, FALSE);
    }

    void OpenView(CAbstractColumnFormat* format)
    {
        // The view is opened a little smaller than the 620 by 460 frame so that it fits inside it.
        view = FormViewFixture::OpenView<CColumnFormatView>(format, wxSize(600, 440));
        // Names the form view class, so a failure shows which kind of view could not be opened.
        ASSERT_NE(view, nullptr) << format->GetFormViewClass().str();
    }

    void CloseView()
    {
        FormViewFixture::CloseView(view);
        view = nullptr;
    }

    template <typename T>
    T* Control(int controlId) const
    {
        // Yields null when the id is missing or names a control of another type; the callers
        // assert on that.
        return dynamic_cast<T*>(view->GetDlgItem(controlId));
    }

    // Replaces the edit's text as a user would: emptied, then typed.
    void TypeInto(int controlId, const wxString& text) const
    {
        auto* edit = Control<CNotifyChangeEdit>(controlId);
        ASSERT_NE(edit, nullptr) << controlId;
        // The edit is emptied first so that the typed text replaces the old value instead of being
        // added to it.
        edit->ChangeValue("");
        edittest::Type(edit, text);
    }

    void Choose(int controlId, int index) const
    {
        auto* choice = Control<wxChoice>(controlId);
        ASSERT_NE(choice, nullptr);
        // SetSelection alone sends no wxEVT_CHOICE, so the event is built and processed by hand to
        // reach the view's handler as a user's pick would.
        choice->SetSelection(index);
        wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
        event.SetEventObject(choice);
        event.SetInt(index);
        choice->GetEventHandler()->ProcessEvent(event);
    }

    // The preview's result column, row by row.
    std::vector<std::string> PreviewResults() const
    {
        std::vector<std::string> results;
        CPreviewGrid* grid = view->GetPreviewGrid();
        for (int row = 0; row < grid->GetNumberRows(); ++row)
            results.push_back(grid->GetCellValue(row, 2).utf8_string());
        return results;
    }

    // Checks that the preview shows every source value and its output through the format alone.
    void ExpectPreviewOf(CAbstractColumnFormat* format) const
    {
        CPreviewGrid* grid = view->GetPreviewGrid();
        // The layout is row number, source value, result, with the source and the target column
        // named in the labels.
        ASSERT_EQ(grid->GetNumberCols(), 3);
        EXPECT_EQ(grid->GetColLabelValue(1), "Ein.A");
        EXPECT_EQ(grid->GetColLabelValue(2), "Aus");
        ASSERT_EQ(grid->GetNumberRows(), static_cast<int>(std::size(kSourceValues)));
        for (int row = 0; row < grid->GetNumberRows(); ++row)
        {
            // Row 0, for example, must read "0" and "Ja", and its result must be whatever the
            // format makes of "Ja".
            EXPECT_EQ(grid->GetCellValue(row, 0), wxString::Format("%d", row));
            EXPECT_EQ(grid->GetCellValue(row, 1), kSourceValues[row]);
            // The expected text comes from the format itself, so the check holds for every format
            // type without spelling out each one's output.
            EXPECT_EQ(grid->GetCellValue(row, 2).utf8_string(), format->FormatValue(kSourceValues[row]).str())
                << "row " << row;
        }
        // Only the first result cell's background is checked.
        EXPECT_EQ(grid->GetCellBackgroundColour(0, 2), wxColour(0xFF, 0xFF, 0xD4));
    }

    CProjekt* project = nullptr;
    CAsciiColumn* column = nullptr;
    CColumnFormatView* view = nullptr;
};

// One format view: the format it edits, its caption, what the user changes and what the entry holds then.
struct FormatViewCase
{
    // Also serves as the suffix of the generated test name.
    const char* name;
    // Makes a fresh format for each run, since the column takes the entry into its list.
    std::function<CAbstractColumnFormat*()> make;
    UINT captionId;
    // Acts on the open view through the fixture's helpers, by control id.
    std::function<void(ColumnFormatViewFixture&)> change;
    // Checks the entry's fields after the change, which shows that the view wrote them through.
    std::function<void(CAbstractColumnFormat*)> expectEntry;
};

template <typename T>
T* As(CAbstractColumnFormat* format)
{
    auto* typed = dynamic_cast<T*>(format);
    EXPECT_NE(typed, nullptr);
    return typed;
}

// Each change is chosen so that the entry visibly differs from its defaults, so the preview has
// something new to show.
const FormatViewCase kFormatViewCases[] = {
    {"Bool", [] { return new CColumnFormatBool; }, 11098, [](ColumnFormatViewFixture& f) { f.Choose(1002, 2); },
     [](CAbstractColumnFormat* format) { EXPECT_EQ(As<CColumnFormatBool>(format)->GetFormatOption(), 2); }},
    {"Date", [] { return new CColumnFormatDate; }, 11086, [](ColumnFormatViewFixture& f) { f.Choose(1002, 4); },
     [](CAbstractColumnFormat* format) { EXPECT_EQ(As<CColumnFormatDate>(format)->GetFormatOption(), 4); }},
    {"Number", [] { return new CColumnFormatNumber; }, 11073, [](ColumnFormatViewFixture& f) { f.TypeInto(1004, "3"); },
     [](CAbstractColumnFormat* format) { EXPECT_EQ(As<CColumnFormatNumber>(format)->GetNachkommastellen(), 3); }},
    {"Text", [] { return new CColumnFormatText; }, 11060,
     [](ColumnFormatViewFixture& f)
     {
         f.Choose(1002, 4);
         f.TypeInto(1006, "XY");
     },
     [](CAbstractColumnFormat* format)
     {
         EXPECT_EQ(As<CColumnFormatText>(format)->GetFormatOption(), 4);
         EXPECT_EQ(As<CColumnFormatText>(format)->GetErsatztext(), "XY");
     }},
    {"Replace", [] { return new CColumnFormatReplace; }, 11106,
     [](ColumnFormatViewFixture& f)
     {
         f.TypeInto(1000, "e");
         f.TypeInto(1002, "E");
     },
     [](CAbstractColumnFormat* format)
     {
         EXPECT_EQ(As<CColumnFormatReplace>(format)->GetText(), "e");
         EXPECT_EQ(As<CColumnFormatReplace>(format)->GetReplaceWith(), "E");
     }},
    {"SingleChar", [] { return new CColumnFormatSingleChar; }, 11114,
     [](ColumnFormatViewFixture& f) { f.TypeInto(1000, "[2][1]"); },
     [](CAbstractColumnFormat* format) { EXPECT_EQ(As<CColumnFormatSingleChar>(format)->GetReplaceWith(), "[2][1]"); }},
    {"RegularExpression", [] { return new CColumnFormatRegularExpression; }, 11122,
     [](ColumnFormatViewFixture& f)
     {
         f.TypeInto(1000, "(\\d+)");
         f.TypeInto(1002, "<$1>");
         auto* check = f.Control<CCheckBox>(1004);
         ASSERT_NE(check, nullptr);
         check->SetCheck(1);
         check->NotifyChanged();
     },
     [](CAbstractColumnFormat* format)
     {
         auto* regex = As<CColumnFormatRegularExpression>(format);
         EXPECT_EQ(regex->GetRegularExpression(), "(\\d+)");
         EXPECT_EQ(regex->GetNewExpression(), "<$1>");
         EXPECT_TRUE(regex->GetNoCopy());
     }},
};

class ColumnFormatViewsTest : public ::testing::TestWithParam<FormatViewCase>, public ColumnFormatViewFixture
{
protected:
    // Every parameter runs against a freshly built document.
    void SetUp() override { SetUpDocument(); }
    void TearDown() override { CloseDocument(); }
};

TEST_P(ColumnFormatViewsTest, PreviewShowsTheFormatsOutputAndFollowsAChange)
{
    const FormatViewCase& param = GetParam();
    CAbstractColumnFormat* format = param.make();
    AddToColumn(format);
    OpenView(format);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTitle(), LoadStr(param.captionId));
    EXPECT_EQ(view->GetEditedEntry(), format);
    ExpectPreviewOf(format);
    // Taken before the change so the preview can be shown to have moved afterwards.
    const std::vector<std::string> before = PreviewResults();

    param.change(*this);
    param.expectEntry(format);
    ExpectPreviewOf(format);
    // At least one result row has to differ, which proves the preview was refreshed rather than
    // left as it was.
    EXPECT_NE(PreviewResults(), before);
    // The change marks the view as modified.
    EXPECT_TRUE(view->IsModified());
}

// The name generator turns each case into its own test, for example
// All/ColumnFormatViewsTest.PreviewShowsTheFormatsOutputAndFollowsAChange/Bool.
INSTANTIATE_TEST_SUITE_P(All, ColumnFormatViewsTest, ::testing::ValuesIn(kFormatViewCases),
                         [](const ::testing::TestParamInfo<FormatViewCase>& info) { return info.param.name; });

class ColumnFormatViewTest : public ::testing::Test, public ColumnFormatViewFixture
{
protected:
    void SetUp() override { SetUpDocument(); }
    void TearDown() override { CloseDocument(); }
};

TEST_F(ColumnFormatViewTest, NameEditShowsTheDisplayNameAndStoresOnlyAnOwnName)
{
    auto* format = new CColumnFormatBool;
    format->SetName("Aktiv");
    AddToColumn(format);
    OpenView(format);
    auto* nameEdit = Control<CNotifyChangeEdit>(CColumnFormatView::kNameEdit);
    ASSERT_NE(nameEdit, nullptr);
    // The edit shows "Option", not the stored own name "Aktiv".
    EXPECT_EQ(nameEdit->GetValue(), "Option");

    // Left alone, the edit keeps the stored name and nothing counts as changed.
    EXPECT_TRUE(view->ExchangeData(TRUE));
    EXPECT_EQ(format->GetName(), "Aktiv");
    EXPECT_FALSE(view->IsModified());

    // Typing is announced to the host, whose commit then stores the view.
    const int modifiedId = static_cast<int>(RegisterWindowMessage("KESTOMODIFIED"));
    int announced = 0;
    frame->Bind(
        wxEVT_MENU, [&announced](wxCommandEvent&) { ++announced; }, modifiedId);
    // The host is set before typing so that the announcement has a window to go to.
    view->SetHostWindow(frame);
    nameEdit->SetInsertionPointEnd();
    edittest::Type(nameEdit, "n");
    // Delivers any queued events, so an announcement posted by the edit is counted.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(announced, 1);
    // Typing by itself stores nothing; only the next exchange writes the name.
    EXPECT_EQ(format->GetName(), "Aktiv");
    EXPECT_TRUE(view->ExchangeData(TRUE));
    // The caret was put at the end, so "Option" plus the typed "n" gives "Optionn".
    EXPECT_EQ(format->GetName(), "Optionn");
    EXPECT_TRUE(view->IsModified());

    // Typing the display name back does not clear the name of its own.
    nameEdit->ChangeValue("Option");
    EXPECT_TRUE(view->ExchangeData(TRUE));
    // The own name "Optionn" survives even though the edit again matches the display name.
    EXPECT_EQ(format->GetName(), "Optionn");

    CloseView();
    OpenView(format);
    // After reopening, the edit again shows "Option" while the entry keeps "Optionn".
    EXPECT_EQ(Control<CNotifyChangeEdit>(CColumnFormatView::kNameEdit)->GetValue(), "Option");
}

TEST_F(ColumnFormatViewTest, FormatOutsideAColumnShowsAnEmptyPreview)
{
    auto* format = new CColumnFormatReplace;
    format->SetText("a");
    // A plain list under the project, so the format has no column and therefore no source values.
    CObArray list;
    CObArray* listPointer = &list;
    format->AddToList(&listPointer, project, FALSE);
    OpenView(format);
    // Without a column the preview has neither rows nor columns.
    EXPECT_EQ(view->GetPreviewGrid()->GetNumberRows(), 0);
    EXPECT_EQ(view->GetPreviewGrid()->GetNumberCols(), 0);
    TypeInto(CColumnFormatReplace_Dialog::kTextEdit, "b");
    // The edit still writes through to the entry even though nothing can be previewed.
    EXPECT_EQ(format->GetText(), "b");
    EXPECT_EQ(view->GetPreviewGrid()->GetNumberRows(), 0);
    CloseView();
    // The list is emptied before the format is deleted, so it holds no pointer to the freed entry.
    list.RemoveAll();
    delete format;
}

TEST_F(ColumnFormatViewTest, DisabledViewIsReadOnly)
{
    auto* format = new CColumnFormatNumber;
    format->SetNachkommastellen(2);
    AddToColumn(format);
    OpenView(format);
    // The view is switched off while it is open, so the test sees the effect on controls that
    // already exist.
    view->EnableControls(FALSE);
    auto* nameEdit = Control<CNotifyChangeEdit>(CColumnFormatView::kNameEdit);
    auto* decimals = Control<CNotifyChangeEdit>(CColumnFormatNumber_Dialog::kDecimalsEdit);
    ASSERT_NE(nameEdit, nullptr);
    ASSERT_NE(decimals, nullptr);
    EXPECT_FALSE(nameEdit->IsEditable());
    EXPECT_FALSE(decimals->IsEditable());
    EXPECT_FALSE(Control<wxChoice>(CColumnFormatView::kOptionList)->IsEnabled());
    EXPECT_FALSE(view->GetPreviewGrid()->IsEditable());
    edittest::Type(decimals, "5");
    // Keystrokes in the read-only field leave the decimal count at 2.
    EXPECT_EQ(format->GetNachkommastellen(), 2);

    view->EnableControls(TRUE);
    EXPECT_TRUE(nameEdit->IsEditable());
    EXPECT_TRUE(Control<wxChoice>(CColumnFormatView::kOptionList)->IsEnabled());
    EXPECT_TRUE(view->GetPreviewGrid()->IsEditable());
}

TEST_F(ColumnFormatViewTest, NumberRowsDoNotOverlapAndABadDecimalCountIsRefused)
{
    auto* format = new CColumnFormatNumber;
    format->SetNachkommastellen(2);
    AddToColumn(format);
    OpenView(format);
    const wxRect list = Control<wxChoice>(CColumnFormatView::kOptionList)->GetRect();
    const wxRect decimals = view->GetDlgItem(CColumnFormatNumber_Dialog::kDecimalsEdit)->GetRect();
    const wxRect grid = view->GetPreviewGrid()->GetRect();
    // The option list, the decimals field and the grid must follow one another from top to bottom
    // without overlapping.
    EXPECT_LE(list.GetBottom(), decimals.GetTop());
    EXPECT_LE(decimals.GetBottom(), grid.GetTop());
    // The name edit has to start at least 38 pixels below the top of the view.
    EXPECT_GE(view->GetDlgItem(CColumnFormatView::kNameEdit)->GetPosition().y, 38);
    // The screenshot is saved under this name so the layout can be inspected.
    qvtest::SaveWindowShot(frame, "column_format_number_view");

    // "-" is no decimal count, so the view must refuse it.
    TypeInto(CColumnFormatNumber_Dialog::kDecimalsEdit, "-");
    EXPECT_EQ(format->GetNachkommastellen(), 2);
    // Refusing the input puts at least one request through the fixture's scripted interface.
    EXPECT_FALSE(ui.Requests().empty());
}

TEST_F(ColumnFormatViewTest, TextViewShowsOnlyTheFieldOfItsOption)
{
    auto* format = new CColumnFormatText;
    // Option 3 is the one that shows the width field.
    format->SetFormatOption(3);
    AddToColumn(format);
    OpenView(format);
    wxWindow* width = view->GetDlgItem(CColumnFormatText_Dialog::kWidthEdit);
    wxWindow* ersatztext = view->GetDlgItem(CColumnFormatText_Dialog::kErsatztextEdit);
    EXPECT_TRUE(width->IsShown());
    EXPECT_TRUE(view->GetDlgItem(CColumnFormatText_Dialog::kWidthLabel)->IsShown());
    EXPECT_FALSE(ersatztext->IsShown());
    const int fieldTop = width->GetPosition().y;
    // Both positions are recorded to compare them after the option changes.
    const int gridTop = view->GetPreviewGrid()->GetPosition().y;

    Choose(CColumnFormatView::kOptionList, 4);
    EXPECT_FALSE(width->IsShown());
    EXPECT_TRUE(ersatztext->IsShown());
    EXPECT_TRUE(view->GetDlgItem(CColumnFormatText_Dialog::kErsatztextLabel)->IsShown());
    // The text field takes exactly the place the width field had.
    EXPECT_EQ(ersatztext->GetPosition().y, fieldTop);

    // Option 0 needs neither field, and the preview moves up into their place.
    Choose(CColumnFormatView::kOptionList, 0);
    EXPECT_FALSE(width->IsShown());
    EXPECT_FALSE(ersatztext->IsShown());
    // With no field shown, the grid ends up higher than before.
    EXPECT_LT(view->GetPreviewGrid()->GetPosition().y, gridTop);
}
// The first and the last row of the picture that hold a dark pixel (the text's ink), in the rectangle.
std::pair<int, int> InkRows(const wxImage& picture, const wxRect& rect)
{
    // Both stay -1 when the rectangle holds no dark pixel.
    int top = -1;
    int bottom = -1;
    for (int y = rect.GetTop(); y <= rect.GetBottom(); ++y)
    {
        for (int x = rect.GetLeft(); x <= rect.GetRight(); ++x)
        {
            // A pixel counts as ink when its luminance is below one half.
            if (qvtest::PixelAt(picture, x, y).GetLuminance() < 0.5)
            {
                // Only the first dark row is kept as the top, while every later dark row moves the
                // bottom down.
                top = top < 0 ? y : top;
                bottom = y;
                // One dark pixel is enough to mark the row, so the rest of it is skipped.
                break;
            }
        }
    }
    // Dark pixels on rows 5, 6 and 9, for example, give {5, 9}, and the ink is 4 rows high.
    return {top, bottom};
}

// The fields of patterns and replacements show their fixed-pitch font whole: the text "gyj" in a field is drawn as
// tall as the font draws it, descenders included.
TEST_F(ColumnFormatViewTest, FixedPitchFieldsAreTallEnoughForTheirFont)
{
    const struct
    {
        const char* name;
        std::function<CAbstractColumnFormat*()> make;
        std::vector<int> fields;
    } cases[] = {
        {"replace",
         [] { return new CColumnFormatReplace; },
         {CColumnFormatReplace_Dialog::kTextEdit, CColumnFormatReplace_Dialog::kReplaceWithEdit}},
        {"single_char", [] { return new CColumnFormatSingleChar; }, {CColumnFormatSingleChar_Dialog::kReplaceWithEdit}},
        {"regular_expression",
         [] { return new CColumnFormatRegularExpression; },
         {CColumnFormatRegularExpression_Dialog::kExpressionEdit,
          CColumnFormatRegularExpression_Dialog::kNewExpressionEdit}},
    };
    const wxString text = "gyj";
    for (const auto& c : cases)
    {
        CAbstractColumnFormat* format = c.make();
        AddToColumn(format);
        OpenView(format);
        for (int id : c.fields)
            Control<CNotifyChangeEdit>(id)->ChangeValue(text);
        // Without the keyboard focus no field shows a caret beside its text.
        view->GetPreviewGrid()->SetFocus();
        // The returned picture is used to measure each field's ink.
        const wxImage shot = qvtest::SaveWindowShot(frame, std::string("column_format_") + c.name + "_view");
        for (int id : c.fields)
        {
            auto* field = Control<CNotifyChangeEdit>(id);
            // The same text in the field's font, drawn on a picture of its own.
            const wxSize extent = field->GetTextExtent(text);
            // A 4-pixel margin on every side keeps the reference text clear of the bitmap's edges.
            wxBitmap alone(extent.GetWidth() + 8, extent.GetHeight() + 8, 24);
            {
                wxMemoryDC dc(alone);
                dc.SetBackground(*wxWHITE_BRUSH);
                dc.Clear();
                dc.SetFont(field->GetFont());
                dc.SetTextForeground(*wxBLACK);
                dc.DrawText(text, 4, 4);
            }
            // The reference height is measured on the bitmap alone, free of borders and other
            // controls.
            const auto [aloneTop, aloneBottom] =
                InkRows(alone.ConvertToImage(), wxRect(0, 0, alone.GetWidth(), alone.GetHeight()));
            // The field's rectangle in frame coordinates, shrunk by 3 pixels left and right and 2
            // top and bottom to leave out its border; a field 24 pixels high gives 20 rows to
            // search.
            const wxRect inside(field->GetScreenPosition() - frame->GetScreenPosition() + wxPoint(3, 2),
                                field->GetSize() - wxSize(6, 4));
            const auto [top, bottom] = InkRows(shot, inside);
            ASSERT_GE(top, 0) << view->GetTitle() << " " << id << ": no text drawn";
            // Allows one pixel of rounding; a field cut short would draw shorter ink than the
            // reference and fail here.
            EXPECT_NEAR(bottom - top, aloneBottom - aloneTop, 1)
                << view->GetTitle() << " " << id << ": the text is cut off in a field " << field->GetSize().GetHeight()
                << " pixels high";
        }
        // Each case closes its view before the next one opens in the same frame.
        CloseView();
    }
}
}  // namespace
