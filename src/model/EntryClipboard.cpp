#include "model/EntryClipboard.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "foundation/containers/ArchiveCopy.h"
#include "model/CollectTreeReference.h"
#include "model/DataNote.h"
#include "model/Enthaelt.h"
#include "model/EntryFields.h"
#include "model/OSpider.h"
#include "model/PrepareMove.h"
#include "model/SaveAll.h"
#include "model/TreeDocument.h"
#include "model/spCollectReference.h"
#include "model/spCopyCreated.h"
#include "model/spInitReferences.h"
#include "model/spRenewReference.h"
#include "platform/Archive.h"
#include "platform/ClipboardFormat.h"
#include "platform/MemFile.h"

int TreeMoveInProgress = 0;

namespace
{
// The hint after which every project tree stops storing its editor view until the move is over.
constexpr LPARAM kHintBeforeDragMove = 11;

// Entry class name -> the classes its child lists may hold.
std::map<std::string, std::vector<std::string>>& ChildClasses()
{
    static std::map<std::string, std::vector<std::string>> classes;
    return classes;
}

// The classes an archive of the entry class may create: the class itself, the list containers and, following
// the registered child classes, every class that can hang below it.
std::vector<const CRuntimeClass*> AllowedClasses(const CRuntimeClass* entryClass)
{
    std::vector<const CRuntimeClass*> allowed = {entryClass};
    // The list containers, and the data note that entry types carrying their identity write as an object.
    for (const char* container : {"CObArray", "CPropertySort", "CDataNote"})
    {
        if (const CRuntimeClass* cls = CRuntimeClass::FromName(container))
            allowed.push_back(cls);
    }
    for (std::size_t i = 0; i < allowed.size(); ++i)
    {
        for (const auto& [parentName, childNames] : ChildClasses())
        {
            const CRuntimeClass* parent = CRuntimeClass::FromName(parentName.c_str());
            if (!parent || !allowed[i]->IsDerivedFrom(parent))
                continue;
            for (const std::string& childName : childNames)
            {
                const CRuntimeClass* child = CRuntimeClass::FromName(childName.c_str());
                if (child && std::find(allowed.begin(), allowed.end(), child) == allowed.end())
                    allowed.push_back(child);
            }
        }
    }
    return allowed;
}

int IndexInList(const CObArray* list, const CObject* entry)
{
    return list ? list->Find(entry) : -1;
}

CTreeDocument* OpenDocumentReadyForChange(CDocument* document)
{
    if (!IsOpenTreeDocument(document))
        return nullptr;
    auto* treeDocument = static_cast<CTreeDocument*>(document);
    return treeDocument->CommitPendingEdits() ? treeDocument : nullptr;
}

// The entry and all its descendants.
std::vector<CTreeEntry*> SubtreeOf(CTreeEntry* entry)
{
    std::vector<CTreeEntry*> entries = {entry};
    ForEachDescendant(entry,
                      [&](CTreeEntry* descendant)
                      {
                          entries.push_back(descendant);
                          return TRUE;
                      });
    return entries;
}

// The ids the entries of a subtree carry, in walk order (-1 for an entry without data note).
std::vector<int> IdsOf(const std::vector<CTreeEntry*>& entries)
{
    std::vector<int> ids;
    for (CTreeEntry* entry : entries)
        ids.push_back(entry->GetDataNote() ? entry->GetDataNote()->GetId() : -1);
    return ids;
}

// Gives the pasted subtree fresh ids in the container's document and points the references inside it to them.
// The pairs are built from the ids the entries carried in the data, since attaching them may already have moved
// a clashing id.
void RenewIds(CTreeEntry* entry, CTreeDocument* document, const std::vector<int>& readIds)
{
    CObArray collected;
    CspCollectReference collect(document, &collected);
    entry->AcceptSpider(&collect);
    for (int i = 0; i < collected.GetSize(); ++i)
        delete collected.GetAt(i);
    collected.RemoveAll();

    const std::vector<CTreeEntry*> entries = SubtreeOf(entry);
    CObArray pairs;
    for (std::size_t i = 0; i < entries.size() && i < readIds.size(); ++i)
    {
        const int newId = entries[i]->GetDataNote() ? entries[i]->GetDataNote()->GetId() : 0;
        if (readIds[i] > 0 && readIds[i] != newId)
            pairs.Add(new CCollectTreeReference(newId, readIds[i]));
    }
    CspRenewReference renew(&pairs);
    entry->AcceptSpider(&renew);
    for (int i = 0; i < pairs.GetSize(); ++i)
        delete pairs.GetAt(i);
    pairs.RemoveAll();
}

// The entry that the last insert of a move put into the tree.
CTreeEntry* s_pMovedCopy = nullptr;
// The entry that the move in progress takes from its place.
CTreeEntry* s_pMovedOriginal = nullptr;

// Some entry types leave child lists out of their clipboard form, so that a copy of them arrives empty. A move is
// no copy: the children of such a list go over from the moved original into the copy's list, which the data left
// empty, before the copy is announced.
void TakeOverOmittedChildren(CTreeEntry* original, CTreeEntry* copy)
{
    if (!original || original->GetRuntimeClass() != copy->GetRuntimeClass())
        return;
    for (const EntryChildList& declared : original->GetChildLists())
    {
        CObArray* from = declared.Get(*original);
        CObArray* to = copy->GetChildList(declared.GetName());
        if (!from || !to || from == to || from->GetSize() == 0 || to->GetSize() > 0)
            continue;
        for (int i = 0; i < from->GetSize(); ++i)
        {
            auto* child = static_cast<CTreeEntry*>(from->GetAt(i));
            to->Add(child);
            child->SetParent(copy);
            child->SetOwnerList(to);
        }
        from->RemoveAll();
    }
}

// A moved entry keeps its identity: every entry of the inserted copy takes the data note of its original (the
// original's subtree as it was before the move), as long as both subtrees have the same shape. Entry types whose
// archive form carries the data note arrive with their ids already; the others get them here. The originals' ids
// are out of the id map by now.
void TakeOverIdentities(const std::vector<CTreeEntry*>& originals, CTreeEntry* copy)
{
    // Ids are unique within one project only; a move into another project keeps the ids that project gave.
    if (originals.empty() || originals.front()->GetMainDocument() != copy->GetMainDocument())
        return;
    const std::vector<CTreeEntry*> copies = SubtreeOf(copy);
    if (originals.size() != copies.size())
        return;
    for (std::size_t i = 0; i < originals.size(); ++i)
    {
        if (originals[i]->GetRuntimeClass() != copies[i]->GetRuntimeClass())
            return;
    }
    for (std::size_t i = 0; i < originals.size(); ++i)
    {
        CDataNote* note = originals[i]->GetDataNote();
        CTreeDocument* document = copies[i]->FindDocument();
        // A child that went over to the copy itself keeps its own note.
        if (!note || !document || originals[i] == copies[i])
            continue;
        document->RemoveEntryId(copies[i]);
        copies[i]->SetDataNote(note->Clone());
        document->RaiseHighestId(note->GetId());
        document->RegisterEntryId(copies[i]);
    }
}

// Wires an entry read from a data object into the container's list at the index and announces it.
void WireIntoContainer(CTreeEntry* container, CTreeEntry* entry, CObArray** list, int index)
{
    const std::vector<int> readIds = IdsOf(SubtreeOf(entry));
    CTreeDocument* document = container->GetDocument();
    if (entry->GetDataNote() && document && document->FindEntryById(entry->GetDataNote()->GetId()))
        entry->SetDataNote(nullptr);
    entry->SetCopyFlag(1);
    if (!*list)
        *list = new CObArray;
    entry->SetOwnerList(*list);
    entry->SetParent(container);
    if (TreeMoveInProgress)
        TakeOverOmittedChildren(s_pMovedOriginal, entry);
    entry->AttachToDocument(container->FindDocument());

    CTreeDocument* mainDocument = container->GetMainDocument();
    if (mainDocument)
    {
        CspInitReferences init;
        init.SetPass(0);
        mainDocument->SendToRoot(&init);
    }
    if (!TreeMoveInProgress)
        RenewIds(entry, container->FindDocument(), readIds);

    (*list)->InsertAt(std::clamp(index, 0, (*list)->GetSize()), entry);

    CTreeEntry* previous = container->GetPreviousShownChild(entry);
    if (!TreeMoveInProgress)
    {
        CspCopyCreated copyCreated;
        entry->AcceptSpider(&copyCreated);
    }
    entry->EnsureDataNote();
    if (mainDocument)
    {
        if (previous)
            mainDocument->SendAddBehindHint(container, previous, entry);
        else
            mainDocument->SendAddChildHint(container, entry);
    }

    entry->OnInserted();
    entry->NotifyDocumentInserted();
    entry->OnAfterInsert();
    entry->SetInsertingFlag(1);
    CSaveAll saveAll;
    entry->AcceptSpider(&saveAll);
    entry->OnAfterPasteSaved();
    entry->SetCopyFlag(1);
    entry->NotifyModified();
    entry->SetInsertingFlag(0);
    // A paste is a change like any other: closing the project must offer to save it.
    if (CTreeDocument* own = entry->FindDocument())
        own->SetModifiedFlag(TRUE);
    if (mainDocument)
        mainDocument->SetModifiedFlag(TRUE);
    if (TreeMoveInProgress)
        s_pMovedCopy = entry;
}
}  // namespace

