#include "model/Folder.h"

#include <tinyxml2.h>

#include "foundation/desktop/ShellServices.h"
#include "model/DataNote.h"
#include "model/EntryClipboard.h"
#include "model/EntryCommands.h"
#include "model/EntryFields.h"
#include "model/NewChildEntry.h"
#include "model/TreeDocument.h"
#include "model/TreeEntryFactory.h"
#include "model/XmlFields.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"

IMPLEMENT_SERIAL(CFolder, CTreeEntry, 1)
REGISTER_TREE_ENTRY(CFolder, .typeName = "Folder", .image = 11043, .copyCommand = CFolder::kCmdCopy,
                    .children = {{"CAsciiTable", "AsciiTable"}, {"CAsciiExportTable", "AsciiExportTable"}},
                    .editorView = "CFolder_Dialog");

int CFolder::s_nImageIndex = 0;

namespace
{
const char* const kInputList = "AsciiTable";
const char* const kExportList = "AsciiExportTable";
}  // namespace

CFolder::CFolder() : m_pInputTables(new CObArray), m_pExportTables(new CObArray) {}

CFolder::CFolder(const CFolder& other) : CFolder()
{
    CopyFromSource(other);
}

CFolder& CFolder::operator=(const CFolder& other)
{
    if (this == &other)
        return *this;
    ResetToDefaults();
    if (m_nCurrentVersion > 0)
        m_nStoreVersion = m_nCurrentVersion;
    CopyFromSource(other);
    return *this;
}

void CFolder::CopyFromSource(const CFolder& other)
{
    CopyFrom(const_cast<CFolder*>(&other), TRUE);
    m_nCurrentVersion = other.m_nCurrentVersion;
    m_keptXml = other.m_keptXml;
}

CFolder::~CFolder()
{
    DeleteAllInputTables();
    DeleteAllExportTables();
    delete m_pInputTables;
    delete m_pExportTables;
}

void CFolder::Serialize(CArchive& ar)
{
    CTreeEntry::Serialize(ar);
    if (!SerializeFields(ar, m_nStoreVersion))
        return;
    const BOOL withLists = WithLists(ar);
    if (ar.IsLoading())
    {
        ReadTypedList(this, ar, m_pInputTables, "CAsciiTable", withLists);
        ReadTypedList(this, ar, m_pExportTables, "CAsciiExportTable", withLists);
        return;
    }
    WriteTypedList(ar, m_pInputTables, withLists);
    WriteTypedList(ar, m_pExportTables, withLists);
}

BOOL CFolder::AcceptSpider(CSpider* visitor)
{
    if (!AcceptSpiderCommon(visitor))
        return FALSE;
    SpiderList(m_pInputTables, visitor);
    SpiderList(m_pExportTables, visitor);
    return CTreeEntry::AcceptSpider(visitor);
}

BOOL CFolder::SpiderChildren(CSpider* visitor)
{
    SpiderList(m_pInputTables, visitor);
    SpiderList(m_pExportTables, visitor);
    return CTreeEntry::SpiderChildren(visitor);
}

void CFolder::InsertChildrenIntoTree(ITreeControl* control, HTREEITEM item, int withChildren)
{
    InsertListIntoTree(m_pInputTables, control, item, withChildren);
    InsertListIntoTree(m_pExportTables, control, item, withChildren);
}

void CFolder::InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren)
{
    Recalculate();
    HTREEITEM item = control->InsertItem(GetTreeLabel(), GetImageIndex(), GetImageIndex(), parent, TVI_LAST, this);
    if (withChildren)
        InsertChildrenIntoTree(control, item, withChildren);
    else if (HasChildren(TRUE))
        AddExpandPlaceholder(control, item);
}

CTreeEntry* CFolder::AdoptChild(CObject* object)
{
    CTreeEntry* source = DynamicDownCast<CTreeEntry>(object);
    const BOOL input = IsObjectOfClass(object, "CAsciiTable");
    if (!source || (!input && !IsObjectOfClass(object, "CAsciiExportTable")))
        return nullptr;
    NewChildEntry scope(this, input ? &m_pInputTables : &m_pExportTables, input ? kInputList : kExportList, input);
    if (!scope.GetEntry())
        return nullptr;
    scope.GetEntry()->CopyFrom(source, TRUE);
    return scope.GetEntry();
}

