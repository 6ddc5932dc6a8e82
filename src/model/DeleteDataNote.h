#pragma once
// Deletes the data note of every entry it meets.

#include "model/Spider.h"
#include "model/TreeEntry.h"

class CDeleteDataNote : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    void VisitEntry(CTreeEntry* entry) override { entry->SetDataNote(nullptr); }
};
