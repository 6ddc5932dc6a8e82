/*
 * Keeps the registry of entry types in two maps held in function-local statics: one from type name
 * to its creator and description, and one from runtime class to type name. Registering with a
 * class fills both maps and also registers, for that class, the child classes its clipboard form
 * may hold. Lookups by name read the first map. Lookup by entry walks the entry's class chain
 * through the second map and then reads the first.
 */
#include "model/TreeEntryFactory.h"

#include <map>

#include "model/EntryClipboard.h"
#include "model/TreeEntry.h"

namespace
{
// The creator together with the description that FindTreeEntryType hands out by address.
struct Registration
{
    TreeEntryCreator creator;
    TreeEntryType type;
};

std::map<CString, Registration>& Registrations()
{
    // Map nodes never move, so pointers into a registration stay valid as other types are added.
    static std::map<CString, Registration> registrations;
    return registrations;
}

// The registered class of each type: an entry finds its registration through its class or a base class.
std::map<const CRuntimeClass*, CString>& TypeOfClass()
{
    static std::map<const CRuntimeClass*, CString> types;
    return types;
}
}  // namespace

CTreeEntry* CreateTreeEntry(const CString& typeName)
{
    const auto& registrations = Registrations();
    const auto found = registrations.find(typeName);
    if (found == registrations.end())
        return nullptr;
    return found->second.creator();
}

BOOL RegisterTreeEntryType(const CString& typeName, TreeEntryCreator creator)
{
    if (typeName.IsEmpty() || !creator)
        return FALSE;
    // operator[] creates an empty registration for a new name, or keeps the existing one so it can
    // be overwritten.
    Registration& registration = Registrations()[typeName];
    registration.creator = std::move(creator);
    // The stored name points into the map's own key rather than into the caller's string, so it
    // outlives the argument.
    registration.type.typeName = Registrations().find(typeName)->first.c_str();
    return TRUE;
}

BOOL RegisterTreeEntryType(const CRuntimeClass* entryClass, TreeEntryType type, TreeEntryCreator creator)
{
    const CString typeName = type.typeName ? type.typeName : "";
    if (typeName.IsEmpty() || !creator)
        return FALSE;
    if (entryClass)
    {
        // A later registration of the same class moves the class to the new type name.
        TypeOfClass()[entryClass] = typeName;
        std::vector<const char*> archiveChildren = type.archiveChildren;
        // With no explicit archive children, the classes of the paste children stand in, for
        // example "CAsciiTable" for a folder.
        if (archiveChildren.empty())
        {
            for (const TreeEntryChild& child : type.children)
                archiveChildren.push_back(child.className);
        }
        for (const char* child : archiveChildren)
            RegisterClipboardChildClasses(entryClass->m_lpszClassName, {child});
    }
    // This replaces any earlier registration under the same name, including one made with a
    // creator alone.
    Registrations()[typeName] = Registration{std::move(creator), std::move(type)};
    return TRUE;
}

BOOL IsTreeEntryTypeRegistered(const CString& typeName)
{
    return Registrations().count(typeName) ? TRUE : FALSE;
}

void GetRegisteredTreeEntryTypes(CStringArray& names)
{
    names.RemoveAll();
    // std::map keeps its keys ordered, which is why the names come out sorted.
    for (const auto& [name, registration] : Registrations())
        names.Add(name);
}

const TreeEntryType* FindTreeEntryType(const CString& typeName)
{
    const auto& registrations = Registrations();
    const auto found = registrations.find(typeName);
    return found == registrations.end() ? nullptr : &found->second.type;
}

const TreeEntryType* FindTreeEntryType(const CTreeEntry& entry)
{
    const auto& types = TypeOfClass();
    // The walk stops at the first class in the chain that has a registration, so a registered
    // subclass wins over its base.
    for (const CRuntimeClass* cls = entry.GetRuntimeClass(); cls; cls = cls->m_pBaseClass)
    {
        const auto found = types.find(cls);
        if (found != types.end())
            return FindTreeEntryType(found->second);
    }
    return nullptr;
}
