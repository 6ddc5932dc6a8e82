/*
 * The tree document registers itself in the set of live documents under the id-map mutex. It keeps
 * keyed attachments, the reference cache among them, and an ordered list of change listeners, and
 * it sends view hints built on the stack to every view. Copying and cloning write a document into
 * a memory archive and read it back. Closing fires the closed event, marks the document as
 * closing, removes the jobs it registered, and waits at the process section before a frame may
 * close. Many hooks here are empty or return TRUE and take effect only through overrides.
 */
#include "model/TreeDocument.h"

#include <chrono>
#include <thread>

#include "foundation/containers/ArchiveCopy.h"
#include "foundation/containers/InvalidArgException.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/runtime/JobList.h"
#include "foundation/text/ResourceText.h"
#include "model/CurrentEntry.h"
#include "model/DocTemplate.h"
#include "model/DocumentView.h"
#include "model/FindTreeEntryAuswahl.h"
#include "model/MainWindowCommands.h"
#include "model/Notifications.h"
#include "model/ReferenzComboboxCache.h"
#include "model/Sektion.h"
#include "model/Spider.h"
#include "model/TreeAddBehind.h"
#include "model/TreeAddChild.h"
#include "model/TreeDelete.h"
#include "model/TreeEntry.h"
#include "model/TreeMark.h"
#include "model/TreeModify.h"
#include "model/spCountElements.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"
#include "platform/UserInterface.h"
#include "platform/WindowMessages.h"

IMPLEMENT_SERIAL(CTreeDocument, CDocument, 1)

namespace
{
// Taken while statics are set up; the function-local static makes every later call return this
// same id.
const UINT s_documentChangedId = DocumentChangedCommandId();
}  // namespace

UINT DocumentChangedCommandId()
{
    static const UINT id = RegisterWindowMessage("KESTODOCUMENTCHANGED");
    return id;
}

CTreeDocument::CTreeDocument()
{
    // The live set is shared by all documents, so it changes only under the id-map mutex.
    CLockMutex lock(IdMapMutex(), -1);
    LiveDocuments().insert(this);
}

CTreeDocument::CTreeDocument(const CTreeDocument& other) : CTreeDocument()
{
    CMemFile file(1024);
    {
        CArchive store(&file, CArchive::store, 4096);
        store.m_strFileName = kPartialArchiveName;
        // Serialize is not const, hence the cast. Storing also asks the other document's views to
        // store their edits first.
        const_cast<CTreeDocument&>(other).Serialize(store);
        store.Close();
    }
    file.SeekToBegin();
    CArchive load(&file, CArchive::load, 4096);
    load.m_strFileName = kPartialArchiveName;
    Serialize(load);
    // The version is set after loading, so whatever the load left in it is overwritten.
    m_nCurrentVersion = other.m_nCurrentVersion;
}

CTreeDocument::~CTreeDocument()
{
    // The closed event is fired while the attachments and the id map still exist.
    FireDocumentClosed(this);
    // The reference cache lives as long as its document.
    const CString cacheKey = IntToStr(IReferenzComboboxCache::InterfaceId());
    // Only a cache owned by this document is removed and deleted; an object under that key that
    // belongs to another document stays attached.
    if (auto* cache = DynamicDownCast<IReferenzComboboxCache>(GetAttachment(cacheKey));
        cache && cache->GetOwner() == this)
        RemoveAttachment(cacheKey, TRUE);
    {
        CLockMutex lock(IdMapMutex(), -1);
        m_idMap.clear();
        LiveDocuments().erase(this);
    }
    // Clearing m_attachments drops the remaining pointers without deleting them.
    m_attached.clear();
    m_listeners.RemoveAll();
    m_attachments.clear();
}

// --- attachments and listeners ------------------------------------------------------------------------------

CObject* CTreeDocument::QueryInterface(int id)
{
    // Interfaces are attachments keyed by the decimal text of their id, as the reference cache is.
    return GetAttachment(IntToStr(id));
}

CObject* CTreeDocument::QueryInterfaceHook(int)
{
    return nullptr;
}

