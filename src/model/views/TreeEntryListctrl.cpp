/*
 * Implements the entry list: both constructors register for document-closed and entry-removed
 * notices, and the destructor unregisters them, keyed by this list. Create binds mouse events on
 * the inner row window and key and selection events on the list itself, and each handler raises
 * one of the public signals. Rows hold CTreeEntry pointers as item data.
 */
#include "model/views/TreeEntryListctrl.h"

#include "controls/WxPch.h"
#include "model/Notifications.h"
#include "model/TreeEntry.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTreeEntryListctrl, CListCtrlEx);

CTreeEntryListctrl::CTreeEntryListctrl()
{
    // Registering here means the two-step construction, default constructor then Create, also
    // follows the project.
    RegisterListeners();
}

CTreeEntryListctrl::CTreeEntryListctrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style)
{
    RegisterListeners();
    Create(parent, id, pos, size, style);
}

CTreeEntryListctrl::~CTreeEntryListctrl()
{
    // Without unregistering, a later close or removal would call into a destroyed list.
    DocumentClosedRegistry().Unregister(this);
    EntryRemovedRegistry().Unregister(this);
}

bool CTreeEntryListctrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!CListCtrlEx::Create(parent, id, pos, size, style))
        return false;
    // The rows live in the list's inner window; its mouse events are seen there.
    wxWindow* rows = this;
    for (wxWindow* child : GetChildren())
    {
        // The pointers are compared as plain addresses; with no match the list itself takes the
        // mouse events.
        if (static_cast<const void*>(child) == static_cast<const void*>(m_mainWin))
            rows = child;
    }
    rows->Bind(wxEVT_LEFT_DOWN, &CTreeEntryListctrl::OnLeftDown, this);
    rows->Bind(wxEVT_LEFT_DCLICK, &CTreeEntryListctrl::OnLeftDClick, this);
    rows->Bind(wxEVT_RIGHT_DOWN, &CTreeEntryListctrl::OnRightDown, this);
    Bind(wxEVT_KEY_DOWN, &CTreeEntryListctrl::OnKeyDown, this);
    Bind(wxEVT_LIST_ITEM_SELECTED, &CTreeEntryListctrl::OnItemChanged, this);
    Bind(wxEVT_LIST_ITEM_DESELECTED, &CTreeEntryListctrl::OnItemChanged, this);
    return true;
}

void CTreeEntryListctrl::RegisterListeners()
{
    DocumentClosedRegistry().Register([this](CTreeDocument*) { DeleteAllItems(); }, this);
    EntryRemovedRegistry().Register([this](CTreeEntry* entry, int) { DeleteRowsOf(entry); }, this);
}

void CTreeEntryListctrl::DeleteRowsOf(CTreeEntry* entry)
{
    // Walking from the last row down keeps the indexes still to visit valid: deleting row 4 shifts
    // only the rows after it.
    for (long row = GetItemCount() - 1; row >= 0; --row)
    {
        if (reinterpret_cast<CTreeEntry*>(GetItemData(row)) == entry)
            DeleteItem(row);
    }
}

COLORREF CTreeEntryListctrl::GetRowColor(int row, wxUIntPtr itemData)
{
    // The separator check goes first, so a separator row stays green whatever entry it carries.
    if (row >= 0 && row < GetItemCount() && GetItemText(row) == "-")
        return kSeparatorRowColor;
    auto* object = reinterpret_cast<CObject*>(itemData);
    if (auto* entry = dynamic_cast<CTreeEntry*>(object))
    {
        // A colour of zero counts as none and falls through to the alternating colours.
        if (COLORREF colour = entry->GetTextColor())
            return colour;
    }
    // Example: row 3 gets kOddRowColor, rows 0 and 2 get kEvenRowColor.
    return row % 2 == 1 ? kOddRowColor : kEvenRowColor;
}

void CTreeEntryListctrl::SetRowEntry(long row, CTreeEntry* entry)
{
    SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(entry));
}

CTreeEntry* CTreeEntryListctrl::GetSelectedEntry() const
{
    const long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (row < 0)
        return nullptr;
    // Item data that is not a CTreeEntry gives null.
    return dynamic_cast<CTreeEntry*>(reinterpret_cast<CObject*>(GetItemData(row)));
}

void CTreeEntryListctrl::SelectFirstRow()
{
    if (GetItemCount() > 0)
        SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

void CTreeEntryListctrl::OnLeftDown(wxMouseEvent& event)
{
    m_clickSignal.Emit(0);
    // Skip lets the list's own click handling, such as selecting the row, run after the signal.
    event.Skip();
}

void CTreeEntryListctrl::OnLeftDClick(wxMouseEvent& event)
{
    m_doubleClickSignal.Emit(0);
    event.Skip();
}

void CTreeEntryListctrl::OnRightDown(wxMouseEvent& event)
{
    m_rightClickSignal.Emit(0);
    event.Skip();
}

// Return stays in the list: a dialog around it must not take it for its default button.
void CTreeEntryListctrl::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_RETURN && event.GetKeyCode() != WXK_NUMPAD_ENTER)
    {
        event.Skip();
        return;
    }
    // Return is not skipped, so it goes no further than these signals.
    if (event.ControlDown())
        m_ctrlReturnSignal.Emit(0);
    else
        m_returnSignal.Emit(0);
}

void CTreeEntryListctrl::OnItemChanged(wxListEvent& event)
{
    // With a slot connected the list answers the change itself and the parent does not hear of it.
    if (m_itemChangedSignal.Emit(0) == 0)
        event.Skip();
}
