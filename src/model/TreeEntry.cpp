// The tree entry's structure, attachments, listener lists and plain defaults.
#include "model/TreeEntry.h"

#include <tinyxml2.h>

#include <set>

#include "foundation/desktop/ShellServices.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/runtime/Interface.h"
#include "foundation/runtime/Lock.h"
#include "model/CurrentEntry.h"
#include "model/DataNote.h"
#include "model/DocumentView.h"
#include "model/EntryClipboard.h"
#include "model/EntryCommands.h"
#include "model/EntryFields.h"
#include "model/NewChildEntry.h"
#include "model/Notifications.h"
#include "model/OSpider.h"
#include "model/TreeAddBehind.h"
#include "model/TreeAddChild.h"
#include "model/TreeDocument.h"
#include "model/TreeEntryFactory.h"
#include "model/TreeImageList.h"
#include "model/TreeMark.h"
#include "model/TreeModify.h"
#include "model/XmlFields.h"
#include "model/XmlKeptElements.h"
#include "platform/Archive.h"
#include "platform/Menu.h"

IMPLEMENT_SERIAL(CTreeEntry, CObject, 1)

CTreeEntry::~CTreeEntry()
{
    // FindDocument climbs m_pParent, so the parent links must still be valid here; ForgetEntry
    // runs only for a document that IsExistingDocument still accepts.
    CTreeDocument* document = FindDocument();
    if (CTreeDocument::IsExistingDocument(document))
        document->ForgetEntry(this);
    // Removal listeners are told while the data note still exists, since the note is deleted only
    // below.
    NotifyRemovedListeners();
    // A selection that dies with its document must not be read afterwards.
    if (theCurrentEntry == this)
        theCurrentEntry = nullptr;
    // The entry owns its data note; the pointer is cleared so nothing later in destruction can
    // reach the deleted note.
    delete m_pDataNote;
    m_pDataNote = nullptr;
}

// Serialize itself reads and writes no bytes. It only drops the note on loading and provides one
// on storing, and the type's fields follow in SerializeFields.
void CTreeEntry::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        SetDataNote(nullptr);
    else
        EnsureDataNote();
}

// --- attachments ------------------------------------------------------------------------------------------

CObject* CTreeEntry::QueryInterface(int id)
{
    // Ids become keys by their decimal text, so QueryInterface(7) finds the object set under "7".
    // QueryInterfaceHook is not consulted here.
    return FindAttachment(IntToStr(id));
}

CObject* CTreeEntry::QueryInterfaceHook(int)
{
    return nullptr;
}

// The entry is erased before the object is deleted, so the map never holds the pointer while its
// destructor runs. With deleteIt FALSE the caller takes the object back.
BOOL CTreeEntry::RemoveAttachment(const CString& key, BOOL deleteIt)
{
    auto it = m_attachments.find(key);
    if (it == m_attachments.end())
        return FALSE;
    CInterface* object = it->second;
    m_attachments.erase(it);
    if (deleteIt)
        delete object;
    return TRUE;
}

BOOL CTreeEntry::RemoveFirstAttachment(BOOL deleteIt)
{
    if (m_attachments.empty())
        return FALSE;
    // The map is ordered by key, so the first attachment is the one with the smallest key in that
    // ordering, not the first one set.
    return RemoveAttachment(m_attachments.begin()->first, deleteIt);
}

void CTreeEntry::GetAttachmentKeys(CStringArray& keys) const
{
    // Keys are appended; whatever the array held before stays.
    for (const auto& pair : m_attachments)
        keys.Add(pair.first);
}

void CTreeEntry::ForEachAttachment(const std::function<void(CInterface*, const CString&)>& action)
{
    // The loop runs over a snapshot taken on entry, so the action may add or remove attachments
    // without breaking the iteration.
    const auto attachments = m_attachments;
    for (const auto& pair : attachments)
        action(pair.second, pair.first);
}

CObject* CTreeEntry::FindAttachment(const CString& key) const
{
    auto it = m_attachments.find(key);
    return it == m_attachments.end() ? nullptr : it->second;
}

// The destructor does not delete attachments; only RemoveAttachment or RemoveFirstAttachment with
// deleteIt TRUE does.
void CTreeEntry::SetAttachment(const CString& key, CInterface* object)
{
    m_attachments[key] = object;
}

