#pragma once
// The one registration of an entry type. Every entry class registers itself once, from its own source file, with
// everything the rest of the program needs to know about the type apart from its fields:
//
//     REGISTER_TREE_ENTRY(CFolder, .typeName = "Folder", .image = 11043, .copyCommand = CFolder::kCmdCopy,
//                         .children = {{"CAsciiTable", "AsciiTable"}, {"CAsciiExportTable", "AsciiExportTable"}},
//                         .editorView = "CFolder_Dialog");
//
// The factory turns a stored type name back into a new entry; the project tree takes the type's image from
// here (model/TreeImageList.h), the shared commands (model/EntryCommands.h) its copy, delete and paste with the
// children a paste may put into its lists, and the GUI the key of its editor view. The registry lives in
// function-local statics, so registrations from static objects of any unit work whatever the order in which the
// units start.

#include <functional>
#include <vector>

#include "platform/String.h"
#include "platform/Types.h"

class CTreeEntry;
struct CRuntimeClass;

using TreeEntryCreator = std::function<CTreeEntry*()>;

// A class of entries that a paste or drop onto an entry puts into one of its child lists.
struct TreeEntryChild
{
    // The runtime-class name ("CAsciiTable"); its clipboard format is the name without the leading C.
    const char* className;
    // The child list that takes it, by the name GetChildList answers to.
    const char* listName;
};

// What a type registers besides its creator. Only the type name is required.
struct TreeEntryType
{
    // The stored type name: the class name without the leading C.
    const char* typeName = "";
    // The bitmap of the type's tree image, and of its second image for the types that show two; 0 for none.
    UINT image = 0;
    UINT secondImage = 0;
    // The id of the context command "Kopieren"; "Löschen" and "Einfügen" take the next two ids. 0: the type has
    // none of the three.
    UINT copyCommand = 0;
    // The children a paste or drop onto the entry inserts, in the order they are tried.
    std::vector<TreeEntryChild> children = {};
    // The classes the entry's clipboard form may hold below it (a class derived from one of them too); the
    // children's classes when left empty.
    std::vector<const char*> archiveChildren = {};
    // The key of the editor view ("CFolder_Dialog"); empty for a type without one.
    const char* editorView = "";
};

// A new default-constructed entry of the class registered under the type name; null for any other name. The
// name is compared exactly (case-sensitive, the whole text). The caller owns the entry.
CTreeEntry* CreateTreeEntry(const CString& typeName);

// Enters a type name with a creator alone; a later registration under the same name replaces the earlier one.
// FALSE for an empty name or a null creator.
BOOL RegisterTreeEntryType(const CString& typeName, TreeEntryCreator creator);
// Enters a type with everything it registers; the class is the one whose entries (and unregistered subclasses)
// the type describes. FALSE for an empty name or a null creator.
BOOL RegisterTreeEntryType(const CRuntimeClass* entryClass, TreeEntryType type, TreeEntryCreator creator);
BOOL IsTreeEntryTypeRegistered(const CString& typeName);
// Every registered type name, sorted.
void GetRegisteredTreeEntryTypes(CStringArray& names);

// The registration of a type by its name, or of an entry's class (or its nearest registered base class); null
// when there is none.
const TreeEntryType* FindTreeEntryType(const CString& typeName);
const TreeEntryType* FindTreeEntryType(const CTreeEntry& entry);

// Registers a type while static objects are built.
struct CTreeEntryRegistrar
{
    CTreeEntryRegistrar(const CRuntimeClass* entryClass, TreeEntryType type, TreeEntryCreator creator)
    {
        RegisterTreeEntryType(entryClass, std::move(type), std::move(creator));
    }
};

// REGISTER_TREE_ENTRY(CClass, "TypeName") or REGISTER_TREE_ENTRY(CClass, .typeName = "TypeName", ...), the
// members of TreeEntryType in their order.
#define REGISTER_TREE_ENTRY(class_name, ...)                            \
    static const CTreeEntryRegistrar s_treeEntryRegistrar_##class_name( \
        RUNTIME_CLASS(class_name), TreeEntryType{__VA_ARGS__}, []() -> CTreeEntry* { return new class_name; })
