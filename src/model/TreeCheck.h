#pragma once
// Runs every entry's consistency check.

#include "model/Spider.h"
#include "model/TreeEntry.h"

class CTreeCheck : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    void VisitEntry(CTreeEntry* entry) override { entry->Check(nullptr); }
};