void InsertEntryIntoList(CTreeEntry* container, CTreeEntry* entry, CObArray** list, int index)
{
    WireIntoContainer(container, entry, list, index);
}

UINT EntryClipboardFormat(const char* formatName)
{
    return RegisterClipboardFormat(formatName);
}

void RegisterClipboardChildClasses(const char* className, std::initializer_list<const char*> childClassNames)
{
    std::vector<std::string>& children = ChildClasses()[className];
    for (const char* child : childClassNames)
    {
        if (std::find(children.begin(), children.end(), child) == children.end())
            children.emplace_back(child);
    }
}

// --- writing and reading -----------------------------------------------------------------------------------

BOOL WriteEntryBytes(CTreeEntry* entry, std::vector<BYTE>& bytes)
{
    if (!entry)
        return FALSE;
    try
    {
        // An archive without a name: the full form, child lists included.
        bytes = SerializeToBytes(*entry, "");
    }
    catch (const CException&)
    {
        return FALSE;
    }
    catch (const std::exception&)
    {
        return FALSE;
    }
    return TRUE;
}

COleDataSource* CreateEntryDataSource(CTreeEntry* entry, UINT format)
{
    std::vector<BYTE> bytes;
    if (!WriteEntryBytes(entry, bytes))
        return nullptr;
    auto* source = new COleDataSource;
    source->CacheGlobalData(format, bytes);
    return source;
}

