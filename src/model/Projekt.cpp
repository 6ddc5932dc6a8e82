#include "model/Projekt.h"

#include <tinyxml2.h>

#include "foundation/desktop/ShellServices.h"
#include "model/DataNote.h"
#include "model/EntryClipboard.h"
#include "model/EntryCommands.h"
#include "model/EntryFields.h"
#include "model/NewChildEntry.h"
#include "model/StartExport.h"
#include "model/TreeDocument.h"
#include "model/TreeEntryFactory.h"
#include "model/XmlFields.h"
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

CProjekt::CProjekt() : m_pFolders(new CObArray), m_pInputTables(new CObArray), m_pExportTables(new CObArray) {}

CProjekt::CProjekt(const CProjekt& other) : CProjekt()
{
    CopyFrom(const_cast<CProjekt*>(&other), TRUE);
    m_nCurrentVersion = other.m_nCurrentVersion;
}

CProjekt& CProjekt::operator=(const CProjekt& other)
{
    if (this == &other)
        return *this;
    ResetToDefaults();
    if (m_nCurrentVersion > 0)
        m_nStoreVersion = m_nCurrentVersion;
    CopyFrom(const_cast<CProjekt*>(&other), TRUE);
    m_nCurrentVersion = other.m_nCurrentVersion;
    return *this;
}

CProjekt::~CProjekt()
{
    DeleteAllFolders();
    DeleteAllInputTables();
    DeleteAllExportTables();
    delete m_pFolders;
    delete m_pInputTables;
    delete m_pExportTables;
}

void CProjekt::Serialize(CArchive& ar)
{
    CTreeEntry::Serialize(ar);
    SerializeFields(ar, m_nStoreVersion);
}

BOOL CProjekt::AcceptSpider(CSpider* visitor)
{
    if (!AcceptSpiderCommon(visitor))
        return FALSE;
    SpiderList(m_pFolders, visitor);
    SpiderList(m_pInputTables, visitor);
    SpiderList(m_pExportTables, visitor);
    return CTreeEntry::AcceptSpider(visitor);
}

BOOL CProjekt::SpiderChildren(CSpider* visitor)
{
    SpiderList(m_pFolders, visitor);
    SpiderList(m_pInputTables, visitor);
    SpiderList(m_pExportTables, visitor);
    return CTreeEntry::SpiderChildren(visitor);
}

void CProjekt::InsertChildrenIntoTree(ITreeControl* control, HTREEITEM item, int withChildren)
{
    InsertListIntoTree(m_pFolders, control, item, withChildren);
    InsertListIntoTree(m_pInputTables, control, item, withChildren);
    InsertListIntoTree(m_pExportTables, control, item, withChildren);
}

void CProjekt::InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren)
{
    Recalculate();
    HTREEITEM item = control->InsertItem(GetTreeLabel(), GetImageIndex(), GetImageIndex(), parent, TVI_LAST, this);
    if (withChildren)
        InsertChildrenIntoTree(control, item, withChildren);
    else if (HasChildren(TRUE))
    {
        control->Expand(item, TVE_EXPAND);
        InsertChildrenIntoTree(control, item, 0);
        control->Expand(item, TVE_EXPAND);
    }
}

CTreeEntry* CProjekt::AdoptChild(CObject* object)
{
    CTreeEntry* source = DynamicDownCast<CTreeEntry>(object);
    if (!source)
        return nullptr;
    CObArray** list = nullptr;
    const char* typeName = nullptr;
    int append = FALSE;
    if (IsObjectOfClass(object, "CFolder"))
        list = &m_pFolders, typeName = kFolderList;
    else if (IsObjectOfClass(object, "CAsciiTable"))
        list = &m_pInputTables, typeName = kInputList, append = TRUE;
    else if (IsObjectOfClass(object, "CAsciiExportTable"))
        list = &m_pExportTables, typeName = kExportList;
    else
        return nullptr;
    NewChildEntry scope(this, list, typeName, append);
    if (!scope.GetEntry())
        return nullptr;
    scope.GetEntry()->CopyFrom(source, TRUE);
    return scope.GetEntry();
}

