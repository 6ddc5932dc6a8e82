#pragma once
// ITreeControl: the project tree's control as the entries see it. Each item carries a text, an image and the
// entry it shows as its data (null for the empty placeholder under a collapsed entry). The GUI implements it
// over its tree control; tests use an in-memory one.

#include "platform/String.h"
#include "platform/Types.h"

class CTreeEntry;

// An item of the control; null is no item.
using HTREEITEM = struct TreeItemHandle*;

// Where InsertItem puts the new item among its siblings.
inline HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(static_cast<INT_PTR>(-0x0FFFF));
inline HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(static_cast<INT_PTR>(-0x0FFFE));

// Expand codes.
constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;

class ITreeControl
{
public:
    virtual ~ITreeControl() = default;

    // The first top-level item.
    virtual HTREEITEM GetRootItem() const = 0;
    virtual HTREEITEM GetChildItem(HTREEITEM item) const = 0;
    virtual HTREEITEM GetNextSiblingItem(HTREEITEM item) const = 0;
    virtual HTREEITEM GetPrevSiblingItem(HTREEITEM item) const = 0;
    virtual CTreeEntry* GetItemData(HTREEITEM item) const = 0;
    // Inserts below the parent (null: at the top level), after the given sibling or TVI_FIRST / TVI_LAST.
    virtual HTREEITEM InsertItem(const CString& text, int image, int selectedImage, HTREEITEM parent,
                                 HTREEITEM insertAfter, CTreeEntry* data) = 0;
    // Deletes the item with everything below it.
    virtual BOOL DeleteItem(HTREEITEM item) = 0;
    virtual BOOL Expand(HTREEITEM item, UINT code) = 0;

    // The item that shows the entry, searched depth first through the whole control; null when none does.
    virtual HTREEITEM FindItemRecursive(CTreeEntry* entry, HTREEITEM start = nullptr) const;
};