CTreeEntry* CFolder::GetPreviousShownChild(CTreeEntry* child)
{
    return PreviousShownChildIn({m_pInputTables, m_pExportTables}, child);
}

CObArray* CFolder::GetChildList(const CString& listName)
{
    if (listName == kInputList)
        return m_pInputTables;
    if (listName == kExportList)
        return m_pExportTables;
    return nullptr;
}

CString CFolder::GetChildListName(CObArray* list)
{
    if (list == m_pInputTables)
        return kInputList;
    if (list == m_pExportTables)
        return kExportList;
    return CString();
}

CMenu* CFolder::LoadContextMenu()
{
    return LoadEntryContextMenu({{kCmdNewTable, "Neue Tabelle"}, {kCmdNewExportTable, "Neue Export-Tabelle"}});
}

void CFolder::AttachToDocument(CDocument* document)
{
    CTreeEntry::AttachToDocument(document);
    AttachListToDocument(m_pInputTables, document);
    AttachListToDocument(m_pExportTables, document);
}

int CFolder::OnContextCommand(UINT commandId)
{
    CTreeEntry::OnContextCommand(commandId);
    switch (commandId)
    {
        case kCmdNewTable:
        {
            NewChildEntry scope(this, &m_pInputTables, kInputList, TRUE);
            scope.SetSelect(1);
            break;
        }
        case kCmdNewExportTable:
        {
            NewChildEntry scope(this, &m_pExportTables, kExportList, FALSE);
            scope.SetSelect(1);
            break;
        }
        default:
            break;
    }
    return 0;
}

BOOL CFolder::OnUpdateContextCommand(UINT commandId, CCmdUI* commandUi)
{
    CTreeEntry::OnUpdateContextCommand(commandId, commandUi);
    return commandId == kCmdNewTable || commandId == kCmdNewExportTable;
}

BOOL CFolder::CanAdopt(CObject* object)
{
    return IsObjectOfClass(object, "CAsciiTable") || IsObjectOfClass(object, "CAsciiExportTable");
}

int CFolder::GetImageIndex() const
{
    return s_nImageIndex;
}

void CFolder::ResetToDefaults()
{
    DeleteAllInputTables();
    DeleteAllExportTables();
    SetDataNote(nullptr);
}

void CFolder::DeleteAllInputTables()
{
    DeleteEntriesInOrder(m_pInputTables);
}

void CFolder::DeleteAllExportTables()
{
    DeleteEntriesInOrder(m_pExportTables);
}

const EntryFieldList& CFolder::GetFields() const
{
    using T = CFolder;
    static const EntryFieldList fields = EntryFieldList::ForEntry("Folder", &T::m_nCurrentVersion, &T::m_nStoreVersion,
                                                                  {
                                                                      EntryField::Text("Name", &T::m_strName),
                                                                  });
    return fields;
}

BOOL CFolder::ReadXml(tinyxml2::XMLElement* element)
{
    if (!ReadXmlFieldsFrom(element))
        return FALSE;
    ReadXmlChildList(element, kInputList, *m_pInputTables, FindDocument(), this);
    ReadXmlChildList(element, kExportList, *m_pExportTables, FindDocument(), this);
    m_keptXml.CollectUnread(element, GetFields(), {kInputList, kExportList});
    return TRUE;
}

BOOL CFolder::WriteXml(tinyxml2::XMLNode* parent, const CString& elementName)
{
    tinyxml2::XMLElement* element = NewXmlElementWithFields(parent, elementName);
    WriteXmlChildList(element, kInputList, *m_pInputTables);
    WriteXmlChildList(element, kExportList, *m_pExportTables);
    m_keptXml.Restore(element);
    parent->InsertEndChild(element);
    return TRUE;
}

CFolder* CFolder::ReadFromClipboard(COleDataObject* dataObject)
{
    return static_cast<CFolder*>(
        ReadEntryFromDataObject(dataObject, EntryClipboardFormat("Folder"), RUNTIME_CLASS(CFolder)));
}
