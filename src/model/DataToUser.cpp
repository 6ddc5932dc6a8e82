#include "model/DataToUser.h"

#include "model/TreeDocument.h"
#include "model/TreeEntry.h"

// Entries with no document are passed over; TRUE is returned for each.
BOOL CDataToUser::VisitEntryFirst(CTreeEntry* entry)
{
    if (CTreeDocument* document = entry->FindDocument())
        document->OnDataToUser(GetValue(), entry);
    return TRUE;
}
