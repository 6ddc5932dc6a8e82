#pragma once
// Gives every entry of a pasted subtree a fresh data note and id in the target document and records
// (new id, old id) for each entry whose id changed. The sender owns the pair array and its records.

#include "model/Spider.h"

class CObArray;
class CTreeDocument;

class CspCollectReference : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    CspCollectReference(CTreeDocument* document = nullptr, CObArray* pairs = nullptr)
        : m_pDocument(document), m_pPairs(pairs)
    {
    }

    virtual CTreeDocument* GetDocument() const { return m_pDocument; }
    virtual void SetDocument(CTreeDocument* value) { m_pDocument = value; }
    virtual CObArray* GetPairs() const { return m_pPairs; }
    virtual void SetPairs(CObArray* value) { m_pPairs = value; }
    // The entry gets a fresh data note in the document; a changed id goes into the pairs.
    void VisitEntry(CTreeEntry* entry) override;

private:
    CTreeDocument* m_pDocument;
    CObArray* m_pPairs;
};