// --- plain values and defaults -------------------------------------------------------------------------

CString CTreeEntry::GetIconFile() const
{
    return "default.jpg";
}

CString CTreeEntry::GetDisplayName() const
{
    return GetTreeLabel();
}

CMenu* CTreeEntry::LoadContextMenu()
{
    // The result is null when the type has neither a copy command nor new-child commands.
    // Otherwise the one menu member is rebuilt on each call, and the entry keeps owning it.
    const std::vector<NewChildCommand> commands = GetNewChildCommands();
    if (GetCopyCommandId() == 0 && commands.empty())
        return nullptr;
    // Only the id and text go into the menu; the list name is used later by OnContextCommand.
    std::vector<std::pair<UINT, const char*>> items;
    for (const NewChildCommand& command : commands)
        items.emplace_back(command.command, command.text);
    // The menu object is created once and reused, so a returned pointer stays valid for the
    // entry's lifetime.
    if (!m_pContextMenu)
        m_pContextMenu = std::make_unique<CMenu>();
    BuildSharedContextMenu(*m_pContextMenu, GetCopyCommandId(), items);
    return m_pContextMenu.get();
}

CMenu* CTreeEntry::LoadEntryContextMenu(std::initializer_list<std::pair<UINT, const char*>> ownItems)
{
    if (!m_pContextMenu)
        m_pContextMenu = std::make_unique<CMenu>();
    BuildSharedContextMenu(*m_pContextMenu, GetCopyCommandId(), ownItems);
    return m_pContextMenu.get();
}

UINT CTreeEntry::GetCopyCommandId() const
{
    // An unregistered type gives 0, which LoadContextMenu reads as having no shared commands.
    const TreeEntryType* type = FindTreeEntryType(*this);
    return type ? type->copyCommand : 0;
}

int CTreeEntry::GetStateFlag() const
{
    return m_nStateFlag;
}

void CTreeEntry::SetStateFlag(int flag)
{
    m_nStateFlag = flag;
}

void CTreeEntry::OnInserted() {}

int CTreeEntry::OnContextCommand(UINT commandId)
{
    // A shared command may have deleted the entry: nothing of it is touched afterwards.
    if (RunSharedEntryCommand(this, GetCopyCommandId(), commandId))
        return 0;
    for (const NewChildCommand& command : GetNewChildCommands())
    {
        // The nonzero test keeps separators from matching. Without it, a commandId of 0 would run
        // the first separator's list.
        if (command.command != 0 && command.command == commandId)
        {
            // Only the first matching command runs. A null result, when the child cannot be made,
            // is ignored and 0 is still returned.
            NewSelectedChild(command.listName);
            break;
        }
    }
    return 0;
}

void CTreeEntry::OnCopyCreated() {}

void CTreeEntry::RaiseStateFlag()
{
    m_nStateFlag = 1;
}

BOOL CTreeEntry::DropDataObject(COleDataObject* dataObject, DROPEFFECT, CDocument* document)
{
    const TreeEntryType* type = FindTreeEntryType(*this);
    // An unregistered type refuses every drop; the drop effect is not looked at.
    return type ? DropOntoRegisteredEntry(this, *type, dataObject, document) : FALSE;
}

void CTreeEntry::PasteFromClipboard()
{
    if (const TreeEntryType* type = FindTreeEntryType(*this))
        PasteRegisteredEntryFromClipboard(this, *type);
}

void CTreeEntry::CopyToClipboard()
{
    CopyEntryToClipboard(this);
}

void CTreeEntry::OnAfterPasteSaved() {}

void CTreeEntry::OnAfterInsert() {}

void CTreeEntry::OnSelected()
{
    FireEntrySelected(this, 0);
}

BOOL CTreeEntry::OnUpdateContextCommand(UINT commandId, CCmdUI*)
{
    // Only the type's own new-child commands are enabled here; the shared commands are not
    // answered, and the command UI is not touched.
    for (const NewChildCommand& command : GetNewChildCommands())
    {
        if (command.command != 0 && command.command == commandId)
            return TRUE;
    }
    return FALSE;
}

