/*
 * Helpers that web users and sessions use to match login names.
 */
#include "web/WebReferences.h"

#include "model/ReferenzComboboxCache.h"

CString TrimmedText(CString text)
{
    text.Trim();
    return text;
}

void ForgetWebUserNames(CTreeEntry* entry)
{
    InvalidateReferenceNames(entry, kWebUserReference);
}
