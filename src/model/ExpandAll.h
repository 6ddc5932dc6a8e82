/*
 * A spider that has each entry it visits first refill its tree children through the tree control
 * it holds. The control can be given at construction or set later.
 */
#pragma once
// Refills every entry's item in the tree control with its children.

#include "model/Spider.h"
#include "model/TreeEntry.h"

class ITreeControl;

class CExpandAll : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    // A null control is stored as it is and passed on to RefillTreeChildren unchanged.
    explicit CExpandAll(ITreeControl* treeControl = nullptr) : m_pTreeControl(treeControl) {}

    virtual ITreeControl* GetTreeControl() const { return m_pTreeControl; }
    virtual void SetTreeControl(ITreeControl* value) { m_pTreeControl = value; }
    BOOL VisitEntryFirst(CTreeEntry* entry) override
    {
        entry->RefillTreeChildren(GetTreeControl());
        return TRUE;
    }

private:
    ITreeControl* m_pTreeControl;
};
