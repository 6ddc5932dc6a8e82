/*
 * Keeps a name-to-creator map in a function-local static that registration fills and that
 * creation, lookup and listing read; the map is built on first use, whichever static registrar
 * calls first.
 */
#include "shell/TreeEntryFactory.h"

#include <map>

#include "model/TreeEntry.h"

namespace
{
std::map<CString, TreeEntryCreator>& Creators()
{
    static std::map<CString, TreeEntryCreator> creators;
    return creators;
}
}  // namespace

CTreeEntry* CreateTreeEntry(const CString& typeName)
{
    const auto& creators = Creators();
    const auto found = creators.find(typeName);
    if (found == creators.end())
        return nullptr;
    return found->second();
}

BOOL RegisterTreeEntryType(const CString& typeName, TreeEntryCreator creator)
{
    if (typeName.IsEmpty() || !creator)
        return FALSE;
    Creators()[typeName] = std::move(creator);
    return TRUE;
}

BOOL IsTreeEntryTypeRegistered(const CString& typeName)
{
    return Creators().count(typeName) ? TRUE : FALSE;
}

void GetRegisteredTreeEntryTypes(CStringArray& names)
{
    names.RemoveAll();
    // std::map iterates in CString's ordering, which gives the sorted list.
    for (const auto& [name, creator] : Creators())
        names.Add(name);
}