BOOL CTreeDocument::RemoveAttachment(const CString& key, BOOL deleteIt)
{
    auto it = m_attachments.find(key);
    if (it == m_attachments.end())
        return FALSE;
    // The object is taken out of the map before it is deleted, so the map never holds a deleted
    // pointer.
    CObject* object = it->second;
    m_attachments.erase(it);
    if (deleteIt)
        delete object;
    return TRUE;
}

BOOL CTreeDocument::RemoveFirstAttachment(BOOL deleteIt)
{
    if (m_attachments.empty())
        return FALSE;
    // This is the smallest key in the map's sorted order, not the earliest attachment.
    return RemoveAttachment(m_attachments.begin()->first, deleteIt);
}

void CTreeDocument::GetAttachmentKeys(CStringArray& keys) const
{
    for (const auto& pair : m_attachments)
        keys.Add(pair.first);
}

void CTreeDocument::ForEachAttachment(const std::function<void(CObject*, const CString&)>& action)
{
    // Iterates over a copy of the map, so the action may add or remove attachments without
    // invalidating the loop.
    const auto attachments = m_attachments;
    for (const auto& pair : attachments)
        action(pair.second, pair.first);
}

void CTreeDocument::SetAttachment(const CString& key, CObject* object)
{
    // Replaces any object already under the key without deleting it.
    m_attachments[key] = object;
}

CObject* CTreeDocument::GetAttachment(const CString& key) const
{
    auto it = m_attachments.find(key);
    return it == m_attachments.end() ? nullptr : it->second;
}

BOOL CTreeDocument::HasAttachment(const CString& key) const
{
    return m_attachments.count(key) ? TRUE : FALSE;
}

void CTreeDocument::RemoveAllAttachments(BOOL deleteIt)
{
    std::map<CString, CObject*> attachments;
    // The map is emptied before any delete, so a destructor that looks up attachments finds none.
    attachments.swap(m_attachments);
    if (deleteIt)
    {
        for (auto& pair : attachments)
            delete pair.second;
    }
}

BOOL CTreeDocument::RemoveNotifierAt(int index, BOOL deleteIt)
{
    // An index out of range returns FALSE and leaves the list untouched.
    if (index < 0 || index >= m_listeners.GetSize())
        return FALSE;
    CDocumentNotify* listener = m_listeners.GetAt(index);
    m_listeners.RemoveAt(index);
    if (deleteIt)
        delete listener;
    return TRUE;
}

BOOL CTreeDocument::RemoveNotifier(CDocumentNotify* listener, BOOL deleteIt)
{
    const int index = m_listeners.Find(listener);
    return index >= 0 ? RemoveNotifierAt(index, deleteIt) : FALSE;
}

int CTreeDocument::ForEachNotifier(const std::function<void(CDocumentNotify*)>& action)
{
    // The size is read again on every pass, so listeners added by the action are also called; the
    // count returned is taken after the loop.
    for (int i = 0; i < m_listeners.GetSize(); ++i)
        action(m_listeners.GetAt(i));
    return m_listeners.GetSize();
}

void CTreeDocument::AddDocumentNotify(CDocumentNotify* listener)
{
    m_listeners.Add(listener);
}

void CTreeDocument::InsertNotifyAt(int index, CDocumentNotify* listener)
{
    // An index out of range, negative ones included, appends instead; for example, index 5 with
    // three listeners adds at the end.
    if (index < 0 || index >= m_listeners.GetSize())
        m_listeners.Add(listener);
    else
        m_listeners.InsertAt(index, listener);
}

CDocumentNotify* CTreeDocument::GetNotifierAt(int index) const
{
    if (index < 0 || index >= m_listeners.GetSize())
        return nullptr;
    return m_listeners.GetAt(index);
}

void CTreeDocument::RemoveAllNotifiers(BOOL deleteIt)
{
    // Removing from the back leaves the indices of the earlier listeners unchanged.
    while (!m_listeners.IsEmpty())
        RemoveNotifierAt(m_listeners.GetUpperBound(), deleteIt);
}

// --- hooks ------------------------------------------------------------------------------------------------

void CTreeDocument::OnEntryInserted(CTreeEntry*) {}

void CTreeDocument::OnEntryRemoving(CTreeEntry*) {}

BOOL CTreeDocument::CanDragEntries()
{
    return TRUE;
}

BOOL CTreeDocument::OnEntryModified(CTreeEntry* entry)
{
    // By default the change is reported to listeners with code 0 and then allowed.
    FireEntryChanged(entry, 0);
    return TRUE;
}

