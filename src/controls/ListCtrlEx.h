#pragma once
// CListCtrlEx: the program's report list. Its rows alternate between two background colours (a virtual row
// colour that variants override), each column carries a sort type, a click on a column heading sorts by that
// column (a second click on the same column reverses the order), the user may drag a column to another position,
// and rows can carry check boxes that a click toggles. The entry lists of the panes and editors derive from it.
//
// The rows are drawn by the list itself, which highlights a selected row over all its columns; the other two
// highlight types are drawn over that once the list has painted.

#include <functional>
#include <vector>

#include <wx/listctrl.h>

#include "controls/HeaderCtrlEx.h"
#include "foundation/containers/ListSort.h"
#include "platform/OleDateTime.h"
#include "platform/String.h"

class CListCtrlEx : public wxListCtrl
{
    wxDECLARE_DYNAMIC_CLASS(CListCtrlEx);

public:
    // The background of even rows (row 0 is even): pale yellow.
    static constexpr COLORREF kEvenRowColor = 0xC4FFFF;

    CListCtrlEx();
    CListCtrlEx(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_REPORT | wxLC_SINGLE_SEL);
    ~CListCtrlEx() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxLC_REPORT | wxLC_SINGLE_SEL);

    // One sort type (ListSortType) per column. FALSE, and no table at all, when a value is above 6.
    BOOL SetColumnSortTypes(const BYTE* types, UINT count);
    // Sorting on heading clicks; off at first. Answers the previous setting.
    BOOL EnableHeaderSort(BOOL enable);
    BOOL EnableColumnDrag(BOOL enable);
    // 0 the label of column 0 only, 1 all columns, 2 the whole row; a value above 2 changes nothing. Answers
    // the previous type.
    int SetHighlightType(int type);
    int GetHighlightType() const { return m_highlightType; }
    // Repaints the highlighted part of the focused row and of every selected row now, as the highlight looks
    // different with and without the keyboard focus.
    void RepaintSelectedItems();
    // The time from which a column of type kSortRelativeTime counts; FALSE, and no change, when the text does
    // not read as a date and time of the user's locale.
    BOOL SetReferenceTime(const CString& text);
    const COleDateTime& GetReferenceTime() const { return m_referenceTime; }

    // Sorts as a heading click does, but keeps the selection. Without a sort-type table, or for a column beyond
    // it, only the column and the direction are set. TRUE when the rows were sorted.
    BOOL SortByColumn(int column, BOOL ascending);
    int GetSortColumn() const { return m_sortColumn; }
    BOOL IsSortAscending() const { return m_ascending; }

    // Calls the function with every row's item data in row order, rereading the row count after each call, so
    // the function may delete rows. Answers the number of calls.
    int ForEachItemData(const std::function<void(wxUIntPtr)>& function);

    // The background of a row: the window colour for odd rows, kEvenRowColor for even rows.
    virtual COLORREF GetRowColor(int row, wxUIntPtr itemData);
    // Gives every row its background from GetRowColor; runs by itself after rows came or went and after sorts.
    void UpdateRowColors();

    // Moves column source to drop position, which counts the column positions before the move. The column's sort
    // type goes with it.
    void MoveColumn(int source, int dropPosition);

    // The check-box image of a row: 0 without check boxes, 1 an empty box, 2 a ticked box. A click on the box
    // toggles between 1 and 2 (the list does that itself once EnableCheckBoxes is on).
    int GetStateImage(long row) const;
    void SetStateImage(long row, int image);

    CHeaderCtrlEx& GetHeaderCtrl() { return m_header; }
    // Handles a left click on a column heading: sorts when heading sorting is on.
    void OnHeaderItemClick(int column);

private:
    struct SortRecord
    {
        wxUIntPtr itemData = 0;
        CString text;
        COleDateTime reference;
        int rank = 0;
        long state = 0;  // selected and focused flags before the sort
    };

    void Init();
    void AttachHeader();
    BOOL HasSortType(int column) const;
    void SortRows(bool deselect);
    static int CompareItems(const SortRecord& a, const SortRecord& b, int sortParameter);
    static int wxCALLBACK CompareRanks(wxIntPtr item1, wxIntPtr item2, wxIntPtr sortData);

    void OnColumnClick(wxListEvent& event);
    void OnRowsChanged(wxListEvent& event);
    void OnMainPaint(wxPaintEvent& event);
    void OnMainFocus(wxFocusEvent& event);
    void OnSelectionChanged(wxListEvent& event);
    wxWindow* MainWindow() const;
    wxPoint RowOrigin(const wxWindow* main) const;
    // The part of a row that its highlight covers, in the coordinates of the window with the rows.
    wxRect HighlightRect(long row) const;
    void RefreshRightStrip();
    void DrawHighlight(wxDC& dc, wxWindow* main);

    int m_sortColumn = -1;
    BOOL m_ascending = TRUE;
    int m_highlightType = 1;
    BOOL m_headerSort = FALSE;
    std::vector<BYTE> m_sortTypes;
    COleDateTime m_referenceTime;
    CHeaderCtrlEx m_header;
    bool m_rowColorsDirty = false;
    bool m_painting = false;
};
