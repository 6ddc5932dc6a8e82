#pragma once
// Asks whether a subtree contains an entry: the sought entry sets the found flag.

#include "model/Spider.h"

class CTreeEntry;

class CEnthaelt : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    CEnthaelt(int found = 0, CTreeEntry* sought = nullptr) : m_nFound(found), m_pSought(sought) {}

    virtual int GetFound() const { return m_nFound; }
    virtual void SetFound(int value) { m_nFound = value; }
    virtual CTreeEntry* GetSought() const { return m_pSought; }
    virtual void SetSought(CTreeEntry* value) { m_pSought = value; }
    void VisitEntry(CTreeEntry* entry) override
    {
        if (GetSought() == entry)
            SetFound(1);
    }

private:
    int m_nFound;
    CTreeEntry* m_pSought;
};
