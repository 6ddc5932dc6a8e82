#include "controls/ListCtrlEx.h"

#include <memory>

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
    if (wxWindow* main = FindPart(this, m_mainWin))
    {
        main->Bind(wxEVT_PAINT, &CListCtrlEx::OnMainPaint, this);
    }
    AttachHeader();
    return true;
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
    if (wxWindow* main = FindPart(this, m_mainWin))
        main->Refresh();
    event.Skip();
}

void CListCtrlEx::OnMainPaint(wxPaintEvent& event)
{
    if (m_rowColorsDirty)
        UpdateRowColors();
    event.Skip();
}
