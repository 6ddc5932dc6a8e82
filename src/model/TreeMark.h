/*
 * Holds the entry to mark together with a mode, an expand value and a target view. Each is set
 * through the constructor or a setter and read back unchanged. Expand starts at 0 and the target
 * view at null.
 */
#pragma once
// View hint 5: the project tree should select (mark) an entry.

#include "platform/Object.h"

class CTreeEntry;
class IDocumentView;

class CTreeMark : public CObject
{
public:
    explicit CTreeMark(CTreeEntry* entry = nullptr, int mode = 0) : m_nMode(mode), m_pEntry(entry) {}

    int GetMode() const { return m_nMode; }
    void SetMode(int mode) { m_nMode = mode; }
    int GetExpand() const { return m_nExpand; }
    void SetExpand(int expand) { m_nExpand = expand; }
    CTreeEntry* GetEntry() const { return m_pEntry; }
    void SetEntry(CTreeEntry* entry) { m_pEntry = entry; }
    IDocumentView* GetTargetView() const { return m_pTargetView; }
    void SetTargetView(IDocumentView* view) { m_pTargetView = view; }

private:
    int m_nMode;
    int m_nExpand = 0;
    CTreeEntry* m_pEntry;
    IDocumentView* m_pTargetView = nullptr;
};
