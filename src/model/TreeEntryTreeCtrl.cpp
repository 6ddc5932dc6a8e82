// How a tree entry shows itself in the project tree's control.
#include "model/TreeEntry.h"

#include "model/EntryFields.h"

// Each child list, in the order GetChildLists returns them, goes through InsertListIntoTree with
// the same parent item and the same withChildren flag.
void CTreeEntry::InsertChildrenIntoTree(ITreeControl* control, HTREEITEM item, int withChildren)
{
    for (const EntryChildList& list : GetChildLists())
        InsertListIntoTree(list.Get(*this), control, item, withChildren);
}

// A null list adds nothing. Each element that is a CTreeEntry and reports IsShownInTree is passed
// to InsertIntoTree, in list order; other elements are skipped.
void CTreeEntry::InsertListIntoTree(CObArray* list, ITreeControl* control, HTREEITEM item, int withChildren)
{
    if (!list)
        return;
    for (int i = 0; i < list->GetSize(); ++i)
    {
        CTreeEntry* child = DynamicDownCast<CTreeEntry>(list->GetAt(i));
        if (child && child->IsShownInTree())
            child->InsertIntoTree(control, item, withChildren);
    }
}

// The base inserts nothing, so a child appears in the tree only through an override of this.
void CTreeEntry::InsertIntoTree(ITreeControl*, HTREEITEM, int) {}

void CTreeEntry::InsertItemIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren)
{
    // Recalculate runs first, so GetImageIndex and GetTreeLabel read the recalculated state. The
    // item's data is this, which FindTreeItem matches by pointer.
    Recalculate();
    const int image = GetImageIndex();
    HTREEITEM item = control->InsertItem(GetTreeLabel(), image, image, parent, TVI_LAST, this);
    // With withChildren set, the whole subtree is built now. Otherwise an entry with children gets
    // a blank placeholder, and RefillTreeChildren fills the real children in later.
    if (withChildren)
        InsertChildrenIntoTree(control, item, withChildren);
    else if (HasChildren(TRUE))
        AddExpandPlaceholder(control, item);
}

// Walks a single sibling level from start, or from the root item when start is null, and never
// descends into children.
HTREEITEM CTreeEntry::FindTreeItem(ITreeControl* control, CTreeEntry* entry, BOOL forward, HTREEITEM start)
{
    HTREEITEM item = start ? start : control->GetRootItem();
    while (item)
    {
        if (control->GetItemData(item) == entry)
            return item;
        item = forward ? control->GetNextSiblingItem(item) : control->GetPrevSiblingItem(item);
    }
    return nullptr;
}

void CTreeEntry::RefillTreeChildren(ITreeControl* control)
{
    if (!control)
        return;
    HTREEITEM item = FindTreeItem(control, this, TRUE, nullptr);
    if (!item)
        return;
    // Deleting the first child until none is left also removes the placeholder. Only then are the
    // children inserted, one level deep.
    while (HTREEITEM child = control->GetChildItem(item))
        control->DeleteItem(child);
    InsertChildrenIntoTree(control, item, 0);
    control->Expand(item, TVE_EXPAND);
}

void CTreeEntry::CollapseTreeItem(ITreeControl* control)
{
    if (!control)
        return;
    if (HTREEITEM item = control->FindItemRecursive(this))
        control->Expand(item, TVE_COLLAPSE);
}

void CTreeEntry::AddExpandPlaceholder(ITreeControl* control, HTREEITEM item)
{
    // Only a childless item gets a placeholder, so repeated calls add at most one. It has null
    // data and image 0.
    if (control->GetChildItem(item))
        return;
    control->InsertItem(CString(), 0, 0, item, TVI_FIRST, nullptr);
    control->Expand(item, TVE_COLLAPSE);
}
