#include "controls/ListCtrlEx.h"

#include <algorithm>
#include <memory>

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "foundation/dates/DateLocale.h"

wxIMPLEMENT_DYNAMIC_CLASS(CListCtrlEx, wxListCtrl);

namespace
{
// The list is made of a heading window and a window with the rows. Their classes are the list's own, so they
// are found among the children by address.
wxWindow* FindPart(const wxWindow* list, const void* part)
{
    for (wxWindow* child : list->GetChildren())
    {
        if (static_cast<const void*>(child) == part)
            return child;
    }
    return nullptr;
}

// The blank the list leaves between a cell's edge and its text.
constexpr int kCellTextMargin = 4;

// Draws a cell's text as the list does: on one line, centred vertically, aligned as its column, shortened with an
// ellipsis when it does not fit.
void DrawCellText(wxDC& dc, const wxString& text, wxListColumnFormat format, const wxRect& cell)
{
    const wxRect area = cell.Deflate(kCellTextMargin, 0);
    if (area.GetWidth() <= 0)
        return;
    wxString line = text;
    line.Replace("\n", " ");
    line = wxControl::Ellipsize(line, dc, wxELLIPSIZE_END, area.GetWidth());
    int alignment = wxALIGN_LEFT;
    if (format == wxLIST_FORMAT_RIGHT)
        alignment = wxALIGN_RIGHT;
    else if (format == wxLIST_FORMAT_CENTRE)
        alignment = wxALIGN_CENTER_HORIZONTAL;
    wxDCClipper clip(dc, area);
    dc.DrawLabel(line, area, alignment | wxALIGN_CENTER_VERTICAL);
}
}  // namespace

CListCtrlEx::CListCtrlEx()
{
    Init();
}

CListCtrlEx::CListCtrlEx(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    Create(parent, id, pos, size, style);
}

CListCtrlEx::~CListCtrlEx() = default;

void CListCtrlEx::Init()
{
    m_referenceTime.SetStatus(COleDateTime::invalid);
    m_header.SetColumnMovedCallback(this, &CListCtrlEx::MoveColumn);
}

bool CListCtrlEx::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxListCtrl::Create(parent, id, pos, size, style))
        return false;
    Bind(wxEVT_LIST_COL_CLICK, &CListCtrlEx::OnColumnClick, this);
    Bind(wxEVT_LIST_INSERT_ITEM, &CListCtrlEx::OnRowsChanged, this);
    Bind(wxEVT_LIST_DELETE_ITEM, &CListCtrlEx::OnRowsChanged, this);
    Bind(wxEVT_LIST_ITEM_SELECTED, &CListCtrlEx::OnSelectionChanged, this);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &CListCtrlEx::OnSelectionChanged, this);
    if (wxWindow* main = MainWindow())
    {
        main->Bind(wxEVT_PAINT, &CListCtrlEx::OnMainPaint, this);
        main->Bind(wxEVT_SET_FOCUS, &CListCtrlEx::OnMainFocus, this);
        main->Bind(wxEVT_KILL_FOCUS, &CListCtrlEx::OnMainFocus, this);
    }
    AttachHeader();
    return true;
}

wxWindow* CListCtrlEx::MainWindow() const
{
    return FindPart(this, m_mainWin);
}

wxPoint CListCtrlEx::RowOrigin(const wxWindow* main) const
{
    // Row rectangles count from the top of the list with the heading one pixel taller than the window it sits in.
    wxPoint origin = main->GetPosition();
    if (!HasFlag(wxLC_NO_HEADER))
        origin.y += 1;
    return origin;
}

void CListCtrlEx::AttachHeader()
{
    // The list makes a new heading window when its view changes, so the heading is looked up again each time.
    m_header.Attach(this, FindPart(this, m_headerWin));
}

BOOL CListCtrlEx::SetColumnSortTypes(const BYTE* types, UINT count)
{
    m_sortTypes.clear();
    if (!types)
        return count == 0 ? TRUE : FALSE;
    for (UINT i = 0; i < count; ++i)
    {
        if (types[i] > kLastListSortType)
        {
            m_sortTypes.clear();
            return FALSE;
        }
    }
    m_sortTypes.assign(types, types + count);
    return TRUE;
}

