#pragma once
// Recomputes every entry's derived values.

#include "model/Spider.h"
#include "model/TreeEntry.h"

class CReCalculate : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    void VisitEntry(CTreeEntry* entry) override { entry->Recalculate(); }
};
