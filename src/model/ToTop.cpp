/*
 * Hands the request to a non-null entry's AcceptToTop, which starts the climb.
 */
#include "model/ToTop.h"

#include "model/TreeEntry.h"

BOOL CToTop::SendTo(CTreeEntry* entry)
{
    return entry ? entry->AcceptToTop(this) : FALSE;
}
