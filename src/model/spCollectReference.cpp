#include "model/spCollectReference.h"

#include "model/CollectTreeReference.h"
#include "model/DataNote.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "platform/ObArray.h"

void CspCollectReference::VisitEntry(CTreeEntry* entry)
{
    const int oldId = entry->GetDataNote() ? entry->GetDataNote()->GetId() : 0;
    entry->SetDataNote(nullptr);
    entry->AttachToDocument(GetDocument());
    entry->EnsureDataNote();
    const int newId = entry->GetDataNote() ? entry->GetDataNote()->GetId() : 0;
    if (oldId != 0 && oldId != newId && GetPairs())
        GetPairs()->Add(new CCollectTreeReference(newId, oldId));
}
