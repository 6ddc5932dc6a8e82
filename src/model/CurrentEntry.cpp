#include "model/CurrentEntry.h"

#include "model/TreeEntry.h"

CTreeEntry* theCurrentEntry = nullptr;

bool IsCurrentEntryWithin(const CTreeEntry* entry)
{
    if (!entry)
        return false;
    for (const CTreeEntry* level = theCurrentEntry; level; level = level->GetParent())
    {
        if (level == entry)
            return true;
    }
    return false;
}
