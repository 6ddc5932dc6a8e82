/*
 * Defines the project root entry. It covers the entry's registration with the factory (type name,
 * child types, editor view), its copy rules and its insertion into the tree. It also holds the
 * descriptions of its name field and its three child lists, which the overrides return to the base
 * class. Export starts when a CStartExport visitor is sent through the tree.
 */
#include "model/Projekt.h"

#include "model/EntryClipboard.h"
#include "model/EntryFields.h"
#include "model/StartExport.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CProjekt, CTreeEntry, 1)
REGISTER_TREE_ENTRY(CProjekt, .typeName = "Projekt", .image = 10004, .copyCommand = CProjekt::kCmdCopy,
                    .children = {{"CFolder", "Folder"},
                                 {"CAsciiTable", "AsciiTable"},
                                 {"CAsciiExportTable", "AsciiExportTable"}},
                    .editorView = "CProjekt_Dialog");

int CProjekt::s_nImageIndex = 0;

namespace
{
const char* const kFolderList = "Folder";
const char* const kInputList = "AsciiTable";
const char* const kExportList = "AsciiExportTable";
}  // namespace

CProjekt::CProjekt() = default;

// Copies the content through CopyFrom and then takes the other's current version; the store
// version keeps its default of 1.
CProjekt::CProjekt(const CProjekt& other) : CProjekt()
{
    CopyFrom(const_cast<CProjekt*>(&other), TRUE);
    m_nCurrentVersion = other.m_nCurrentVersion;
}

CProjekt& CProjekt::operator=(const CProjekt& other)
{
    if (this == &other)
        return *this;
    // The target is reset first so that CopyFrom starts from defaults. A positive current version,
    // e.g. 3, becomes the store version before the other's current version replaces it.
    ResetToDefaults();
    if (m_nCurrentVersion > 0)
        m_nStoreVersion = m_nCurrentVersion;
    CopyFrom(const_cast<CProjekt*>(&other), TRUE);
    m_nCurrentVersion = other.m_nCurrentVersion;
    return *this;
}

CProjekt::~CProjekt()
{
    DeleteChildLists();
}

void CProjekt::Serialize(CArchive& ar)
{
    CTreeEntry::Serialize(ar);
    // The field list is serialized at m_nStoreVersion, which starts at 1 and is changed here by an
    // assignment that finds a positive current version.
    SerializeFields(ar, m_nStoreVersion);
}

void CProjekt::InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren)
{
    Recalculate();
    HTREEITEM item = control->InsertItem(GetTreeLabel(), GetImageIndex(), GetImageIndex(), parent, TVI_LAST, this);
    // With withChildren set, the children are inserted to that depth. Otherwise a root that has
    // children still gets its direct children inserted, between two expansions, so the root opens
    // filled.
    if (withChildren)
        InsertChildrenIntoTree(control, item, withChildren);
    else if (HasChildren(TRUE))
    {
        control->Expand(item, TVE_EXPAND);
        InsertChildrenIntoTree(control, item, 0);
        control->Expand(item, TVE_EXPAND);
    }
}

std::vector<CTreeEntry::NewChildCommand> CProjekt::GetNewChildCommands() const
{
    // Each command pairs an id and a menu text with the list the new child goes into; the all-null
    // entry between the folder command and the table commands carries no command.
    return {{kCmdNewFolder, "Neuer Tabellenordner", kFolderList},
            {0, nullptr, nullptr},
            {kCmdNewTable, "Neue Tabelle", kInputList},
            {kCmdNewExportTable, "Neue Export-Tabelle", kExportList}};
}

int CProjekt::GetImageIndex() const
{
    return s_nImageIndex;
}

BOOL CProjekt::StartExport()
{
    CStartExport visitor;
    return AcceptSpider(&visitor);
}

const EntryFieldList& CProjekt::GetFields() const
{
    using T = CProjekt;
    static const EntryFieldList fields = EntryFieldList::ForEntry("Projekt", &T::m_nCurrentVersion, &T::m_nStoreVersion,
                                                                  {
                                                                      EntryField::Text("Projektname", &T::m_strName),
                                                                  });
    return fields;
}

const EntryChildLists& CProjekt::GetChildLists() const
{
    using T = CProjekt;
    // The definitions of imports, exports, forms and web servers have no list of their own: a project file keeps
    // them in the folder list, under the folder's element name with their own "TypeOf".
    static const EntryChildLists lists = {
        EntryChildList::Of(kFolderList, "CFolder", &T::m_folders).TakesAnyTypeFromXml(),
        EntryChildList::Of(kInputList, "CAsciiTable", &T::m_inputTables).Appends(),
        EntryChildList::Of(kExportList, "CAsciiExportTable", &T::m_exportTables),
    };
    return lists;
}

CProjekt* CProjekt::ReadFromClipboard(COleDataObject* dataObject)
{
    return static_cast<CProjekt*>(
        ReadEntryFromDataObject(dataObject, EntryClipboardFormat("Projekt"), RUNTIME_CLASS(CProjekt)));
}

BOOL CanPasteProjectEntry(COleDataObject* dataObject, CDocument* document, UINT format, CTreeEntry* target,
                          CTreeEntry* parent, BOOL* result)
{
    return CanPasteFromDataObject<CProjekt>(dataObject, document, format, target, parent, result);
}
