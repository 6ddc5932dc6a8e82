/*
 * At the root, fills the target list, if one is set, from the reference cache.
 */
#include "model/TopReferenzCombobox.h"

#include "model/ReferenzComboboxCache.h"

void CTopReferenzCombobox::VisitRoot(CTreeEntry* root)
{
    if (GetTargetList())
        GetReferenceNames(GetTypeName(), root, *GetTargetList());
}
