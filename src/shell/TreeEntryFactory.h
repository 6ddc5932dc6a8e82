#pragma once
// The one place that turns a stored type name back into a new entry. Every entry class registers its type
// name (its class name without the leading C) together with a creator, from its own source file:
//
//     static const CTreeEntryRegistrar s_registerFolder("Folder", [] { return new CFolder; });
//
// or shorter with REGISTER_TREE_ENTRY(CFolder, "Folder"). The registry lives in a function-local static, so
// registrations from static objects of any unit work whatever the order in which the units start.

#include <functional>
#include <utility>

#include "platform/String.h"
#include "platform/Types.h"

class CTreeEntry;

using TreeEntryCreator = std::function<CTreeEntry*()>;

// A new default-constructed entry of the class registered under the type name; null for any other name. The
// name is compared exactly (case-sensitive, the whole text). The caller owns the entry.
CTreeEntry* CreateTreeEntry(const CString& typeName);

// Enters a type name; a later registration under the same name replaces the earlier one. FALSE for an empty
// name or a null creator.
BOOL RegisterTreeEntryType(const CString& typeName, TreeEntryCreator creator);
BOOL IsTreeEntryTypeRegistered(const CString& typeName);
// Every registered type name, sorted.
void GetRegisteredTreeEntryTypes(CStringArray& names);

// Registers a type name while static objects are built.
struct CTreeEntryRegistrar
{
    CTreeEntryRegistrar(const CString& typeName, TreeEntryCreator creator)
    {
        RegisterTreeEntryType(typeName, std::move(creator));
    }
};

#define REGISTER_TREE_ENTRY(class_name, type_name)                                \
    static const CTreeEntryRegistrar s_treeEntryRegistrar_##class_name(type_name, \
                                                                       []() -> CTreeEntry* { return new class_name; })