BOOL CTreeDocument::CanModifyEntry(CTreeEntry*)
{
    return TRUE;
}

BOOL CTreeDocument::CanDeleteEntry(CTreeEntry*)
{
    return TRUE;
}

void CTreeDocument::OnEntryDeleted(CTreeEntry*) {}

void CTreeDocument::SendToRoot(CSpider*) {}

void CTreeDocument::SendToRootPath(const CString&, CSpider*) {}

void CTreeDocument::OnEntryNotify(CTreeEntry*, int) {}

int CTreeDocument::CountEntries()
{
    // The count relies on an override of SendToRoot to reach the entries, because the base
    // SendToRoot sends nothing.
    CspCountElements counter;
    SendToRoot(&counter);
    return counter.GetCount();
}

void CTreeDocument::RequestRefresh()
{
    // Marks the id map incomplete and posts the document-changed command to the main window
    // instead of refreshing within this call.
    m_nIdMapComplete = 0;
    PostMainWindowCommand(DocumentChangedCommandId(), 0);
}

void CTreeDocument::OnEntryChanging(CTreeEntry*, int) {}

CTreeEntry* CTreeDocument::GetRootEntry()
{
    return nullptr;
}

void CTreeDocument::OnEntrySaved(CTreeEntry*) {}

void CTreeDocument::OnDataToUser(int, CTreeEntry*) {}

void CTreeDocument::SetRootEntry(CObject* root)
{
    // Goes through the virtual ReplaceRootEntry, which is empty here.
    ReplaceRootEntry(root);
}

void CTreeDocument::ReplaceRootEntry(CObject*) {}

void CTreeDocument::FillTree(ITreeControl*) {}

CTreeDocument* CTreeDocument::Clone()
{
    // Creates an object of this document's runtime class, so a subclass clones into its own class.
    // The result is null when that class cannot be created or is not a tree document.
    CTreeDocument* clone = DynamicDownCast<CTreeDocument>(GetRuntimeClass()->CreateObject());
    if (!clone)
        return nullptr;
    CMemFile file(1024);
    {
        CArchive store(&file, CArchive::store, 4096);
        store.m_strFileName = kPartialArchiveName;
        Serialize(store);
        store.Close();
    }
    file.SeekToBegin();
    CArchive load(&file, CArchive::load, 4096);
    load.m_strFileName = kPartialArchiveName;
    clone->Serialize(load);
    // The version is set after loading, as in the copy constructor.
    clone->m_nCurrentVersion = m_nCurrentVersion;
    return clone;
}

// --- framework overrides ------------------------------------------------------------------------------

void CTreeDocument::Serialize(CArchive& ar)
{
    // The content is stored in the project file's own format; storing only asks the views for their edits.
    if (ar.IsStoring())
        UpdateAllViews(nullptr, kHintStoreBeforeSave, nullptr);
}

BOOL CTreeDocument::IsModified()
{
    return CDocument::IsModified();
}

void CTreeDocument::SetModifiedFlag(BOOL modified)
{
    CDocument::SetModifiedFlag(modified);
    // Each listener that has a handler is called after the flag is set, on every call, even when
    // the flag did not change.
    ForEachNotifier(
        [this](CDocumentNotify* listener)
        {
            if (const auto handler = listener->GetHandler())
                handler(this);
        });
}

void CTreeDocument::DeleteContents()
{
    // Resets the counters and the version only; the id map, attachments and listeners are kept.
    m_nIntA = 0;
    m_nIdMapComplete = 0;
    m_nHighestId = 0;
    m_nDocumentNumber = 0;
    m_nIntB = 0;
    m_nBusy = 0;
    m_nCurrentVersion = 0;
}

BOOL CTreeDocument::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    FireDocumentEvent(this);
    return TRUE;
}

BOOL CTreeDocument::OnOpenDocument(LPCTSTR path)
{
    if (!CDocument::OnOpenDocument(path))
        return FALSE;
    // The root is attached only after the framework has loaded the file, and the document event
    // fires after that.
    AttachRoot();
    FireDocumentEvent(this);
    return TRUE;
}

