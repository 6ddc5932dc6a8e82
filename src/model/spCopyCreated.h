#pragma once
// Tells every entry of a pasted subtree that it is a new copy (OnCopyCreated).

#include "model/Spider.h"
#include "model/TreeEntry.h"

class CspCopyCreated : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    void VisitEntry(CTreeEntry* entry) override { entry->OnCopyCreated(); }
};