BOOL CListCtrlEx::EnableHeaderSort(BOOL enable)
{
    const BOOL previous = m_headerSort;
    m_headerSort = enable ? TRUE : FALSE;
    return previous;
}

BOOL CListCtrlEx::EnableColumnDrag(BOOL enable)
{
    AttachHeader();
    return m_header.EnableColumnDrag(enable);
}

int CListCtrlEx::SetHighlightType(int type)
{
    const int previous = m_highlightType;
    if (type < 0 || type > 2)
        return previous;
    m_highlightType = type;
    Refresh();
    if (wxWindow* main = MainWindow())
        main->Refresh();
    return previous;
}

BOOL CListCtrlEx::SetReferenceTime(const CString& text)
{
    const COleDateTime time = ParseDateLocale(text, kDateAndTime, kLocaleUserDefault);
    if (time.GetStatus() != COleDateTime::valid)
        return FALSE;
    m_referenceTime = time;
    return TRUE;
}

BOOL CListCtrlEx::HasSortType(int column) const
{
    return column >= 0 && column < static_cast<int>(m_sortTypes.size()) ? TRUE : FALSE;
}

BOOL CListCtrlEx::SortByColumn(int column, BOOL ascending)
{
    m_sortColumn = column;
    m_ascending = ascending ? TRUE : FALSE;
    if (!HasSortType(column))
        return FALSE;
    SortRows(false);
    return TRUE;
}

void CListCtrlEx::OnHeaderItemClick(int column)
{
    // A column without a sort type (no table at all, or one too short) is not sorted, and the current sort
    // column and direction stay as they are.
    if (!m_headerSort || !HasSortType(column))
        return;
    m_ascending = (column != m_sortColumn || !m_ascending) ? TRUE : FALSE;
    m_sortColumn = column;
    SortRows(true);
}

void CListCtrlEx::SortRows(bool deselect)
{
    const int count = GetItemCount();
    const int sortParameter = m_sortTypes[m_sortColumn] * 256 + (m_ascending ? 1 : 0);
    std::vector<std::unique_ptr<SortRecord>> records;
    records.reserve(count);
    for (int row = 0; row < count; ++row)
    {
        if (deselect)
            SetItemState(row, 0, wxLIST_STATE_SELECTED);
        auto record = std::make_unique<SortRecord>();
        record->state = GetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        record->itemData = GetItemData(row);
        record->text = CString(GetItemText(row, m_sortColumn).utf8_string());
        record->reference = m_referenceTime;
        SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(record.get()));
        records.push_back(std::move(record));
    }
    // The order is found first with a sort that tolerates the comparisons of cells that are no dates; the list
    // then sorts by the resulting ranks, which are a strict order.
    const std::vector<int> order =
        ShellSortOrder(count, [&](int a, int b) { return CompareItems(*records[a], *records[b], sortParameter); });
    for (int rank = 0; rank < count; ++rank)
        records[order[rank]]->rank = rank;
    SortItems(&CListCtrlEx::CompareRanks, 0);
    // The list forgets the selection when it sorts; each row gets its own back.
    for (int row = 0; row < count; ++row)
    {
        const auto* record = reinterpret_cast<const SortRecord*>(GetItemData(row));
        SetItemPtrData(row, record->itemData);
        if (record->state != GetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED))
            SetItemState(row, record->state, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    UpdateRowColors();
}

int CListCtrlEx::CompareItems(const SortRecord& a, const SortRecord& b, int sortParameter)
{
    return CompareListCells(sortParameter / 256, a.text, b.text, sortParameter % 256 ? TRUE : FALSE, a.reference);
}

int wxCALLBACK CListCtrlEx::CompareRanks(wxIntPtr item1, wxIntPtr item2, wxIntPtr /*sortData*/)
{
    const int a = reinterpret_cast<const SortRecord*>(item1)->rank;
    const int b = reinterpret_cast<const SortRecord*>(item2)->rank;
    return a < b ? -1 : (a > b ? 1 : 0);
}