void CTreeDocument::OnCloseDocument()
{
    // Order: closed event, closing flag, removal of this document's jobs, then the framework's own
    // close.
    FireDocumentClosed(this);
    SetClosing(1);
    RemoveDocumentJobs();
    CDocument::OnCloseDocument();
}

BOOL CTreeDocument::CanCloseFrame(CFrameWnd* frame)
{
    // Views store their pending edits before the framework decides, so the edits are already
    // stored even when it refuses.
    UpdateAllViews(nullptr, kHintStoreBeforeSave, nullptr);
    if (!CDocument::CanCloseFrame(frame))
        return FALSE;
    // Waits in 10 ms steps until no one is inside the section, then passes through it before
    // allowing the frame to close.
    while (theSektion.IsBusy())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    theSektion.Pass();
    return TRUE;
}

BOOL CTreeDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString name = GetPathName();
    if (name.IsEmpty())
        name = GetTitle();
    // A project without a file is titled only by the mark of a change, "*": that names nothing.
    if (name.IsEmpty() || name == "*")
        name = LoadStr(19053);
    CString prompt = LoadStr(19054);
    // The name is put in as it stands, whatever characters it holds.
    prompt.Replace("%s", name);
    // Cancel keeps the document open (FALSE), Yes returns the result of saving, and No or any
    // other answer lets it close unsaved.
    switch (GetUserInterface().MessageBox(prompt, CString(), MB_YESNOCANCEL | MB_ICONQUESTION))
    {
        case IDCANCEL:
            return FALSE;
        case IDYES:
            return DoFileSave();
        default:
            return TRUE;
    }
}

// --- view hints -----------------------------------------------------------------------------------------

void CTreeDocument::SendModifyHint(CTreeEntry* entry, IDocumentView* exceptView)
{
    // Each hint object lives only for the UpdateAllViews call; views receive a pointer to it and
    // must not keep it.
    CTreeModify hint(entry);
    UpdateAllViews(exceptView, kHintModify, &hint);
}

void CTreeDocument::SendAddBehindHint(CTreeEntry* parent, CTreeEntry* previous, CTreeEntry* entry)
{
    CTreeAddBehind hint(parent, previous, entry);
    // Select is cleared, so the project tree does not select the inserted entry.
    hint.SetSelect(0);
    UpdateAllViews(nullptr, kHintAddBehind, &hint);
}

void CTreeDocument::SendAddChildHint(CTreeEntry* parent, CTreeEntry* entry)
{
    CTreeAddChild hint(parent, entry);
    hint.SetSelect(0);
    UpdateAllViews(nullptr, kHintAddChild, &hint);
}

void CTreeDocument::SendDeleteHint(CTreeEntry* entry, IDocumentView* exceptView)
{
    CTreeDelete hint(entry);
    UpdateAllViews(exceptView, kHintDelete, &hint);
}

void CTreeDocument::SendMarkHint(CTreeEntry* entry, int mode)
{
    CTreeMark hint(entry, mode);
    UpdateAllViews(nullptr, kHintMark, &hint);
}

void CTreeDocument::SendContentHint(CTreeEntry* entry)
{
    CTreeModify hint(entry);
    UpdateAllViews(nullptr, kHintContentChanged, &hint);
}

CTreeEntry* EntryOfHint(LPARAM hint, CObject* hintObject)
{
    // The entry is returned only when the hint object's type matches the code. A mismatched or
    // null object, or any other code such as kHintMark, gives null.
    switch (hint)
    {
        case kHintModify:
        case kHintContentChanged:
            if (auto* modify = dynamic_cast<CTreeModify*>(hintObject))
                return modify->GetEntry();
            break;
        case kHintAddBehind:
            if (auto* add = dynamic_cast<CTreeAddBehind*>(hintObject))
                return add->GetEntry();
            break;
        case kHintAddChild:
            if (auto* add = dynamic_cast<CTreeAddChild*>(hintObject))
                return add->GetEntry();
            break;
        case kHintDelete:
            if (auto* del = dynamic_cast<CTreeDelete*>(hintObject))
                return del->GetEntry();
            break;
        default:
            break;
    }
    return nullptr;
}

BOOL CTreeDocument::CommitPendingEdits()
{
    try
    {
        // A CException thrown by a view while committing its edits turns into FALSE.
        UpdateAllViews(nullptr, kHintCommitEdits, nullptr);
    }
    catch (const CException&)
    {
        return FALSE;
    }
    return TRUE;
}