void CTreeEntry::PrepareChildCount() {}

int CTreeEntry::GetCopyFlag() const
{
    return m_nCopyFlag;
}

void CTreeEntry::SetCopyFlag(int flag)
{
    m_nCopyFlag = flag;
}

CTreeEntry* CTreeEntry::GetParent() const
{
    return m_pParent;
}

void CTreeEntry::SetParent(CTreeEntry* parent)
{
    // Only the link is set; no list changes. InsertIntoList sets parent and owner list together.
    m_pParent = parent;
}

CObArray* CTreeEntry::GetOwnerList() const
{
    return m_pOwnerList;
}

void CTreeEntry::SetOwnerList(CObArray* list)
{
    m_pOwnerList = list;
}

namespace
{
// The first child class the type registered that the object is of, with a declared list taking it; null for
// none.
const TreeEntryChild* RegisteredChildFor(CTreeEntry& entry, const CObject* object)
{
    // An entry without declared lists adopts nothing, even if its type registers child classes.
    const TreeEntryType* type = FindTreeEntryType(entry);
    if (!type || entry.GetChildLists().empty())
        return nullptr;
    for (const TreeEntryChild& child : type->children)
    {
        // Registration order decides. A child class whose list is not declared is passed over, and
        // a later registered class may still match.
        if (IsObjectOfClass(object, child.className) && entry.GetChildList(child.listName))
            return &child;
    }
    return nullptr;
}
}  // namespace

BOOL CTreeEntry::CanAdopt(CObject* object)
{
    // TRUE means AdoptChild will find a list. AdoptChild can still return null when the object is
    // no CTreeEntry or the new child cannot be made.
    return RegisteredChildFor(*this, object) ? TRUE : FALSE;
}

CTreeEntry* CTreeEntry::AdoptChild(CObject* object)
{
    CTreeEntry* source = DynamicDownCast<CTreeEntry>(object);
    const TreeEntryChild* child = RegisteredChildFor(*this, object);
    if (!source || !child)
        return nullptr;
    // No null check is needed here, since RegisteredChildFor only returns a child whose list
    // GetChildList resolved through the same FindDeclaredList.
    const EntryChildList* declared = FindDeclaredList(child->listName);
    // The copy is made as the registered class (its type name is the class name without the leading C).
    CObArray* list = declared->Get(*this);
    NewChildEntry scope(this, &list, child->className + 1, declared->GetAppend());
    if (!scope.GetEntry())
        return nullptr;
    // With TRUE the children are copied as well, so adoption is a deep copy. The source object is
    // left as it was and stays with its owner.
    scope.GetEntry()->CopyFrom(source, TRUE);
    return scope.GetEntry();
}

BOOL CTreeEntry::InsertFromDataObject(COleDataObject* dataObject, int index)
{
    const TreeEntryType* type = FindTreeEntryType(*this);
    return type ? InsertRegisteredEntryFromDataObject(this, *type, dataObject, index) : FALSE;
}

CTreeEntry* CTreeEntry::GetPreviousShownChild(CTreeEntry* child)
{
    // Lists are walked in declared order. Hidden entries and objects that are no CTreeEntry are
    // skipped without resetting lastShown. Example: with [A shown, B hidden, C], asking for C
    // gives A.
    CTreeEntry* lastShown = nullptr;
    for (const EntryChildList& declared : GetChildLists())
    {
        CObArray* list = declared.Get(*this);
        for (int i = 0; list && i < list->GetSize(); ++i)
        {
            CTreeEntry* entry = DynamicDownCast<CTreeEntry>(list->GetAt(i));
            if (!entry)
                continue;
            if (entry == child)
                return lastShown;
            if (entry->IsShownInTree())
                lastShown = entry;
        }
    }
    return lastShown;
}

const EntryChildList* CTreeEntry::FindDeclaredList(const CString& listName) const
{
    for (const EntryChildList& list : GetChildLists())
    {
        // With duplicate names the first declared list wins.
        if (listName == list.GetName())
            return &list;
    }
    return nullptr;
}

CObArray* CTreeEntry::GetChildList(const CString& listName)
{
    const EntryChildList* declared = FindDeclaredList(listName);
    return declared ? declared->Get(*this) : nullptr;
}

