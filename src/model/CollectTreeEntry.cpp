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
    for (int i = 0; i < m_entries.GetSize(); ++i)
    {
        if (m_entries.GetAt(i) == entry)
        {
            m_entries.RemoveAt(i);
            return TRUE;
        }
    }
    return FALSE;
}

int CCollectTreeEntry::ForEach(const std::function<void(CTreeEntry*)>& action)
{
    for (int i = 0; i < m_entries.GetSize(); ++i)
        action(static_cast<CTreeEntry*>(m_entries.GetAt(i)));
    return m_entries.GetSize();
}
