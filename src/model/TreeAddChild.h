#pragma once
// View hint 3: a new entry was inserted as the first shown child of its parent.

#include "platform/Object.h"

class CTreeEntry;

class CTreeAddChild : public CObject
{
public:
    CTreeAddChild(CTreeEntry* parent, CTreeEntry* entry) : m_pParent(parent), m_pEntry(entry) {}

    int GetSelect() const { return m_nSelect; }
    void SetSelect(int select) { m_nSelect = select; }
    int GetSecond() const { return m_nSecond; }
    void SetSecond(int value) { m_nSecond = value; }
    CTreeEntry* GetParent() const { return m_pParent; }
    void SetParent(CTreeEntry* parent) { m_pParent = parent; }
    CTreeEntry* GetEntry() const { return m_pEntry; }
    void SetEntry(CTreeEntry* entry) { m_pEntry = entry; }

private:
    int m_nSelect = 0;
    int m_nSecond = 0;
    CTreeEntry* m_pParent;
    CTreeEntry* m_pEntry;
};
