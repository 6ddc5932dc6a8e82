#pragma once
// Collects every entry it meets, in visiting order. The array does not own the entries.

#include <functional>

#include "model/Spider.h"
#include "platform/ObArray.h"

class CTreeEntry;

class CCollectTreeEntry : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    CObArray& GetEntries() { return m_entries; }
    void Append(CTreeEntry* entry);
    // FALSE for an index outside the array.
    BOOL RemoveAt(int index);
    // Removes the first occurrence; FALSE when absent.
    BOOL Remove(CTreeEntry* entry);
    // Calls the action for every entry in order; returns the count.
    int ForEach(const std::function<void(CTreeEntry*)>& action);
    void VisitEntry(CTreeEntry* entry) override { Append(entry); }

private:
    CObArray m_entries;
};
