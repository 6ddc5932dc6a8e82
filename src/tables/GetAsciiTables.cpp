/*
 * Keeps the input tables a visitor collects as raw pointers. Each index-based call checks the
 * range first, and a table is deleted only when the caller passes deleteIt.
 */
#include "tables/GetAsciiTables.h"

#include "tables/AsciiTable.h"

BOOL CGetAsciiTables::RemoveAt(int index, BOOL deleteIt)
{
    if (index < 0 || index >= GetCount())
        return FALSE;
    // Read before the erase so it can still be deleted after leaving the list.
    CAsciiTable* table = m_tables[static_cast<std::size_t>(index)];
    m_tables.erase(m_tables.begin() + index);
    if (deleteIt)
        delete table;
    return TRUE;
}

BOOL CGetAsciiTables::Remove(CAsciiTable* table, BOOL deleteIt)
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_tables[static_cast<std::size_t>(i)] == table)
            return RemoveAt(i, deleteIt);
    return FALSE;
}

void CGetAsciiTables::ForEach(const std::function<void(CAsciiTable*)>& action)
{
    for (int i = 0; i < GetCount(); ++i)
        action(m_tables[static_cast<std::size_t>(i)]);
}

CAsciiTable* CGetAsciiTables::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_tables[static_cast<std::size_t>(index)];
}

void CGetAsciiTables::InsertAt(int index, CAsciiTable* table)
{
    // A negative index appends too, like one at or past the count.
    if (index < 0 || index >= GetCount())
        m_tables.push_back(table);
    else
        m_tables.insert(m_tables.begin() + index, table);
}

void CGetAsciiTables::RemoveAll(BOOL deleteIt)
{
    if (deleteIt)
        for (CAsciiTable* table : m_tables)
            delete table;
    m_tables.clear();
}
