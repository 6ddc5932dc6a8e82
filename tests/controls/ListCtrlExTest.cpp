/*
 * Drives CListCtrlEx and its heading helper CHeaderCtrlEx in a shown frame. It covers sorting by
 * per-column sort types through heading clicks or SortByColumn, alternating row colours and
 * check-box state images. It also covers column dragging by direct calls and by simulated mouse
 * input, and how far the selection highlight reaches. Fill gives every row its original index as
 * item data, so rows can be followed through a sort. Mouse-driven tests raise the frame and pump
 * GUI events until the expected state appears, because simulated input arrives through the event
 * loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

#include "controls/ColoredListCtrl.h"
#include "controls/CompareParameter.h"
#include "controls/GuiPorts.h"
#include "controls/ListCtrlEx.h"
#include "controls/WindowFunctions.h"
#include "controls/WxConvert.h"
#include "controls/WxDC.h"
#include "support/ScreenShot.h"

namespace
{
using Rows = std::vector<std::vector<std::string>>;

class ListCtrlExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, "Liste", wxPoint(0, 0), wxSize(500, 300));
        m_list = new CListCtrlEx(m_frame, wxID_ANY, wxDefaultPosition, wxSize(480, 260), wxLC_REPORT | wxLC_SINGLE_SEL);
        m_frame->Show();
    }
    void TearDown() override
    {
        m_frame->Close(true);
        // Idle processing lets the closed frame be destroyed before the next test builds a new
        // one.
        wxTheApp->ProcessIdle();
    }

    // Three columns of 100 pixels, one row per entry; each row's item data is its original index.
    void Fill(const Rows& rows)
    {
        for (int column = 0; column < 3; ++column)
            m_list->InsertColumn(column, wxString::Format("Spalte %d", column), wxLIST_FORMAT_LEFT, 100);
        for (std::size_t row = 0; row < rows.size(); ++row)
        {
            const long index = m_list->InsertItem(static_cast<long>(row), wxString::FromUTF8(rows[row][0]));
            for (int column = 1; column < 3; ++column)
                m_list->SetItem(index, column, wxString::FromUTF8(rows[row][column]));
            // The item data is the row's insertion index, which ItemData reads back to show which
            // original row sits where.
            m_list->SetItemPtrData(index, row);
        }
    }

    std::vector<std::string> Column(int column) const
    {
        std::vector<std::string> texts;
        for (int row = 0; row < m_list->GetItemCount(); ++row)
            texts.push_back(m_list->GetItemText(row, column).utf8_string());
        return texts;
    }

    std::vector<int> ItemData() const
    {
        std::vector<int> data;
        m_list->ForEachItemData([&](wxUIntPtr value) { data.push_back(static_cast<int>(value)); });
        return data;
    }

    wxFrame* m_frame = nullptr;
    CListCtrlEx* m_list = nullptr;
};

// Column 0 differs in case, column 1 holds dates with one empty entry, and column 2 holds numbers
// with a decimal comma plus one written with a decimal point.
const Rows kRows = {
    {"b", "3.2.2020", "1.234,5"},
    {"A", "", "999,9"},
    {"c", "1.1.2019", "1,234.5"},
};
// Sort types for the three columns, which SetColumnSortTypes checks as one table.
const BYTE kTypes[] = {1, 3, 5};
}  // namespace

TEST_F(ListCtrlExTest, SortTypeTableIsCheckedAsAWhole)
{
    Fill(kRows);
    const BYTE bad[] = {1, 7};
    // One invalid entry rejects the whole table. No column then has a sort type, and the click
    // leaves both the rows and the sort column of -1 unchanged.
    EXPECT_FALSE(m_list->SetColumnSortTypes(bad, 2));
    m_list->EnableHeaderSort(TRUE);
    m_list->OnHeaderItemClick(0);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"b", "A", "c"}));
    EXPECT_EQ(m_list->GetSortColumn(), -1);

    EXPECT_TRUE(m_list->SetColumnSortTypes(kTypes, 3));
    m_list->OnHeaderItemClick(0);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"A", "b", "c"}));
}

TEST_F(ListCtrlExTest, HeadingClicksSortAscendingThenFlipAndKeepItemData)
{
    Fill(kRows);
    m_list->SetColumnSortTypes(kTypes, 3);
    m_list->OnHeaderItemClick(1);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"b", "A", "c"})) << "heading sorting is off by default";
    // Returns FALSE here, where heading sorting was still off.
    EXPECT_FALSE(m_list->EnableHeaderSort(TRUE));

    // A selection made before a heading click does not survive it.
    m_list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    m_list->OnHeaderItemClick(1);
    // Ascending dates put the empty entry last, and the second click reverses the dates but still
    // leaves it last.
    EXPECT_EQ(Column(1), (std::vector<std::string>{"1.1.2019", "3.2.2020", ""}));
    // A heading click clears the selection, unlike SortByColumn, which keeps it.
    EXPECT_EQ(m_list->GetSelectedItemCount(), 0);
    m_list->OnHeaderItemClick(1);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"3.2.2020", "1.1.2019", ""}));
    EXPECT_FALSE(m_list->IsSortAscending());
    // Item data follows the rows: original row 0 (3.2.2020), then row 2 (1.1.2019), then row 1
    // (empty).
    EXPECT_EQ(ItemData(), (std::vector<int>{0, 2, 1}));

    // A click on another column starts again with ascending order: 999,9 before 1.234,5, with
    // 1,234.5 last.
    m_list->OnHeaderItemClick(2);
    EXPECT_EQ(Column(2), (std::vector<std::string>{"999,9", "1.234,5", "1,234.5"}));
    EXPECT_TRUE(m_list->IsSortAscending());

    // The heading event of the list reaches the same sort.
    wxListEvent click(wxEVT_LIST_COL_CLICK, m_list->GetId());
    click.SetEventObject(m_list);
    click.SetColumn(0);
    // A wxEVT_LIST_COL_CLICK from the control reaches the same sort as OnHeaderItemClick.
    m_list->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_EQ(m_list->GetSortColumn(), 0);
}

TEST_F(ListCtrlExTest, ColumnBeyondTheSortTypesLeavesTheListAsItIs)
{
    Fill(kRows);
    const BYTE twoTypes[] = {1, 3};
    m_list->SetColumnSortTypes(twoTypes, 2);
    m_list->EnableHeaderSort(TRUE);
    m_list->OnHeaderItemClick(0);
    // Column 2 has no sort type, so this click changes neither the rows nor the sort state.
    m_list->OnHeaderItemClick(2);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"A", "b", "c"}));
    EXPECT_EQ(m_list->GetSortColumn(), 0);
    EXPECT_TRUE(m_list->IsSortAscending());

    EXPECT_FALSE(m_list->SortByColumn(2, FALSE));
    EXPECT_EQ(Column(0), (std::vector<std::string>{"A", "b", "c"}));
    // SortByColumn reports the failure but still records column 2 as the sort column.
    EXPECT_EQ(m_list->GetSortColumn(), 2);
}

TEST_F(ListCtrlExTest, RelativeTimeColumnStartsAtTheReferenceTime)
{
    Fill({{"07:00", "", ""}, {"09:30", "", ""}, {"23:00", "", ""}, {"06:00", "", ""}});
    const BYTE relative[] = {6};
    m_list->SetColumnSortTypes(relative, 1);
    // An unreadable time is refused and leaves the reference invalid.
    EXPECT_FALSE(m_list->SetReferenceTime("keine Zeit"));
    EXPECT_EQ(m_list->GetReferenceTime().GetStatus(), COleDateTime::invalid);
    EXPECT_TRUE(m_list->SetReferenceTime("08:00"));
    m_list->SortByColumn(0, TRUE);
    // Relative times sort from the reference onwards and wrap past midnight: 09:30 and 23:00 come
    // after 08:00, then 06:00 and 07:00.
    EXPECT_EQ(Column(0), (std::vector<std::string>{"09:30", "23:00", "06:00", "07:00"}));
}

TEST_F(ListCtrlExTest, SortByColumnKeepsTheSelection)
{
    Fill(kRows);
    m_list->SetColumnSortTypes(kTypes, 3);
    m_list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    EXPECT_TRUE(m_list->SortByColumn(0, FALSE));
    EXPECT_EQ(Column(0), (std::vector<std::string>{"c", "b", "A"}));
    // The selected row "c" moves to the top and stays selected.
    EXPECT_EQ(m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
}

TEST_F(ListCtrlExTest, RowsAlternateTheirBackgroundAndKeepItAfterSorting)
{
    Fill(kRows);
    m_list->SetColumnSortTypes(kTypes, 3);
    // Even rows get COLORREF 0xC4FFFF, a pale yellow, and odd rows get the system window colour.
    m_list->UpdateRowColors();
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const wxColour yellow = ToWxColour(0xC4FFFF);
    EXPECT_EQ(m_list->GetItemBackgroundColour(0), yellow);
    EXPECT_EQ(m_list->GetItemBackgroundColour(1), window);
    EXPECT_EQ(m_list->GetItemBackgroundColour(2), yellow);

    m_list->SortByColumn(0, TRUE);
    // Colours go by position, not by item, so after the sort row 0 is yellow again.
    EXPECT_EQ(m_list->GetItemBackgroundColour(0), yellow);
    EXPECT_EQ(m_list->GetItemBackgroundColour(1), window);

    // A row inserted at the top shifts the colours of the rows below once the list paints again.
    m_list->InsertItem(0, "neu");
    m_list->Update();
    // The insert shifts the rows down, and recolouring gives the old row 0, now at position 1, the
    // window colour.
    m_list->UpdateRowColors();
    EXPECT_EQ(m_list->GetItemBackgroundColour(1), window);
    EXPECT_EQ(m_list->GetItemBackgroundColour(2), yellow);
}

TEST_F(ListCtrlExTest, ColoredListTakesTheColourFromTheItemData)
{
    auto* colored = new CColoredListCtrl(m_frame, wxID_ANY, wxPoint(0, 0), wxSize(200, 100));
    colored->InsertColumn(0, "Farbe");
    colored->InsertItem(0, "rot");
    // The item data is read as a COLORREF, in which 0x0000FF is red.
    colored->SetItemPtrData(0, 0x0000FF);
    colored->UpdateRowColors();
    EXPECT_EQ(colored->GetItemBackgroundColour(0), *wxRED);
}

TEST_F(ListCtrlExTest, AClickOnTheCheckBoxTogglesTheStateImage)
{
    Fill(kRows);
    EXPECT_EQ(m_list->GetStateImage(0), 0);
    // Before check boxes are enabled every row has state image 0. Enabling them gives each row 1,
    // and 2 can be set directly.
    m_list->EnableCheckBoxes(true);
    m_list->SetStateImage(2, 2);
    EXPECT_EQ(m_list->GetStateImage(0), 1);
    EXPECT_EQ(m_list->GetStateImage(2), 2);

    m_frame->Raise();
    for (int i = 0; i < 20; ++i)
        PumpGuiEvents();
    // Item rectangles count from the top of the list, heading included; the box sits at the row's left. The
    // clicks alternate between two rows, so that no two of them make a double click.
    const auto clickBox = [&](long item)
    {
        wxRect row;
        m_list->GetItemRect(item, row);
        wxUIActionSimulator mouse;
        mouse.MouseMove(m_list->ClientToScreen(wxPoint(row.x + 8, row.y + row.height / 2)));
        mouse.MouseClick();
    };
    const struct
    {
        long row;
        int expected;
    } clicks[] = {{0, 2}, {2, 1}, {0, 1}, {2, 2}};
    for (const auto& click : clicks)
    {
        clickBox(click.row);
        // Simulated clicks arrive through the event loop, so events are pumped until the state
        // changes or 200 rounds pass.
        for (int i = 0; i < 200 && m_list->GetStateImage(click.row) != click.expected; ++i)
            PumpGuiEvents();
        EXPECT_EQ(m_list->GetStateImage(click.row), click.expected) << "row " << click.row;
    }
    EXPECT_EQ(m_list->GetStateImage(1), 1);
}

TEST_F(ListCtrlExTest, DraggingAColumnMovesItWithItsTexts)
{
    Fill(kRows);
    m_list->EnableColumnDrag(TRUE);
    CHeaderCtrlEx& header = m_list->GetHeaderCtrl();
    ASSERT_NE(header.GetWindow(), nullptr);

    // Column 1 dropped on its own right boundary stays.
    header.OnLButtonDown(150);
    header.OnMouseMove(160, true);
    header.OnMouseMove(250, true);
    // Columns are 100 wide, so x 250 lies in column 2. That gives drop position 2, the right
    // boundary of the dragged column 1.
    EXPECT_EQ(header.GetDropPosition(), 2);
    // Returns true because the drag was handled, even though the order stays as it was.
    EXPECT_TRUE(header.OnLButtonUp());
    EXPECT_EQ(Column(1), (std::vector<std::string>{"3.2.2020", "", "1.1.2019"}));

    // Dropped at the far left it becomes the first column.
    header.OnLButtonDown(150);
    header.OnMouseMove(140, true);
    header.OnMouseMove(0, true);
    header.OnLButtonUp();
    // The dragged column's texts and caption move with it, and the column count stays 3.
    EXPECT_EQ(Column(0), (std::vector<std::string>{"3.2.2020", "", "1.1.2019"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"b", "A", "c"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"1.234,5", "999,9", "1,234.5"}));
    wxListItem caption;
    caption.SetMask(wxLIST_MASK_TEXT);
    m_list->GetColumn(0, caption);
    EXPECT_EQ(caption.GetText(), "Spalte 1");
    EXPECT_EQ(m_list->GetColumnCount(), 3);

    // A press on a column boundary is left to the heading (it resizes), and a move without the button ends it.
    header.OnLButtonDown(100);
    // x 100 is the boundary between columns 0 and 1, so no drag starts there.
    EXPECT_FALSE(header.IsDragPending());
    header.OnLButtonDown(50);
    header.OnMouseMove(60, false);
    EXPECT_FALSE(header.IsDragPending());
}

TEST_F(ListCtrlExTest, HeadingDragWithTheMouseMovesTheColumnAndDoesNotSort)
{
    Fill(kRows);
    m_list->SetColumnSortTypes(kTypes, 3);
    m_list->EnableHeaderSort(TRUE);
    m_list->EnableColumnDrag(TRUE);
    wxWindow* heading = m_list->GetHeaderCtrl().GetWindow();
    ASSERT_NE(heading, nullptr);
    m_frame->Raise();
    const auto settle = []
    {
        for (int i = 0; i < 30; ++i)
            PumpGuiEvents();
    };
    settle();
    const int y = heading->GetClientSize().GetHeight() / 2;
    wxUIActionSimulator mouse;
    // Column 2 spans 200..300. It is pressed at 250 and released at 40, inside column 0, which
    // makes it the first column.
    mouse.MouseMove(heading->ClientToScreen(wxPoint(250, y)));
    settle();
    mouse.MouseDown();
    settle();
    mouse.MouseMove(heading->ClientToScreen(wxPoint(240, y)));
    settle();
    mouse.MouseMove(heading->ClientToScreen(wxPoint(40, y)));
    settle();
    mouse.MouseUp();
    // Pumps until the moved column shows up first, for at most 200 rounds.
    for (int i = 0; i < 200 && Column(0).front() != "1.234,5"; ++i)
        PumpGuiEvents();
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1.234,5", "999,9", "1,234.5"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"b", "A", "c"})) << "a drag is no click: the rows stay";
    EXPECT_EQ(m_list->GetSortColumn(), -1);

    // A press and release without moving is a click, and sorts; the moved column kept its decimal sort type.
    mouse.MouseMove(heading->ClientToScreen(wxPoint(50, y)));
    settle();
    // x 50 now lies in the moved column, so the click sorts it ascending by its decimal values.
    mouse.MouseClick();
    for (int i = 0; i < 200 && m_list->GetSortColumn() != 0; ++i)
        PumpGuiEvents();
    EXPECT_EQ(m_list->GetSortColumn(), 0);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"999,9", "1.234,5", "1,234.5"}));
}

// Where a row is highlighted, read from a picture of the list: the end of the first column's label, the end of the
// second column, and the blank right of the last column.
struct HighlightPixels
{
    wxColour label;
    wxColour secondColumn;
    wxColour rightOfColumns;
};

// Saves a screenshot of the list and samples the middle of the given row at x 90, 190 and 400 from
// the client area's left edge.
HighlightPixels ReadHighlight(CListCtrlEx* list, long row, const std::string& shotName)
{
    wxRect bounds;
    list->GetItemRect(row, bounds, wxLIST_RECT_BOUNDS);
    const wxImage shot = qvtest::SaveWindowShot(list, shotName);
    // The picture counts from the window's outer corner, the row from its client area.
    const wxPoint border = list->GetClientAreaOrigin() + (list->ClientToScreen(wxPoint()) - list->GetScreenPosition());
    const int y = border.y + bounds.y + bounds.height / 2;
    return {qvtest::PixelAt(shot, border.x + 90, y), qvtest::PixelAt(shot, border.x + 190, y),
            qvtest::PixelAt(shot, border.x + 400, y)};
}

TEST_F(ListCtrlExTest, EachHighlightTypeCoversItsPartOfTheSelectedRow)
{
    const struct
    {
        int type;
        bool secondColumn;
        bool rightOfColumns;
    } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}};
    Fill(kRows);
    // The button gives the focus somewhere else to go for the unfocused check.
    auto* button = new wxButton(m_frame, wxID_ANY, "Knopf", wxPoint(0, 265));
    const wxColour window = m_list->GetBackgroundColour();
    // Row 1 is an odd row, so without highlight it shows the system window colour, while right of
    // the columns the list's own background shows.
    const wxColour oddRow = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        m_list->SetHighlightType(c.type);
        // Row 2 is still selected from the end of the previous case, so it is cleared first.
        m_list->SetItemState(2, 0, wxLIST_STATE_SELECTED);
        m_list->SetItemState(1, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                             wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        const std::string name = "ListCtrlExHighlight" + std::to_string(c.type);
        const HighlightPixels selected = ReadHighlight(m_list, 1, name);
        EXPECT_NE(selected.label, oddRow);
        EXPECT_EQ(selected.secondColumn == selected.label, c.secondColumn);
        EXPECT_EQ(selected.rightOfColumns == selected.label, c.rightOfColumns);
        if (!c.secondColumn)
        {
            EXPECT_EQ(selected.secondColumn, oddRow);
        }
        if (!c.rightOfColumns)
        {
            EXPECT_EQ(selected.rightOfColumns, window);
        }

        // With the focus elsewhere the highlight may change its colour, but all of it alike.
        button->SetFocus();
        m_list->RepaintSelectedItems();
        const HighlightPixels unfocused = ReadHighlight(m_list, 1, name + "Unfocused");
        EXPECT_EQ(unfocused.secondColumn == unfocused.label, c.secondColumn);
        EXPECT_EQ(unfocused.rightOfColumns == unfocused.label, c.rightOfColumns);

        // Another row selected: the first one is drawn as any other again.
        m_list->SetItemState(1, 0, wxLIST_STATE_SELECTED);
        m_list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        const HighlightPixels left = ReadHighlight(m_list, 1, name + "Moved");
        EXPECT_EQ(left.label, oddRow);
        EXPECT_EQ(left.secondColumn, oddRow);
        EXPECT_EQ(left.rightOfColumns, window);
        const HighlightPixels moved = ReadHighlight(m_list, 2, name + "Moved");
        EXPECT_EQ(moved.rightOfColumns == moved.label, c.rightOfColumns);
    }
}

TEST(HeaderCtrlExTest, DropPositionAndSign)
{
    const std::vector<int> widths = {100, 50, 80};
    // Cumulative widths 100, 150 and 230 bound the columns. x below 100 drops at 0, 100..149 at 1,
    // 150..229 at 2, and from 230 on after the last column; negative x clamps to 0.
    EXPECT_EQ(CHeaderCtrlEx::DropPosition(widths, -5), 0);
    EXPECT_EQ(CHeaderCtrlEx::DropPosition(widths, 0), 0);
    EXPECT_EQ(CHeaderCtrlEx::DropPosition(widths, 99), 0);
    EXPECT_EQ(CHeaderCtrlEx::DropPosition(widths, 100), 1);
    EXPECT_EQ(CHeaderCtrlEx::DropPosition(widths, 229), 2);
    EXPECT_EQ(CHeaderCtrlEx::DropPosition(widths, 230), 3);

    // The sign is a triangle with its tip at (100, 20) and its base 10 pixels higher, 5 to either
    // side. Its rectangle adds one pixel around it, covering 94..105 by 9..20.
    const auto sign = CHeaderCtrlEx::DropSign(100, 20);
    EXPECT_EQ(sign[0], wxPoint(100, 20));
    EXPECT_EQ(sign[1], wxPoint(95, 10));
    EXPECT_EQ(sign[2], wxPoint(105, 10));
    EXPECT_EQ(CHeaderCtrlEx::DropSignRect(100, 20), wxRect(wxPoint(94, 9), wxSize(12, 12)));
}

TEST_F(ListCtrlExTest, CompareListItemsComparesColumnTextsWithoutCase)
{
    m_list->InsertColumn(0, "Text");
    const char* texts[] = {"ärger", "ÄRGER", "Zebra", "affe"};
    for (int row = 0; row < 4; ++row)
    {
        m_list->InsertItem(row, wxString::FromUTF8(texts[row]));
        m_list->SetItemPtrData(row, 10 + row);
    }
    CCompareParameter parameter(m_list, 0);
    // Comparison ignores case, umlauts included: "ärger" and "ÄRGER" compare equal, and "affe"
    // sorts before "Zebra".
    EXPECT_EQ(CompareListItems(10, 11, &parameter), 0);
    EXPECT_LT(CompareListItems(13, 12, &parameter), 0);
    // The parameter supplies the list and column, and the callback receives each row's item data,
    // 10 to 13.
    m_list->SortItems(CompareListItemsCallback, reinterpret_cast<wxIntPtr>(&parameter));
    // Umlauts come after the plain letters, as their codes do.
    EXPECT_EQ(m_list->GetItemText(0).utf8_string(), "affe");
    EXPECT_EQ(m_list->GetItemText(1).utf8_string(), "Zebra");
}
