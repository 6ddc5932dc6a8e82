/*
 * Sends a CWalker's upward side from an entry that is still live.
 */
#include "model/Walker.h"

#include "model/TreeDocument.h"
#include "model/TreeEntry.h"

BOOL CWalker::SendUp(CTreeEntry* entry)
{
    return IsLiveTreeEntry(entry) ? entry->AcceptToTop(Up()) : FALSE;
}
