#pragma once
// Sent to a dragged entry before it is moved (PrepareMove).

#include "model/Spider.h"
#include "model/TreeEntry.h"

class CPrepareMove : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    void VisitEntry(CTreeEntry* entry) override { entry->PrepareMove(); }
};
