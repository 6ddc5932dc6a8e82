#pragma once
// CWxTreeControl: the entries' tree-control port over a wxTreeCtrl. The control has a hidden root, so the
// entries' top-level items are its children and a project may show more than one of them. Each item carries
// its entry in a CEntryItemData; the expand placeholder carries none.

#include <wx/treebase.h>

#include "model/TreeControl.h"

class wxTreeCtrl;

class CEntryItemData : public wxTreeItemData
{
public:
    explicit CEntryItemData(CTreeEntry* entry) : m_pEntry(entry) {}
    CTreeEntry* GetEntry() const { return m_pEntry; }

private:
    CTreeEntry* m_pEntry;
};

inline HTREEITEM ToHandle(const wxTreeItemId& id)
{
    return static_cast<HTREEITEM>(id.GetID());
}

inline wxTreeItemId ToItemId(HTREEITEM item)
{
    return wxTreeItemId(static_cast<void*>(item));
}

class CWxTreeControl : public ITreeControl
{
public:
    // The control needs the style wxTR_HIDE_ROOT.
    explicit CWxTreeControl(wxTreeCtrl* tree) : m_tree(tree) {}

    HTREEITEM GetRootItem() const override;
    HTREEITEM GetChildItem(HTREEITEM item) const override;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const override;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const override;
    CTreeEntry* GetItemData(HTREEITEM item) const override;
    HTREEITEM InsertItem(const CString& text, int image, int selectedImage, HTREEITEM parent, HTREEITEM insertAfter,
                         CTreeEntry* data) override;
    BOOL DeleteItem(HTREEITEM item) override;
    BOOL Expand(HTREEITEM item, UINT code) override;

    // The hidden root, created on first use.
    wxTreeItemId GetHiddenRoot() const;
    // Set while the entries open or close an item: like the native control, such a change fills nothing.
    bool IsExpanding() const { return m_nExpanding > 0; }

private:
    wxTreeCtrl* m_tree;
    int m_nExpanding = 0;
};
