#pragma once
// View hint 2: a new entry was inserted behind a shown sibling.

#include "platform/Object.h"

class CTreeEntry;

class CTreeAddBehind : public CObject
{
public:
    CTreeAddBehind(CTreeEntry* parent, CTreeEntry* previous, CTreeEntry* entry)
        : m_pPrevious(previous), m_pParent(parent), m_pEntry(entry)
    {
    }

    // 1: the project tree selects the new entry; the insert operations clear it.
    int GetSelect() const { return m_nSelect; }
    void SetSelect(int select) { m_nSelect = select; }
    int GetSecond() const { return m_nSecond; }
    void SetSecond(int value) { m_nSecond = value; }
    CTreeEntry* GetPrevious() const { return m_pPrevious; }
    void SetPrevious(CTreeEntry* previous) { m_pPrevious = previous; }
    CTreeEntry* GetParent() const { return m_pParent; }
    void SetParent(CTreeEntry* parent) { m_pParent = parent; }
    CTreeEntry* GetEntry() const { return m_pEntry; }
    void SetEntry(CTreeEntry* entry) { m_pEntry = entry; }

private:
    int m_nSelect = 1;
    int m_nSecond = 1;
    CTreeEntry* m_pPrevious;
    CTreeEntry* m_pParent;
    CTreeEntry* m_pEntry;
};