CTreeEntry* ReadEntryFromDataObject(COleDataObject* dataObject, UINT format, const CRuntimeClass* entryClass)
{
    if (!dataObject || format == 0 || !entryClass || !entryClass->IsSerializable())
        return nullptr;
    std::optional<std::vector<BYTE>> block = dataObject->GetData(format);
    if (!block)
        return nullptr;
    CObject* object = entryClass->CreateObject();
    CTreeEntry* entry = DynamicDownCast<CTreeEntry>(object);
    if (!entry)
    {
        delete object;
        return nullptr;
    }
    // Whatever the bytes hold, a failed read leaves nothing behind and reaches no caller: the data may come from
    // another program or be damaged.
    try
    {
        CMemFile file(std::move(*block));
        CArchive ar(&file, CArchive::load, 4096);
        ar.SetAllowedClasses(AllowedClasses(entryClass));
        entry->Serialize(ar);
        ar.Close();
        // Bytes left over mean the block was not written by this entry class.
        if (file.GetPosition() != file.GetLength())
            CArchiveException::Throw(CArchiveException::genericException, CString());
    }
    catch (...)
    {
        delete entry;
        return nullptr;
    }
    return entry;
}

CTreeEntry* ReadEntryFromDataObject(COleDataObject* dataObject, UINT format, const char* className)
{
    return ReadEntryFromDataObject(dataObject, format, CRuntimeClass::FromName(className));
}

// --- the shared steps of paste and drop ---------------------------------------------------------------------

BOOL CanPasteFromDataObjectOf(const CRuntimeClass* entryClass, COleDataObject* dataObject, CDocument* document,
                              UINT format, CTreeEntry* target, CTreeEntry* parent, BOOL* result)
{
    if (!OpenDocumentReadyForChange(document))
    {
        *result = FALSE;
        return TRUE;
    }
    if (format == 0 || !dataObject || !target || !IsLiveTreeEntry(parent) || !parent->AcceptsDrop() ||
        !target->AcceptsDrop() || !dataObject->IsDataAvailable(format))
        return FALSE;
    std::unique_ptr<CTreeEntry> entry(ReadEntryFromDataObject(dataObject, format, entryClass));
    *result = entry ? TRUE : FALSE;
    return TRUE;
}