// --- the rest -----------------------------------------------------------------------------------------------

CTreeDocument* CTreeDocument::GetMainDocument(CTreeDocument* document)
{
    // A chain that runs in a circle ends where it would meet a document again.
    std::unordered_set<CTreeDocument*> seen;
    // Example: A's parent is B and B's parent is A. A and B are seen in turn, then A is already
    // seen, so B is returned. A null start returns null, and a self-parent returns itself.
    while (document && seen.insert(document).second)
    {
        CTreeDocument* parent = document->m_pParentDocument;
        if (!parent || parent == document || seen.count(parent))
            return document;
        document = parent;
    }
    return document;
}

void CTreeDocument::SetClosing(int closing)
{
    // Zero never clears the flag, so once a document is closing it stays closing.
    if (!closing)
        return;
    CLockMutex lock(m_lock, -1);
    m_nClosing = closing;
}

void CTreeDocument::AttachRoot()
{
    if (CTreeEntry* root = GetRootEntry())
        root->AttachToDocument(this);
}

CTreeEntry* CTreeDocument::FindSelection(const CString& selectionName, const CString& soughtText)
{
    CTreeEntry* root = GetRootEntry();
    // The visitor is built even without a root; it is then never sent, and its result is returned
    // as it stands.
    CFindTreeEntryAuswahl visitor(selectionName, soughtText, root);
    if (root)
        root->AcceptSpider(&visitor);
    return visitor.GetResult();
}

BOOL CTreeDocument::AddDocumentJob(CvgJob* job)
{
    if (!job)
        return FALSE;
    const CString name = job->GetName();
    // Only jobs the list accepted are remembered for removal at close.
    if (!theJobList.AddJob(job))
        return FALSE;
    // Names are kept in a set, so two jobs with the same name are recorded once.
    m_jobNames.insert(name.str());
    return TRUE;
}

CString CTreeDocument::DocumentJobName(const CString& name) const
{
    // The document's pointer key is appended, so equal job names from different documents stay
    // distinct.
    return name + "@" + PointerKeyStr(this);
}

void CTreeDocument::RemoveDocumentJobs()
{
    for (const std::string& name : m_jobNames)
    {
        // Removes repeatedly, because the list may hold the same name more than once.
        while (theJobList.HasJob(name.c_str()))
            theJobList.RemoveJob(name.c_str());
    }
    m_jobNames.clear();
}

// --- free functions -------------------------------------------------------------------------------------

BOOL IsOpenTreeDocument(const CDocument* document)
{
    if (!IsOpenDocument(document))
        return FALSE;
    return document->IsKindOf(RUNTIME_CLASS(CTreeDocument)) ? TRUE : FALSE;
}

BOOL IsClosedTreeDocument(const CDocument* document)
{
    // Any document that is not an open tree document counts as closed, including a document of
    // another kind.
    return IsOpenTreeDocument(document) ? FALSE : TRUE;
}

CTreeDocument* GetFocusedTreeDocument()
{
    // A current entry decides, even when its document is null; view focus is checked only when
    // there is no current entry.
    if (theCurrentEntry)
        return theCurrentEntry->FindDocument();
    for (CDocument* document : GetOpenDocuments())
    {
        auto* treeDocument = DynamicDownCast<CTreeDocument>(document);
        if (!treeDocument)
            continue;
        for (IDocumentView* view : treeDocument->GetViews())
        {
            if (view->HasKeyboardFocus())
                return treeDocument;
        }
    }
    return nullptr;
}

CTreeEntry* FirstEntryOf(CObArray* list)
{
    if (!list || list->IsEmpty())
        return nullptr;
    // Null for a missing or empty list, or when the first object is not an entry.
    return DynamicDownCast<CTreeEntry>(list->GetAt(0));
}

CTreeEntry* EntryAt(CObArray* list, int index)
{
    // A negative index throws. An index past the end, a null list, or an object that is not an
    // entry gives null.
    if (index < 0)
        ThrowInvalidArgException();
    if (!list || index >= list->GetSize())
        return nullptr;
    return DynamicDownCast<CTreeEntry>(list->GetAt(index));
}
