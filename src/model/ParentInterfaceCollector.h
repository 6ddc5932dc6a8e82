#pragma once
// Collects, from an entry and its ancestors, the attached interface of one id; an ancestor that offers the
// stop interface ends the climb.

#include "model/ToTop.h"
#include "model/TreeEntry.h"

class CObject;

class CParentInterfaceCollector : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    virtual int GetStopInterfaceId() const { return m_nStopInterfaceId; }
    virtual void SetStopInterfaceId(int id) { m_nStopInterfaceId = id; }
    virtual void AddInterface(CObject* found) = 0;
    virtual int GetInterfaceId() const = 0;
    std::optional<BOOL> VisitEntry(CTreeEntry* entry) override
    {
        if (CObject* found = entry->QueryInterface(GetInterfaceId()))
            AddInterface(found);
        if (GetStopInterfaceId() != 0 && entry->QueryInterface(GetStopInterfaceId()))
            return FALSE;
        return std::nullopt;
    }

private:
    int m_nStopInterfaceId = 0;
};