CString CTreeEntry::GetChildListName(CObArray* list)
{
    for (const EntryChildList& declared : GetChildLists())
    {
        // A null list or an undeclared list matches nothing and gives "".
        if (list && list == declared.Get(*this))
            return declared.GetName();
    }
    return "";
}

const EntryChildLists& CTreeEntry::GetChildLists() const
{
    // A static empty declaration keeps the returned reference valid, and it turns every
    // list-driven default into a no-op for the base.
    static const EntryChildLists none;
    return none;
}

CTreeEntry* CTreeEntry::NewSelectedChild(const char* listName)
{
    const EntryChildList* declared = FindDeclaredList(listName);
    if (!declared)
        return nullptr;
    CObArray* list = declared->Get(*this);
    // The list name is handed on as the new child's type name, as lists are named by the type name
    // of their elements. The pointer is read while the scope object is alive.
    NewChildEntry scope(this, &list, listName, declared->GetAppend());
    scope.SetSelect(1);
    return scope.GetEntry();
}

void CTreeEntry::DeleteChildLists()
{
    for (const EntryChildList& list : GetChildLists())
    {
        // Lists that were never created are skipped; the arrays themselves are not freed.
        if (CObArray* children = list.Get(*this))
            DeleteEntriesInOrder(children);
    }
}

CString CTreeEntry::GetTreeLabel() const
{
    // GetDisplayName, GetListLabel and GetDescription, and through it GetToolTip, fall back to
    // this label.
    return "***";
}

CString CTreeEntry::GetListLabel() const
{
    return GetTreeLabel();
}

CString CTreeEntry::GetHelpPage() const
{
    return "";
}

int CTreeEntry::GetImageIndex() const
{
    // An unregistered class gives an empty type name for the image lookup.
    return GetTreeImageIndex(GetTypeName());
}

CString CTreeEntry::GetToolTip() const
{
    return GetDescription();
}

COLORREF CTreeEntry::GetTextColor() const
{
    return 0xFFFFFF;
}

CString CTreeEntry::GetDescription() const
{
    return GetTreeLabel();
}

void CTreeEntry::Recalculate() {}

void CTreeEntry::Check(IDocumentView*) {}

void CTreeEntry::ResetToDefaults()
{
    // A type without lists keeps its note. A container deletes its children before its note.
    if (GetChildLists().empty())
        return;
    DeleteChildLists();
    SetDataNote(nullptr);
}

const EntryFieldList& CTreeEntry::GetFields() const
{
    static const EntryFieldList none;
    return none;
}

CString CTreeEntry::GetProperty(const CString& name) const
{
    // The value starts empty, and the field list fills it only for a declared name.
    CString value;
    GetFields().GetProperty(*this, name, value);
    return value;
}

void CTreeEntry::ReplacePlaceholders(CString& text)
{
    GetFields().ReplacePlaceholders(*this, text);
}

BOOL CTreeEntry::SetProperty(const CString& name, const CString& value)
{
    return GetFields().SetProperty(*this, name, value);
}

BOOL CTreeEntry::SerializeFields(CArchive& ar, int& storeVersion)
{
    if (ar.IsStoring())
    {
        // The version is written even when it is not 1. The fields are then left out, and FALSE
        // keeps the child lists out too.
        ar << storeVersion;
        if (storeVersion != 1)
            return FALSE;
    }
    else
    {
        int version = 0;
        ar >> version;
        // A full archive resets the entry before the version is checked. A record of version 3
        // therefore still empties the lists, then returns FALSE with nothing more read.
        if (WithLists(ar))
            ResetToDefaults();
        if (version != 1)
            return FALSE;
        // This is reached only with version 1, so under the flag storeVersion becomes 1.
        if (theNoUpdateFlag == 1)
            storeVersion = version;
    }
    GetFields().Serialize(ar, *this);
    return TRUE;
}

tinyxml2::XMLElement* CTreeEntry::NewXmlElementWithFields(tinyxml2::XMLNode* parent, const CString& elementName)
{
    tinyxml2::XMLElement* element = NewEntryElement(parent, elementName, GetTypeName());
    // The qualified call runs the base WriteXml, not an override. The element is not yet in
    // parent; WriteXmlEntry inserts it last.
    CTreeEntry::WriteXml(element, elementName);
    GetFields().WriteXml(element, *this);
    return element;
}

