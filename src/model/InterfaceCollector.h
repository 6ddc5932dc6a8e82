#pragma once
// Collects, from every entry of a subtree, the attached interface of one id. A subclass says which id and
// keeps what is found; with a stop interface id set, an entry that offers that interface ends the descent
// into its subtree. Subclasses keep this class's id, so entries recognise them all alike.

#include "model/Spider.h"
#include "model/TreeEntry.h"

class CObject;

class CInterfaceCollector : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    virtual int GetStopInterfaceId() const { return m_nStopInterfaceId; }
    virtual void SetStopInterfaceId(int id) { m_nStopInterfaceId = id; }
    virtual void AddInterface(CObject* found) = 0;
    virtual int GetInterfaceId() const = 0;
    BOOL VisitEntryFirst(CTreeEntry* entry) override
    {
        if (CObject* found = entry->QueryInterface(GetInterfaceId()))
            AddInterface(found);
        if (GetStopInterfaceId() != 0)
            return entry->QueryInterface(GetStopInterfaceId()) ? FALSE : TRUE;
        return TRUE;
    }

private:
    int m_nStopInterfaceId = 0;
};
