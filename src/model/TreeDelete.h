#pragma once
// View hint 4: an entry is about to leave the tree.

#include "platform/Object.h"

class CTreeEntry;

class CTreeDelete : public CObject
{
public:
    explicit CTreeDelete(CTreeEntry* entry = nullptr) : m_pEntry(entry) {}

    CTreeEntry* GetEntry() const { return m_pEntry; }
    void SetEntry(CTreeEntry* entry) { m_pEntry = entry; }

private:
    CTreeEntry* m_pEntry;
};