BOOL CTreeEntry::ReadXmlFieldsFrom(tinyxml2::XMLElement* element)
{
    if (!element)
        return FALSE;
    // The base ReadXml is called here, not an override.
    CTreeEntry::ReadXml(element);
    GetFields().ReadXml(element, *this);
    return TRUE;
}

void CTreeEntry::SerializeEntry(CArchive& ar, int& storeVersion)
{
    CTreeEntry::Serialize(ar);
    // Child lists follow only when the fields were handled, so a record of another version carries
    // no lists in either direction.
    if (SerializeFields(ar, storeVersion))
        SerializeChildLists(ar);
}

void CTreeEntry::SerializeChildLists(CArchive& ar)
{
    const BOOL withLists = WithLists(ar);
    // Writer and reader walk the same declared order, so the order of GetChildLists must not
    // change between storing and loading.
    for (const EntryChildList& list : GetChildLists())
    {
        if (ar.IsLoading())
            ReadTypedList(this, ar, list.Get(*this), list.GetClassName(), withLists);
        else
            WriteTypedList(ar, list.Get(*this), withLists);
    }
}

BOOL CTreeEntry::ReadXmlEntry(tinyxml2::XMLElement* element, CXmlKeptElements* kept)
{
    if (!ReadXmlFieldsFrom(element))
        return FALSE;
    // Collects the child elements the lists consumed, so CollectUnread keeps only what neither the
    // fields nor the lists read. WriteXmlEntry puts that back through Restore.
    std::set<const tinyxml2::XMLElement*> taken;
    for (const EntryChildList& list : GetChildLists())
    {
        // Each declared list is dereferenced here, so every declared list must exist before an XML
        // read.
        for (const tinyxml2::XMLElement* child :
             ReadXmlChildList(element, list.GetName(), *list.Get(*this), FindDocument(), this, list.GetXmlClassName()))
            taken.insert(child);
    }
    if (kept)
        kept->CollectUnread(element, GetFields(), taken);
    return TRUE;
}

BOOL CTreeEntry::WriteXmlEntry(tinyxml2::XMLNode* parent, const CString& elementName, const CXmlKeptElements* kept)
{
    tinyxml2::XMLElement* element = NewXmlElementWithFields(parent, elementName);
    // Output order is fields, lists in declared order, then kept elements. The element is appended
    // to parent only after it is complete.
    for (const EntryChildList& list : GetChildLists())
        WriteXmlChildList(element, list.GetName(), *list.Get(*this));
    if (kept)
        kept->Restore(element);
    parent->InsertEndChild(element);
    return TRUE;
}

BOOL CTreeEntry::IsIdle()
{
    // After the wait, still-running work gives FALSE.
    CRunning::WaitForEnd(2000);
    return CRunning::IsRunning() ? FALSE : TRUE;
}

BOOL CTreeEntry::AcceptsDrop()
{
    return TRUE;
}

BOOL CTreeEntry::IsIdleDefault()
{
    return IsIdle();
}

BOOL CTreeEntry::IsShownInTree()
{
    return TRUE;
}

BOOL CTreeEntry::ReadXml(tinyxml2::XMLElement*)
{
    return TRUE;
}

BOOL CTreeEntry::WriteXml(tinyxml2::XMLNode*, const CString&)
{
    return TRUE;
}

BOOL CTreeEntry::CanInsertFromDataObject(COleDataObject* dataObject, int)
{
    const TreeEntryType* type = FindTreeEntryType(*this);
    return type ? CanInsertIntoRegisteredEntry(this, *type, dataObject) : FALSE;
}

COleDataSource* CTreeEntry::CreateDataSource()
{
    return FindTreeEntryType(*this) ? CreateRegisteredDataSource(this) : nullptr;
}

void CTreeEntry::SetDataNote(CDataNote* note)
{
    // Without this guard, setting the current note again would delete it and keep a dangling
    // pointer. Passing null deletes the note; a new note becomes the entry's to delete.
    if (note == m_pDataNote)
        return;
    delete m_pDataNote;
    m_pDataNote = note;
}

