/*
 * Gathers visited entries into a non-owning array and lets callers remove or walk them.
 */
#include "model/CollectTreeEntry.h"

#include "model/TreeEntry.h"

void CCollectTreeEntry::Append(CTreeEntry* entry)
{
    m_entries.Add(entry);
}

BOOL CCollectTreeEntry::RemoveAt(int index)
{
    if (index < 0 || index >= m_entries.GetSize())
        return FALSE;
    m_entries.RemoveAt(index);
    return TRUE;
}

BOOL CCollectTreeEntry::Remove(CTreeEntry* entry)
{
    const int index = m_entries.Find(entry);
    if (index < 0)
        return FALSE;
    m_entries.RemoveAt(index);
    return TRUE;
}

int CCollectTreeEntry::ForEach(const std::function<void(CTreeEntry*)>& action)
{
    // The size is read again on each pass, so an action that changes the array changes the walk.
    for (int i = 0; i < m_entries.GetSize(); ++i)
        action(static_cast<CTreeEntry*>(m_entries.GetAt(i)));
    return m_entries.GetSize();
}
