#pragma once
// CGetAsciiTables: collects every input table of a project (the tables are not owned).

#include <functional>
#include <vector>

#include "model/Spider.h"

class CAsciiTable;

class CGetAsciiTables : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    // FALSE out of range; the removed table is deleted when asked.
    virtual BOOL RemoveAt(int index, BOOL deleteIt);
    // The first occurrence.
    virtual BOOL Remove(CAsciiTable* table, BOOL deleteIt);
    // The count is read again after every call, so the callable may remove tables.
    virtual void ForEach(const std::function<void(CAsciiTable*)>& action);

    int GetCount() const { return static_cast<int>(m_tables.size()); }
    // Null out of range.
    CAsciiTable* GetAt(int index) const;
    void Add(CAsciiTable* table) { m_tables.push_back(table); }
    // Appends when the index is not below the count.
    void InsertAt(int index, CAsciiTable* table);
    void RemoveAll(BOOL deleteIt);

private:
    std::vector<CAsciiTable*> m_tables;
};
