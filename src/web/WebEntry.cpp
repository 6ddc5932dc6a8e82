/*
 * Shared web-entry code: a store-version guard on properties, the common archive routine and the
 * reset of a leaf.
 */
#include "web/WebEntry.h"

#include <cstdlib>

#include "model/EntryFields.h"
#include "platform/Archive.h"

BOOL CWebEntry::SetProperty(const CString& name, const CString& value)
{
    // Setting "StoreVersion_WebUser" to "2", or to text that atoi reads as 0, returns FALSE
    // without calling the base.
    if (name == "StoreVersion_" + GetTypeName() && std::atoi(value.c_str()) != kArchiveVersion)
        return FALSE;
    return CTreeEntry::SetProperty(name, value);
}

void CWebEntry::SerializeWebEntry(CArchive& ar, int& storeVersion, BOOL withList)
{
    CTreeEntry::Serialize(ar);
    if (!SerializeFields(ar, storeVersion))
        CArchiveException::Throw(CArchiveException::badSchema, ar.m_strFileName);
    if (withList)
        SerializeChildLists(ar);
}

void CWebEntry::ResetLeafToDefaults()
{
    GetFields().ResetToDefaults(*this);
    SetDataNote(nullptr);
}
