/*
 * Runs both passes with one visitor over the entry's main document, so pass 1 looks up what pass 0
 * indexed.
 */
#include "model/spInitReferences.h"

#include "model/TreeDocument.h"
#include "model/TreeEntry.h"

void CspInitReferences::RunOnDocument(CTreeEntry* entry)
{
    if (!entry)
        return;
    CTreeDocument* document = entry->GetMainDocument();
    if (!document)
        return;
    CspInitReferences visitor;
    document->SendToRoot(&visitor);
    visitor.SetPass(1);
    document->SendToRoot(&visitor);
}
