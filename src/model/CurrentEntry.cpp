/*
 * Defines the selection pointer and checks it against an entry's subtree.
 */
#include "model/CurrentEntry.h"

#include "model/TreeEntry.h"

CTreeEntry* theCurrentEntry = nullptr;

bool IsCurrentEntryWithin(const CTreeEntry* entry)
{
    return LiesWithin(theCurrentEntry, entry);
}