int CListCtrlEx::ForEachItemData(const std::function<void(wxUIntPtr)>& function)
{
    int calls = 0;
    for (int row = 0; row < GetItemCount(); ++row)
    {
        function(GetItemData(row));
        ++calls;
    }
    return calls;
}

COLORREF CListCtrlEx::GetRowColor(int row, wxUIntPtr /*itemData*/)
{
    if (row % 2 == 1)
        return static_cast<COLORREF>(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW).GetRGB());
    return kEvenRowColor;
}

void CListCtrlEx::UpdateRowColors()
{
    m_rowColorsDirty = false;
    for (int row = 0; row < GetItemCount(); ++row)
    {
        const wxColour colour(static_cast<unsigned long>(GetRowColor(row, GetItemData(row))));
        if (GetItemBackgroundColour(row) != colour)
            SetItemBackgroundColour(row, colour);
    }
}

void CListCtrlEx::MoveColumn(int source, int dropPosition)
{
    const int columns = GetColumnCount();
    if (source < 0 || source >= columns || dropPosition < 0 || dropPosition > columns)
        return;
    wxListItem column;
    column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT | wxLIST_MASK_WIDTH);
    GetColumn(source, column);
    InsertColumn(dropPosition, column);
    const int from = source > dropPosition ? source + 1 : source;
    for (int row = GetItemCount() - 1; row >= 0; --row)
        SetItem(row, dropPosition, GetItemText(row, from));
    DeleteColumn(from);

    // The sort type and the sort column belong to the column's contents, so they move with it.
    const int to = dropPosition > source ? dropPosition - 1 : dropPosition;
    if (static_cast<int>(m_sortTypes.size()) >= columns)
    {
        const BYTE type = m_sortTypes[source];
        m_sortTypes.erase(m_sortTypes.begin() + source);
        m_sortTypes.insert(m_sortTypes.begin() + to, type);
    }
    if (m_sortColumn == source)
        m_sortColumn = to;
    else if (m_sortColumn > source && m_sortColumn <= to)
        --m_sortColumn;
    else if (m_sortColumn < source && m_sortColumn >= to)
        ++m_sortColumn;
    Refresh();
}

int CListCtrlEx::GetStateImage(long row) const
{
    if (!HasCheckBoxes() || row < 0 || row >= GetItemCount())
        return 0;
    return IsItemChecked(row) ? 2 : 1;
}

void CListCtrlEx::SetStateImage(long row, int image)
{
    if (HasCheckBoxes() && row >= 0 && row < GetItemCount())
        CheckItem(row, image == 2);
}

void CListCtrlEx::OnColumnClick(wxListEvent& event)
{
    OnHeaderItemClick(event.GetColumn());
}

void CListCtrlEx::OnRowsChanged(wxListEvent& event)
{
    m_rowColorsDirty = true;
    if (wxWindow* main = MainWindow())
        main->Refresh();
    event.Skip();
}

void CListCtrlEx::OnMainPaint(wxPaintEvent& event)
{
    if (m_rowColorsDirty)
        UpdateRowColors();
    auto* main = static_cast<wxWindow*>(event.GetEventObject());
    if (m_painting || !main || !InReportView() || m_highlightType == 1)
    {
        event.Skip();
        return;
    }
    // The list paints its rows first, through its own handler, which this one would otherwise come before; the
    // highlight of this list's type then goes over them.
    m_painting = true;
    static_cast<wxEvtHandler*>(main)->ProcessEventLocally(event);
    m_painting = false;
    wxPaintDC dc(main);
    DrawHighlight(dc, main);
}

void CListCtrlEx::OnMainFocus(wxFocusEvent& event)
{
    event.Skip();
    // An editor inside the list that takes the focus leaves the highlight as it is.
    const wxWindow* next = event.GetWindow();
    if (event.GetEventType() == wxEVT_KILL_FOCUS && next && IsDescendant(const_cast<wxWindow*>(next)))
        return;
    if (InReportView())
        CallAfter(&CListCtrlEx::RepaintSelectedItems);
}

void CListCtrlEx::OnSelectionChanged(wxListEvent& event)
{
    event.Skip();
    // The list repaints a row as far as its columns reach; the highlight to the right of them is this list's own.
    if (m_highlightType == 2)
        RefreshRightStrip();
}