BOOL CanPasteFromDataObjectOf(const char* className, COleDataObject* dataObject, CDocument* document, UINT format,
                              CTreeEntry* target, CTreeEntry* parent, BOOL* result)
{
    const CRuntimeClass* entryClass = CRuntimeClass::FromName(className);
    if (!entryClass)
        return FALSE;
    return CanPasteFromDataObjectOf(entryClass, dataObject, document, format, target, parent, result);
}

BOOL PasteChildFromDataObject(COleDataObject* dataObject, CTreeEntry* entry, UINT format)
{
    if (format == 0 || !dataObject || !entry || !dataObject->IsDataAvailable(format))
        return FALSE;
    return entry->InsertFromDataObject(dataObject, 0) ? TRUE : FALSE;
}

BOOL PasteBehindEntry(COleDataObject* dataObject, CDocument* document, CTreeEntry* entry, CTreeEntry* parent,
                      CObArray* siblings, UINT format)
{
    if (!OpenDocumentReadyForChange(document))
        return FALSE;
    if (format == 0 || !dataObject || !dataObject->IsDataAvailable(format) || !IsLiveTreeEntry(parent) || !siblings)
        return FALSE;
    const int index = IndexInList(siblings, entry);
    if (index < 0)
        return FALSE;
    parent->AttachToDocument(document);
    return parent->InsertFromDataObject(dataObject, index + 1) ? TRUE : FALSE;
}

BOOL PasteBehindEntryAt(COleDataObject* dataObject, CDocument* document, CTreeEntry* entry, CTreeEntry* parent,
                        CObArray* siblings, int index, UINT format)
{
    if (index > 0)
        return FALSE;
    return PasteBehindEntry(dataObject, document, entry, parent, siblings, format);
}

BOOL DropAsChild(COleDataObject* dataObject, CTreeEntry* entry, UINT format, BOOL* handled)
{
    if (*handled || format == 0 || !dataObject || !entry || !dataObject->IsDataAvailable(format))
        return FALSE;
    *handled = TRUE;
    try
    {
        return entry->InsertFromDataObject(dataObject, 0) ? TRUE : FALSE;
    }
    catch (...)
    {
        return FALSE;
    }
}

BOOL InsertChildFromDataObject(CTreeEntry* container, COleDataObject* dataObject, int index,
                               const std::vector<CClipboardChildList>& children, const char* ownFormat)
{
    if (!container || !dataObject)
        return FALSE;
    for (const CClipboardChildList& child : children)
    {
        const UINT format = EntryClipboardFormat(child.formatName);
        if (format == 0 || !container->AcceptsDrop() || !dataObject->IsDataAvailable(format))
            continue;
        CTreeEntry* entry = ReadEntryFromDataObject(dataObject, format, child.className);
        if (!entry)
            return FALSE;
        WireIntoContainer(container, entry, child.list, index);
        return TRUE;
    }
    return PasteBehindEntryAt(dataObject, container->FindDocument(), container, container->GetParent(),
                              container->GetOwnerList(), index, EntryClipboardFormat(ownFormat));
}

BOOL PasteEntryFromClipboard(CTreeEntry* entry, const char* ownFormat, const std::vector<const char*>& childFormats)
{
    if (!entry)
        return FALSE;
    COleDataObject dataObject;
    dataObject.AttachClipboard();
    if (PasteBehindEntry(&dataObject, entry->FindDocument(), entry, entry->GetParent(), entry->GetOwnerList(),
                         EntryClipboardFormat(ownFormat)))
        return TRUE;
    for (const char* childFormat : childFormats)
    {
        if (PasteChildFromDataObject(&dataObject, entry, EntryClipboardFormat(childFormat)))
            return TRUE;
    }
    return FALSE;
}

