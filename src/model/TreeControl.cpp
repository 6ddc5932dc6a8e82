/*
 * Searches depth first: each item is checked, then its children, then its next sibling. A null
 * start begins at the control's first top-level item.
 */
#include "model/TreeControl.h"

HTREEITEM ITreeControl::FindItemRecursive(CTreeEntry* entry, HTREEITEM start) const
{
    for (HTREEITEM item = start ? start : GetRootItem(); item; item = GetNextSiblingItem(item))
    {
        if (GetItemData(item) == entry)
            return item;
        if (HTREEITEM child = GetChildItem(item))
        {
            if (HTREEITEM found = FindItemRecursive(entry, child))
                return found;
        }
    }
    return nullptr;
}
