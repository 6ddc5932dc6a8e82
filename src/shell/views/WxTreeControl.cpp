/*
 * Offers a handle-based tree interface over a wxTreeCtrl, converting between HTREEITEM and
 * wxTreeItemId with ToHandle and ToItemId. Top-level items hang under a hidden root, created on
 * the first insert without a parent. A null parent handle stands for that root in GetChildItem and
 * InsertItem. An item can carry a CEntryItemData that wraps a CTreeEntry pointer for GetItemData,
 * and Expand keeps m_nExpanding raised while it runs.
 */
#include "shell/views/WxTreeControl.h"

#include "controls/WxConvert.h"
#include "controls/WxPch.h"

wxTreeItemId CWxTreeControl::GetHiddenRoot() const
{
    // The hidden root is created lazily; this works in a const method because the tree is reached
    // through a pointer.
    wxTreeItemId root = m_tree->GetRootItem();
    if (!root.IsOk())
        root = m_tree->AddRoot(wxString());
    return root;
}

HTREEITEM CWxTreeControl::GetRootItem() const
{
    wxTreeItemId root = m_tree->GetRootItem();
    // Without the hidden root there are no items; otherwise its first child is the first top-level
    // item, or null when it has none.
    if (!root.IsOk())
        return nullptr;
    wxTreeItemIdValue cookie;
    return ToHandle(m_tree->GetFirstChild(root, cookie));
}

HTREEITEM CWxTreeControl::GetChildItem(HTREEITEM item) const
{
    if (!item)
        return GetRootItem();
    wxTreeItemIdValue cookie;
    return ToHandle(m_tree->GetFirstChild(ToItemId(item), cookie));
}

HTREEITEM CWxTreeControl::GetNextSiblingItem(HTREEITEM item) const
{
    return item ? ToHandle(m_tree->GetNextSibling(ToItemId(item))) : nullptr;
}

HTREEITEM CWxTreeControl::GetPrevSiblingItem(HTREEITEM item) const
{
    return item ? ToHandle(m_tree->GetPrevSibling(ToItemId(item))) : nullptr;
}

CTreeEntry* CWxTreeControl::GetItemData(HTREEITEM item) const
{
    if (!item)
        return nullptr;
    // Items inserted without an entry carry no data, so this returns null for them.
    auto* data = static_cast<CEntryItemData*>(m_tree->GetItemData(ToItemId(item)));
    return data ? data->GetEntry() : nullptr;
}

HTREEITEM CWxTreeControl::InsertItem(const CString& text, int image, int selectedImage, HTREEITEM parent,
                                     HTREEITEM insertAfter, CTreeEntry* data)
{
    const wxTreeItemId parentId = parent ? ToItemId(parent) : GetHiddenRoot();
    const wxString label = WxFromCString(text);
    // The item takes the new data object only when an entry is given.
    wxTreeItemData* itemData = data ? new CEntryItemData(data) : nullptr;
    wxTreeItemId id;
    // TVI_FIRST prepends, TVI_LAST or a null handle appends, and any other handle inserts after
    // that sibling.
    if (insertAfter == TVI_FIRST)
        id = m_tree->PrependItem(parentId, label, image, selectedImage, itemData);
    else if (insertAfter == TVI_LAST || !insertAfter)
        id = m_tree->AppendItem(parentId, label, image, selectedImage, itemData);
    else
        id = m_tree->InsertItem(parentId, ToItemId(insertAfter), label, image, selectedImage, itemData);
    return ToHandle(id);
}

BOOL CWxTreeControl::DeleteItem(HTREEITEM item)
{
    if (!item)
        return FALSE;
    m_tree->Delete(ToItemId(item));
    return TRUE;
}

BOOL CWxTreeControl::Expand(HTREEITEM item, UINT code)
{
    // Only the expand and collapse codes are handled; any other code returns FALSE and changes
    // nothing.
    if (!item || (code != TVE_EXPAND && code != TVE_COLLAPSE))
        return FALSE;
    // m_nExpanding is above zero while the wx call runs, including during any expand or collapse
    // events that the call sends.
    ++m_nExpanding;
    if (code == TVE_EXPAND)
        m_tree->Expand(ToItemId(item));
    else
        m_tree->Collapse(ToItemId(item));
    --m_nExpanding;
    return TRUE;
}