CTreeEntry* CProjekt::GetPreviousShownChild(CTreeEntry* child)
{
    return PreviousShownChildIn({m_pFolders, m_pInputTables, m_pExportTables}, child);
}

CObArray* CProjekt::GetChildList(const CString& listName)
{
    if (listName == kFolderList)
        return m_pFolders;
    if (listName == kInputList)
        return m_pInputTables;
    if (listName == kExportList)
        return m_pExportTables;
    return nullptr;
}

CString CProjekt::GetChildListName(CObArray* list)
{
    if (list == m_pFolders)
        return kFolderList;
    if (list == m_pInputTables)
        return kInputList;
    if (list == m_pExportTables)
        return kExportList;
    return CString();
}

CMenu* CProjekt::LoadContextMenu()
{
    return LoadEntryContextMenu({{kCmdNewFolder, "Neuer Tabellenordner"},
                                 {0, nullptr},
                                 {kCmdNewTable, "Neue Tabelle"},
                                 {kCmdNewExportTable, "Neue Export-Tabelle"}});
}

void CProjekt::AttachToDocument(CDocument* document)
{
    CTreeEntry::AttachToDocument(document);
    AttachListToDocument(m_pFolders, document);
    AttachListToDocument(m_pInputTables, document);
    AttachListToDocument(m_pExportTables, document);
}

int CProjekt::OnContextCommand(UINT commandId)
{
    CTreeEntry::OnContextCommand(commandId);
    CObArray** list = nullptr;
    const char* typeName = nullptr;
    int append = FALSE;
    switch (commandId)
    {
        case kCmdNewFolder:
            list = &m_pFolders, typeName = kFolderList;
            break;
        case kCmdNewTable:
            list = &m_pInputTables, typeName = kInputList, append = TRUE;
            break;
        case kCmdNewExportTable:
            list = &m_pExportTables, typeName = kExportList;
            break;
        default:
            return 0;
    }
    NewChildEntry scope(this, list, typeName, append);
    scope.SetSelect(1);
    return 0;
}

BOOL CProjekt::OnUpdateContextCommand(UINT commandId, CCmdUI* commandUi)
{
    CTreeEntry::OnUpdateContextCommand(commandId, commandUi);
    return commandId == kCmdNewFolder || commandId == kCmdNewTable || commandId == kCmdNewExportTable;
}

BOOL CProjekt::CanAdopt(CObject* object)
{
    return IsObjectOfClass(object, "CFolder") || IsObjectOfClass(object, "CAsciiTable") ||
           IsObjectOfClass(object, "CAsciiExportTable");
}

int CProjekt::GetImageIndex() const
{
    return s_nImageIndex;
}

void CProjekt::ResetToDefaults()
{
    DeleteAllFolders();
    DeleteAllInputTables();
    DeleteAllExportTables();
    SetDataNote(nullptr);
}

void CProjekt::DeleteAllFolders()
{
    DeleteEntriesInOrder(m_pFolders);
}

void CProjekt::DeleteAllInputTables()
{
    DeleteEntriesInOrder(m_pInputTables);
}

void CProjekt::DeleteAllExportTables()
{
    DeleteEntriesInOrder(m_pExportTables);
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

BOOL CProjekt::ReadXml(tinyxml2::XMLElement* element)
{
    if (!ReadXmlFieldsFrom(element))
        return FALSE;
    ReadXmlChildList(element, kFolderList, *m_pFolders, FindDocument(), this);
    ReadXmlChildList(element, kInputList, *m_pInputTables, FindDocument(), this);
    ReadXmlChildList(element, kExportList, *m_pExportTables, FindDocument(), this);
    m_keptXml.CollectUnread(element, GetFields(), {kFolderList, kInputList, kExportList});
    return TRUE;
}

BOOL CProjekt::WriteXml(tinyxml2::XMLNode* parent, const CString& elementName)
{
    tinyxml2::XMLElement* element = NewXmlElementWithFields(parent, elementName);
    WriteXmlChildList(element, kFolderList, *m_pFolders);
    WriteXmlChildList(element, kInputList, *m_pInputTables);
    WriteXmlChildList(element, kExportList, *m_pExportTables);
    m_keptXml.Restore(element);
    parent->InsertEndChild(element);
    return TRUE;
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
