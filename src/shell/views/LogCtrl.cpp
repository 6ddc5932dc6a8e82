/*
 * Sets up and serves the log pane's report list. Create makes a single-selection report list, then
 * calls InitColumns. InitColumns can also run alone later to reset the list. Column widths come
 * from WidthFor, which measures text in the list's font; FitColumn only ever widens a column. Rows
 * alternate two colours by index, and Return or Enter is handed to the OnReturn hook.
 */
#include "shell/views/LogCtrl.h"

#include "controls/ControlIds.h"
#include "controls/WxConvert.h"
#include "foundation/containers/ListSort.h"
#include "foundation/dates/DateFormat.h"
#include "foundation/text/ResourceText.h"

bool CLogCtrl::Create(wxWindow* parent, int controlId)
{
    if (!CListCtrlEx::Create(parent, WxIdFromControlId(controlId), wxDefaultPosition, wxDefaultSize,
                             wxLC_REPORT | wxLC_SINGLE_SEL))
        return false;
    SetName(ControlIdName(controlId));
    InitColumns();
    Bind(wxEVT_KEY_DOWN, &CLogCtrl::OnKeyDown, this);
    return true;
}

void CLogCtrl::InitColumns()
{
    DeleteAllItems();
    // Deleting the old columns first lets InitColumns run again without stacking a second set of
    // columns.
    while (GetColumnCount() > 0)
        DeleteColumn(0);
    // Wide enough for a full date and time in the list's font: a fixed width cut the time off where the font
    // is larger than the one it was chosen for.
    COleDateTime sample;
    // Every field of this date has two digits, so no real timestamp formats wider.
    sample.SetDateTime(2026, 12, 28, 23, 58, 58);
    InsertColumn(0, WxFromCString(LoadStr(5092)), wxLIST_FORMAT_LEFT, WidthFor(WxFromCString(FormatDateTime(sample))));
    InsertColumn(1, WxFromCString(LoadStr(5093)), wxLIST_FORMAT_LEFT, 60);
    InsertColumn(2, WxFromCString(LoadStr(5094)), wxLIST_FORMAT_LEFT, 2000);
    // One sort type per column, by index; the count passed must match the three inserted columns.
    const BYTE sortTypes[] = {kSortDateTime, kSortTextNoCase, kSortTextNoCase};
    SetColumnSortTypes(sortTypes, 3);
    EnableHeaderSort(TRUE);
}

int CLogCtrl::WidthFor(const wxString& text) const
{
    // Example: a text 100 pixels wide gives a width of 116.
    return GetTextExtent(text).GetWidth() + kCellPadding;
}

void CLogCtrl::FitColumn(int column, const wxString& text)
{
    // Example: a column 80 wide whose text needs 116 grows to 116; one already 150 wide stays 150.
    // An index past the last column is ignored.
    if (column < GetColumnCount() && GetColumnWidth(column) < WidthFor(text))
        SetColumnWidth(column, WidthFor(text));
}

COLORREF CLogCtrl::GetRowColor(int row, wxUIntPtr /*itemData*/)
{
    // Row 0 takes kEvenRowColor and row 1 takes kOddRowColor.
    return row % 2 == 1 ? kOddRowColor : kEvenRowColor;
}

void CLogCtrl::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
        OnReturn();
    // Skipped in every case, so the list still handles the key itself.
    event.Skip();
}