void CTreeEntry::SetDataNoteIdIfUnset(int id)
{
    // -1 marks an unset id. A note with any other id, or no note, is left alone.
    if (m_pDataNote && m_pDataNote->GetId() == -1)
        m_pDataNote->SetId(id);
}

int CTreeEntry::GetInsertingFlag() const
{
    return m_nInsertingFlag;
}

void CTreeEntry::SetInsertingFlag(int flag)
{
    m_nInsertingFlag = flag;
}

CString CTreeEntry::GetFormViewClass() const
{
    const TreeEntryType* type = FindTreeEntryType(*this);
    // Both this and GetTypeName give "" for a class that is not registered.
    return type ? type->editorView : "";
}

CString CTreeEntry::GetTypeName() const
{
    const TreeEntryType* type = FindTreeEntryType(*this);
    return type ? type->typeName : "";
}

void CTreeEntry::PrepareMove() {}

// --- document ---------------------------------------------------------------------------------------------

CTreeDocument* CTreeEntry::FindDocument() const
{
    // The nearest document on the way up wins. An entry without one under a parent attached to D
    // gives D, and a root without one gives null.
    for (const CTreeEntry* level = this; level; level = level->m_pParent)
    {
        if (level->m_pDocument)
            return level->m_pDocument;
    }
    return nullptr;
}

CTreeDocument* CTreeEntry::GetMainDocument()
{
    // Not cached: a cached pointer would outlive a document that closed while the entry lives on.
    return CTreeDocument::GetMainDocument(FindDocument());
}

void CTreeEntry::SetDocument(CTreeDocument* document)
{
    // Unlike AttachToDocument, this gives no note and registers nothing.
    m_pDocument = document;
}

CTreeDocument* CTreeEntry::GetDocument()
{
    return FindDocument();
}

BOOL CTreeEntry::NotifyDocumentInserted()
{
    if (CTreeDocument* document = FindDocument())
        document->OnEntryInserted(this);
    // TRUE is returned with or without a document.
    return TRUE;
}

BOOL CTreeEntry::CanModify()
{
    CTreeDocument* document = FindDocument();
    // Without a document, modifying and deleting are both allowed.
    return document ? document->CanModifyEntry(this) : TRUE;
}

BOOL CTreeEntry::CanDelete()
{
    CTreeDocument* document = FindDocument();
    return document ? document->CanDeleteEntry(this) : TRUE;
}

BOOL CTreeEntry::NotifyDeleted()
{
    if (CTreeDocument* document = FindDocument())
        document->OnEntryDeleted(this);
    return TRUE;
}

void CTreeEntry::SetDocumentBusy(BOOL busy)
{
    if (CTreeDocument* document = FindDocument())
        document->SetBusy(busy);
}

BOOL CTreeEntry::IsDocumentBusy()
{
    CTreeDocument* document = FindDocument();
    // A detached entry counts as busy.
    return document ? document->IsBusy() : TRUE;
}

// --- structure ------------------------------------------------------------------------------------------

void CTreeEntry::AddToList(CObArray** list, CTreeEntry* parent, BOOL notify)
{
    // An index of -1 means append.
    InsertIntoList(list, parent, notify, -1);
}

void CTreeEntry::InsertIntoList(CObArray** list, CTreeEntry* parent, BOOL notify, int index)
{
    // The list is created through the double pointer, so the owner's own member receives the new
    // array.
    if (!*list)
        *list = new CObArray;
    SetParent(parent);
    SetOwnerList(*list);
    // A root entry, with null parent, is attached to no document.
    AttachToDocument(parent ? parent->FindDocument() : nullptr);
    if (index < 0)
        (*list)->Add(this);
    else
        (*list)->InsertAt(index, this);
    // The hint is sent only after the entry is in the list, so GetPreviousShownChild finds it
    // there rather than returning the last shown child of all.
    if (notify)
        SendInsertionHint();
    OnInserted();
}

void CTreeEntry::SendInsertionHint()
{
    CTreeDocument* mainDocument = GetMainDocument();
    // Roots and entries without a main document send no hint. A first shown child gets an
    // add-child hint; any other child gets add-behind after its previous shown sibling.
    if (!mainDocument || !m_pParent)
        return;
    if (CTreeEntry* previous = m_pParent->GetPreviousShownChild(this))
        mainDocument->SendAddBehindHint(m_pParent, previous, this);
    else
        mainDocument->SendAddChildHint(m_pParent, this);
}

