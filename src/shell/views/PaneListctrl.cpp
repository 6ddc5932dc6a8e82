/*
 * Extends the tree-entry list in three ways. Each row can keep an object pointer in its item data.
 * A double-click sends the selected row's entry to the views of its document. Return and selection
 * changes go to hooks that subclasses override. CreateList must run before the list is used, since
 * it also binds the mouse and key handlers to the list's main child window.
 */
#include "shell/views/PaneListctrl.h"

#include "controls/ControlIds.h"
#include "controls/WxConvert.h"
#include "model/CurrentEntry.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/TreeMark.h"

bool CPaneListctrl::CreateList(wxWindow* parent, int controlId)
{
    if (!Create(parent, WxIdFromControlId(controlId), wxDefaultPosition, wxDefaultSize, wxLC_REPORT | wxLC_SINGLE_SEL))
        return false;
    SetHighlightType(2);
    // The rows live in the list's main child window, which receives the mouse and the keys.
    for (wxWindow* child : GetChildren())
    {
        // Only the child that is the list's m_mainWin gets the handlers; the two are compared as
        // plain addresses.
        if (static_cast<const void*>(child) != static_cast<const void*>(m_mainWin))
            continue;
        wxWindow* main = child;
        main->Bind(wxEVT_LEFT_DCLICK, &CPaneListctrl::OnMainDoubleClick, this);
        main->Bind(wxEVT_KEY_DOWN, &CPaneListctrl::OnMainKeyDown, this);
    }
    Bind(wxEVT_LIST_ITEM_SELECTED, &CPaneListctrl::OnItemSelected, this);
    return true;
}

void CPaneListctrl::SetRowObject(long row, CObject* object)
{
    // The list does not own the object. The pointer is stored as it is and must stay valid for as
    // long as the row holds it.
    SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(object));
}

CObject* CPaneListctrl::GetRowObject(long row) const
{
    // GetNextItem returns -1 when no row is selected, so that case gives null.
    if (row < 0 || row >= GetItemCount())
        return nullptr;
    return reinterpret_cast<CObject*>(GetItemData(row));
}

CObject* CPaneListctrl::GetSelectedObject() const
{
    return GetRowObject(GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

CTreeEntry* CPaneListctrl::GetSelectedLiveEntry() const
{
    CObject* object = GetSelectedObject();
    return IsLiveTreeEntry(object) ? static_cast<CTreeEntry*>(object) : nullptr;
}

void CPaneListctrl::OnDblClk()
{
    CTreeEntry* entry = GetSelectedLiveEntry();
    // Nothing happens without a live selected entry and a live current entry.
    if (!entry || !IsLiveTreeEntry(theCurrentEntry))
        return;
    CTreeDocument* document = theCurrentEntry->GetMainDocument();
    if (!IsOpenTreeDocument(document) || document != entry->GetMainDocument())
        return;
    CTreeMark mark(entry, 0);
    // The mark goes to the document's first view when there is one; then the update with hint 5
    // and the mark goes to the document's views.
    if (!document->GetViews().empty())
        mark.SetTargetView(document->GetViews().front());
    document->UpdateAllViews(nullptr, 5, &mark);
}

void CPaneListctrl::SetupColumns(const CString* captions, const int* widths, const BYTE* sortTypes, int count)
{
    DeleteAllItems();
    DeleteAllColumns();
    // captions and widths must each hold count items, and sortTypes must too.
    for (int column = 0; column < count; ++column)
        InsertColumn(column, WxFromCString(captions[column]), wxLIST_FORMAT_LEFT, widths[column]);
    SetColumnSortTypes(sortTypes, static_cast<UINT>(count));
    EnableHeaderSort(TRUE);
}

void CPaneListctrl::OnMainDoubleClick(wxMouseEvent& event)
{
    // Skip comes first, so the list still handles the click itself.
    event.Skip();
    OnDblClk();
}

void CPaneListctrl::OnMainKeyDown(wxKeyEvent& event)
{
    // Return and keypad Enter are consumed without Skip, so the list's own key handling never sees
    // them.
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
    {
        OnReturn();
        return;
    }
    event.Skip();
}

void CPaneListctrl::OnItemSelected(wxListEvent& event)
{
    event.Skip();
    OnSelectionChanged();
}