void CListCtrlEx::RefreshRightStrip()
{
    wxWindow* main = MainWindow();
    if (!main || GetItemCount() == 0)
        return;
    wxRect row;
    GetItemRect(0, row, wxLIST_RECT_BOUNDS);
    const wxSize client = main->GetClientSize();
    const int left = std::max(0, row.GetRight() - RowOrigin(main).x);
    if (left < client.GetWidth())
        main->RefreshRect(wxRect(left, 0, client.GetWidth() - left, client.GetHeight()), false);
}

wxRect CListCtrlEx::HighlightRect(long row) const
{
    wxWindow* main = MainWindow();
    wxRect bounds;
    wxRect label;
    if (!main || !GetItemRect(row, bounds, wxLIST_RECT_BOUNDS) || !GetItemRect(row, label, wxLIST_RECT_LABEL))
        return wxRect();
    wxRect rect(label.GetLeft(), bounds.GetTop(), bounds.GetRight() - label.GetLeft() + 1, bounds.GetHeight());
    rect.Offset(-RowOrigin(main));
    if (m_highlightType == 2)
        rect.SetRight(std::max(rect.GetRight(), main->GetClientSize().GetWidth() - 1));
    return rect;
}

void CListCtrlEx::RepaintSelectedItems()
{
    wxWindow* main = MainWindow();
    if (!main)
        return;
    const long focused = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
    if (focused != -1)
        main->RefreshRect(HighlightRect(focused), false);
    // The list always shows its selection, but in another colour while it lacks the focus: every selected row
    // changes its look.
    for (long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        main->RefreshRect(HighlightRect(row), false);
    main->Update();
}

void CListCtrlEx::DrawHighlight(wxDC& dc, wxWindow* main)
{
    const wxPoint origin = RowOrigin(main);
    const int clientWidth = main->GetClientSize().GetWidth();
    const int clientHeight = main->GetClientSize().GetHeight();
    const int flags = wxCONTROL_SELECTED | (main->HasFocus() ? static_cast<int>(wxCONTROL_FOCUSED) : 0);
    for (long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    {
        wxRect bounds;
        if (!GetItemRect(row, bounds, wxLIST_RECT_BOUNDS))
            continue;
        bounds.Offset(-origin);
        if (bounds.GetBottom() < 0 || bounds.GetTop() >= clientHeight)
            continue;
        if (m_highlightType == 2)
        {
            // The list's own highlight ends with the last column; the rest of the row up to the window's edge
            // gets the same.
            const wxRect strip(bounds.GetRight() + 1, bounds.GetTop(), clientWidth - bounds.GetRight() - 1,
                               bounds.GetHeight());
            if (strip.GetWidth() > 0)
                wxRendererNative::Get().DrawItemSelectionRect(main, dc, strip, flags);
            continue;
        }
        // Only the label of the first column stays highlighted: the other cells are drawn as in a row that is
        // not selected.
        const wxColour background =
            GetItemBackgroundColour(row).IsOk() ? GetItemBackgroundColour(row) : GetBackgroundColour();
        const wxColour text = GetItemTextColour(row).IsOk() ? GetItemTextColour(row) : GetForegroundColour();
        const wxFont font = GetItemFont(row).IsOk() ? GetItemFont(row) : GetFont();
        dc.SetFont(font);
        dc.SetTextForeground(text);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(background));
        for (int column = 1; column < GetColumnCount(); ++column)
        {
            wxRect cell;
            if (!GetSubItemRect(row, column, cell, wxLIST_RECT_BOUNDS))
                continue;
            // The whole height of the row, so that no trace of the list's highlight is left below the cell.
            cell.Offset(-origin);
            cell.SetTop(bounds.GetTop());
            cell.SetHeight(bounds.GetHeight());
            dc.DrawRectangle(cell);
            wxListItem heading;
            heading.SetMask(wxLIST_MASK_FORMAT);
            GetColumn(column, heading);
            DrawCellText(dc, GetItemText(row, column), heading.GetAlign(), cell);
        }
    }
}
