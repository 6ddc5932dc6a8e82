#pragma once
// Tells the entries that keep references to an entry that it is being deleted.

#include "model/Spider.h"

class CTreeEntry;

class CTreeEntryDeleted : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    explicit CTreeEntryDeleted(CTreeEntry* deletedEntry = nullptr) : m_pDeletedEntry(deletedEntry) {}

    virtual CTreeEntry* GetDeletedEntry() const { return m_pDeletedEntry; }
    virtual void SetDeletedEntry(CTreeEntry* value) { m_pDeletedEntry = value; }

private:
    CTreeEntry* m_pDeletedEntry;
};