BOOL DropOntoEntry(CTreeEntry* entry, COleDataObject* dataObject, CDocument* document, const char* ownFormat,
                   const std::vector<const char*>& childFormats)
{
    if (!entry || !dataObject)
        return FALSE;
    const UINT format = EntryClipboardFormat(ownFormat);
    if (format != 0 && dataObject->IsDataAvailable(format))
    {
        CTreeEntry* parent = entry->GetParent();
        const int index = IndexInList(entry->GetOwnerList(), entry);
        if (parent && parent->AcceptsDrop() && index >= 0 && parent->CanInsertFromDataObject(dataObject, 0))
        {
            parent->AttachToDocument(document);
            return parent->InsertFromDataObject(dataObject, index + 1) ? TRUE : FALSE;
        }
    }
    BOOL handled = FALSE;
    for (const char* childFormat : childFormats)
    {
        if (DropAsChild(dataObject, entry, EntryClipboardFormat(childFormat), &handled))
            return TRUE;
    }
    return FALSE;
}

BOOL CanInsertEntryFromDataObject(CTreeEntry* entry, COleDataObject* dataObject,
                                  const std::vector<std::pair<const char*, const char*>>& formatsAndClasses)
{
    if (!entry)
        return FALSE;
    CTreeDocument* document = entry->FindDocument();
    if (!OpenDocumentReadyForChange(document))
        return FALSE;
    for (const auto& [formatName, className] : formatsAndClasses)
    {
        BOOL result = FALSE;
        if (CanPasteFromDataObjectOf(className, dataObject, document, EntryClipboardFormat(formatName), entry,
                                     entry->GetParent(), &result))
            return result;
    }
    return FALSE;
}

BOOL CopyEntryToClipboard(CTreeEntry* entry)
{
    if (!entry)
        return FALSE;
    std::unique_ptr<COleDataSource> source(entry->CreateDataSource());
    if (!source)
        return FALSE;
    return source->SetClipboard();
}

// --- drag and drop in the project tree -------------------------------------------------------------------

BOOL CopyEntryByDrop(CTreeEntry* target, COleDataObject* dataObject, DROPEFFECT effect, CDocument* document)
{
    if (!target || !dataObject)
        return FALSE;
    const BOOL dropped = target->DropDataObject(dataObject, effect, document);
    target->OnChanged(target);
    return dropped;
}

BOOL MoveEntryByDrop(CTreeEntry* dragged, CTreeEntry* target, COleDataObject* dataObject, CDocument* document)
{
    if (!dragged || !target || !dataObject)
        return FALSE;
    CObArray* list = dragged->GetOwnerList();
    const int index = IndexInList(list, dragged);
    if (index < 0)
        return CopyEntryByDrop(target, dataObject, DROPEFFECT_MOVE, document);

    CEnthaelt contains(0, target);
    dragged->AcceptSpider(&contains);
    if (contains.GetFound())
        return FALSE;

    CPrepareMove prepare;
    dragged->AcceptSpider(&prepare);
    CTreeDocument* mainDocument = dragged->GetMainDocument();
    if (mainDocument)
        mainDocument->UpdateAllViews(nullptr, kHintBeforeDragMove, nullptr);

    // The dragged subtree leaves its list and the id map while the copy is inserted, so that the copy can take
    // over its ids; it is deleted only once the copy is in place, and goes back unchanged otherwise.
    CTreeDocument* ownDocument = dragged->FindDocument();
    const std::vector<CTreeEntry*> subtree = SubtreeOf(dragged);
    if (ownDocument)
    {
        for (CTreeEntry* entry : subtree)
            ownDocument->RemoveEntryId(entry);
    }
    list->RemoveAt(index);

    BOOL inserted = FALSE;
    s_pMovedCopy = nullptr;
    s_pMovedOriginal = dragged;
    TreeMoveInProgress = 1;
    try
    {
        inserted = target->DropDataObject(dataObject, DROPEFFECT_MOVE, document);
    }
    catch (...)
    {
        inserted = FALSE;
    }
    TreeMoveInProgress = 0;
    s_pMovedOriginal = nullptr;

    if (!inserted)
    {
        list->InsertAt(std::min(index, list->GetSize()), dragged);
        if (ownDocument)
        {
            for (CTreeEntry* entry : subtree)
                ownDocument->RegisterEntryId(entry);
        }
        return FALSE;
    }

    if (s_pMovedCopy)
        TakeOverIdentities(subtree, s_pMovedCopy);
    s_pMovedCopy = nullptr;
    dragged->DeleteFromTree();
    if (mainDocument)
    {
        mainDocument->SendDeleteHint(dragged, nullptr);
        mainDocument->SetModifiedFlag(TRUE);
    }
    delete dragged;
    target->OnChanged(target);
    return TRUE;
}