int CTreeEntry::CountChildren(BOOL shownOnly)
{
    PrepareChildCount();
    int count = 0;
    ForEachDescendant(this,
                      [&](CTreeEntry* child)
                      {
                          // Only direct children count, checked by their parent link. With
                          // shownOnly FALSE, hidden children count too.
                          if (child->GetParent() == this && (!shownOnly || child->IsShownInTree()))
                              ++count;
                          return FALSE;
                      });
    return count;
}

BOOL CTreeEntry::HasChildren(BOOL shownOnly)
{
    return CountChildren(shownOnly) > 0 ? TRUE : FALSE;
}

bool LiesWithin(const CTreeEntry* entry, const CTreeEntry* ancestor)
{
    if (!ancestor)
        return false;
    // The climb starts at the entry itself, so LiesWithin(x, x) is true.
    for (const CTreeEntry* level = entry; level; level = level->GetParent())
    {
        if (level == ancestor)
            return true;
    }
    return false;
}

CDocument* CTreeEntry::MarkInViews(int mode)
{
    CTreeDocument* mainDocument = GetMainDocument();
    // The result is null, and no hint is sent, when there is no main document.
    if (mainDocument)
        mainDocument->SendMarkHint(this, mode);
    return mainDocument;
}

void CTreeEntry::SendModifyHint(IDocumentView* sourceView)
{
    CTreeModify hint(this, sourceView);
    // With no main document, the entry takes the document of the view's edited entry by setting
    // the pointer directly, with no note or register. The lookup below then runs again.
    if (sourceView && !GetMainDocument())
    {
        if (CTreeEntry* edited = sourceView->GetEditedEntry())
            m_pDocument = edited->FindDocument();
    }
    if (CTreeDocument* mainDocument = GetMainDocument())
        mainDocument->UpdateAllViews(nullptr, kHintModify, &hint);
}

int CTreeEntry::CommonAncestorCount(CTreeEntry* other)
{
    auto ancestors = [](CTreeEntry* entry)
    {
        std::vector<CTreeEntry*> chain;
        for (CTreeEntry* level = entry ? entry->GetParent() : nullptr; level; level = level->GetParent())
            chain.insert(chain.begin(), level);
        return chain;
    };
    const std::vector<CTreeEntry*> mine = ancestors(this);
    const std::vector<CTreeEntry*> theirs = ancestors(other);
    std::size_t count = 0;
    while (count < mine.size() && count < theirs.size() && mine[count] == theirs[count])
        ++count;
    return static_cast<int>(count);
}

BOOL CTreeEntry::BuildStructurpath(CStringArray& path)
{
    // The recursion reaches the root first, which clears the array, so ids are added from the root
    // down. Example: root id 1 and child id 7 in list "Foo" give ["1","Foo","7"].
    if (m_pParent)
        m_pParent->BuildStructurpath(path);
    else
        path.RemoveAll();
    if (m_pOwnerList && m_pParent)
        path.Add(m_pParent->GetChildListName(m_pOwnerList));
    // Each level may create its note on the way through.
    EnsureDataNote();
    if (!m_pDataNote)
        return FALSE;
    path.Add(IntToStr(m_pDataNote->GetId()));
    return TRUE;
}

// --- listener lists ---------------------------------------------------------------------------------------

