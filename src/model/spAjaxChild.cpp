#include "model/spAjaxChild.h"

#include "foundation/numbers/NumberFormat.h"
#include "model/DataNote.h"
#include "model/TreeEntry.h"

BOOL CspAjaxChild::VisitEntryFirst(CTreeEntry* entry)
{
    if (const CDataNote* note = entry->GetDataNote())
    {
        SetText(GetText() + "\n  {ID: \"" + IntToStr(note->GetId()) + "\", Bezeichnung: \"" + entry->GetTreeLabel() +
                "\", icon:\"" + entry->GetIconFile() + "\", NumberChilds:" + (entry->HasChildren(FALSE) ? "1" : "0") +
                "},");
    }
    return FALSE;
}
