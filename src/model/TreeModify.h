#pragma once
// View hint 1: an entry changed; the view whose change caused it (if any) ignores it.

#include "platform/Object.h"

class CTreeEntry;
class IDocumentView;

class CTreeModify : public CObject
{
public:
    explicit CTreeModify(CTreeEntry* entry = nullptr, IDocumentView* sourceView = nullptr)
        : m_pEntry(entry), m_pSourceView(sourceView)
    {
    }

    CTreeEntry* GetEntry() const { return m_pEntry; }
    void SetEntry(CTreeEntry* entry) { m_pEntry = entry; }
    IDocumentView* GetSourceView() const { return m_pSourceView; }
    void SetSourceView(IDocumentView* view) { m_pSourceView = view; }

private:
    CTreeEntry* m_pEntry;
    IDocumentView* m_pSourceView;
};