namespace
{
BOOL RemoveListenerAt(CTreeEntry::CListenerArray& list, int index, BOOL deleteIt)
{
    // An index out of range gives FALSE and leaves the list unchanged.
    if (index < 0 || index >= list.GetSize())
        return FALSE;
    CTreeEntryNotify* listener = list.GetAt(index);
    list.RemoveAt(index);
    if (deleteIt)
        delete listener;
    return TRUE;
}

BOOL RemoveListener(CTreeEntry::CListenerArray& list, CTreeEntryNotify* listener, BOOL deleteIt)
{
    // Find gives the first occurrence only, so a listener added twice needs two removals.
    const int index = list.Find(listener);
    return index >= 0 ? RemoveListenerAt(list, index, deleteIt) : FALSE;
}

int ForEachListener(CTreeEntry::CListenerArray& list, const std::function<void(CTreeEntryNotify*)>& action)
{
    // The count is read again after each call: a listener may remove itself.
    for (int i = 0; i < list.GetSize(); ++i)
        action(list.GetAt(i));
    return list.GetSize();
}

void CallListeners(CTreeEntry::CListenerArray& list, CTreeEntry* entry)
{
    ForEachListener(list,
                    [entry](CTreeEntryNotify* listener)
                    {
                        // Listeners without a handler are skipped.
                        if (const auto handler = listener->GetHandler())
                            handler(entry, 0);
                    });
}
}  // namespace

BOOL CTreeEntry::RemoveListAAt(int index, BOOL deleteIt)
{
    return RemoveListenerAt(m_listenersA, index, deleteIt);
}

BOOL CTreeEntry::RemoveFromListA(CTreeEntryNotify* listener, BOOL deleteIt)
{
    return RemoveListener(m_listenersA, listener, deleteIt);
}

int CTreeEntry::ForEachInListA(const std::function<void(CTreeEntryNotify*)>& action)
{
    return ForEachListener(m_listenersA, action);
}

BOOL CTreeEntry::RemoveListBAt(int index, BOOL deleteIt)
{
    return RemoveListenerAt(m_listenersB, index, deleteIt);
}

BOOL CTreeEntry::RemoveFromListB(CTreeEntryNotify* listener, BOOL deleteIt)
{
    return RemoveListener(m_listenersB, listener, deleteIt);
}

int CTreeEntry::ForEachInListB(const std::function<void(CTreeEntryNotify*)>& action)
{
    return ForEachListener(m_listenersB, action);
}

void CTreeEntry::NotifyRemovedListeners()
{
    // With an empty list A, the descendants are not walked at all.
    if (m_listenersA.IsEmpty())
        return;
    std::vector<CTreeEntry*> descendants;
    ForEachDescendant(this,
                      [&](CTreeEntry* entry)
                      {
                          descendants.push_back(entry);
                          return TRUE;
                      });
    // Every call goes to this entry's own list A, with each descendant as argument, in reverse
    // visiting order; this entry comes last.
    for (auto it = descendants.rbegin(); it != descendants.rend(); ++it)
        CallListeners(m_listenersA, *it);
    CallListeners(m_listenersA, this);
}

void CTreeEntry::NotifyChangedListeners()
{
    // The global changed event fires before the B listeners.
    FireEntryChanged(this, 0);
    CallListeners(m_listenersB, this);
}

// --- helpers for containers -----------------------------------------------------------------------------

void CTreeEntry::SpiderList(CObArray* list, CSpider* visitor)
{
    if (!list)
        return;
    for (int i = 0; i < list->GetSize(); ++i)
    {
        // Objects that are no CTreeEntry are skipped; a null list does nothing.
        if (CTreeEntry* child = DynamicDownCast<CTreeEntry>(list->GetAt(i)))
            child->AcceptSpider(visitor);
    }
}

void CTreeEntry::AttachListToDocument(CObArray* list, CDocument* document)
{
    if (!list)
        return;
    for (int i = 0; i < list->GetSize(); ++i)
    {
        if (CTreeEntry* child = DynamicDownCast<CTreeEntry>(list->GetAt(i)))
            child->AttachToDocument(document);
    }
}

void CTreeEntry::DeleteListEntries(CObArray* list)
{
    if (!list)
        return;
    while (!list->IsEmpty())
    {
        // Removing from the back avoids shifting the array. Each pointer leaves the list before it
        // is deleted, so the list never holds a deleted entry.
        CObject* object = list->GetAt(list->GetUpperBound());
        list->RemoveAt(list->GetUpperBound());
        delete object;
    }
}

BOOL CTreeEntry::WithLists(const CArchive& ar)
{
    // Any other name, including an empty one, counts as a full archive with lists.
    return ar.m_strFileName != "." ? TRUE : FALSE;
}

CString CTreeEntry::GetDataNoteIdText() const
{
    return m_pDataNote ? IntToStr(m_pDataNote->GetId()) : CString("-");
}
