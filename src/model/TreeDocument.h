#pragma once
// CTreeDocument: the document that owns one project tree. It keeps the map from entry ids to entries, the
// register of attached entries, the id counter, the view hints, the veto pass for pending edits, the busy and
// closing flags, the chain of linked documents, attachments and document listeners, and the hooks through
// which entries tell their document about changes. The project document derives from it and holds the root.
//
// Entry ids are keyed as the document number in the upper 32 bits and the id in the lower 32 bits, in the id map
// of the main document of a chain, so linked documents share one map and stay apart by their numbers, whatever
// their ids.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "foundation/runtime/Lock.h"
#include "model/Document.h"
#include "model/DocumentNotify.h"
#include "platform/ObArray.h"

class CSpider;
class CTreeEntry;
class CvgJob;
class ITreeControl;

// View hints that documents send to their views.
enum TreeViewHint : LPARAM
{
    kHintModify = 1,           // CTreeModify
    kHintAddBehind = 2,        // CTreeAddBehind
    kHintAddChild = 3,         // CTreeAddChild
    kHintDelete = 4,           // CTreeDelete
    kHintMark = 5,             // CTreeMark
    kHintNewRoot = 6,          // no object
    kHintStoreBeforeSave = 7,  // no object: views store their pending edits before saving
    kHintContentChanged = 8,   // CTreeModify: the data the entry reads (its file) changed, not its settings
    kHintCommitEdits = 14      // no object: views store their pending edits or throw to refuse
};

class CTreeDocument : public CDocument
{
    DECLARE_SERIAL(CTreeDocument)

public:
    using CNotifierArray = CTypedPtrArray<CObArray, CDocumentNotify*>;

    CTreeDocument();
    CTreeDocument(const CTreeDocument& other);
    CTreeDocument& operator=(const CTreeDocument&) = delete;
    // Fires the document-closed event and forgets its ids, registers, listeners and attachments (their
    // objects are not deleted).
    ~CTreeDocument() override;

    // --- attachments and listeners ----------------------------------------------------------------------
    virtual CObject* QueryInterface(int id);
    virtual CObject* QueryInterfaceHook(int id);
    virtual BOOL RemoveAttachment(const CString& key, BOOL deleteIt);
    virtual BOOL RemoveFirstAttachment(BOOL deleteIt);
    virtual void GetAttachmentKeys(CStringArray& keys) const;
    virtual void ForEachAttachment(const std::function<void(CObject*, const CString&)>& action);
    virtual BOOL RemoveNotifierAt(int index, BOOL deleteIt);
    virtual BOOL RemoveNotifier(CDocumentNotify* listener, BOOL deleteIt);
    virtual int ForEachNotifier(const std::function<void(CDocumentNotify*)>& action);

    // --- plain values ---------------------------------------------------------------------------------
    virtual int GetIntA() const { return m_nIntA; }
    virtual void SetIntA(int value) { m_nIntA = value; }
    // 1 once every entry of the document is in the id map; cleared by RequestRefresh.
    virtual int IsIdMapComplete() const { return m_nIdMapComplete; }
    virtual void SetIdMapComplete(int complete) { m_nIdMapComplete = complete; }
    virtual int GetHighestId() const { return m_nHighestId; }
    virtual void SetHighestId(int id) { m_nHighestId = id; }
    virtual int GetDocumentNumber() const { return m_nDocumentNumber; }
    virtual void SetDocumentNumber(int number) { m_nDocumentNumber = number; }
    // The document this one belongs to; null for a main document.
    virtual CTreeDocument* GetParentDocument() const { return m_pParentDocument; }
    virtual void SetParentDocument(CTreeDocument* parent) { m_pParentDocument = parent; }
    virtual int GetIntB() const { return m_nIntB; }
    virtual void SetIntB(int value) { m_nIntB = value; }
    virtual BOOL IsBusy() const { return m_nBusy; }
    virtual void SetBusy(BOOL busy) { m_nBusy = busy ? 1 : 0; }

    // --- hooks through which entries report ------------------------------------------------------------
    virtual void OnEntryInserted(CTreeEntry* entry);
    virtual void OnEntryRemoving(CTreeEntry* entry);
    // Asked before the project tree starts dragging an entry.
    virtual BOOL CanDragEntries();
    // Fires the entry-changed event. TRUE.
    virtual BOOL OnEntryModified(CTreeEntry* entry);
    virtual BOOL CanModifyEntry(CTreeEntry* entry);
    virtual BOOL CanDeleteEntry(CTreeEntry* entry);
    virtual void OnEntryDeleted(CTreeEntry* entry);
    // The project document hands the visitor to its root; nothing here.
    virtual void SendToRoot(CSpider* visitor);
    virtual void SendToRootPath(const CString& path, CSpider* visitor);
    virtual void OnEntryNotify(CTreeEntry* entry, int value);
    // The number of entries a counting visitor meets from the root.
    virtual int CountEntries();
    // Marks the id map stale and posts "KESTODOCUMENTCHANGED" to the main window.
    virtual void RequestRefresh();
    virtual void OnEntryChanging(CTreeEntry* entry, int value);
    // The project document returns its root; null here.
    virtual CTreeEntry* GetRootEntry();
    virtual void OnEntrySaved(CTreeEntry* entry);
    virtual void OnDataToUser(int value, CTreeEntry* entry);
    virtual void SetRootEntry(CObject* root);
    virtual void ReplaceRootEntry(CObject* root);
    // The project document inserts its root into the tree control.
    virtual void FillTree(ITreeControl* control);
    // A new document read back from a partial archive of this one; the caller owns it.
    virtual CTreeDocument* Clone();

    // --- framework overrides ------------------------------------------------------------------------------
    void Serialize(CArchive& ar) override;
    BOOL IsModified() override;
    // Stores the flag, then tells the document's own listeners.
    void SetModifiedFlag(BOOL modified = TRUE) override;
    void DeleteContents() override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR path) override;
    // Fires the document-closed event, marks the document closing, drops its own queued jobs, then closes.
    void OnCloseDocument() override;
    BOOL CanCloseFrame(CFrameWnd* frame) override;
    // Asks "Änderungen in ... speichern?" for a modified document: Yes saves, No drops, Cancel keeps it open.
    BOOL SaveModified() override;

    // --- entry ids --------------------------------------------------------------------------------------
    // The highest id + 1, kept as the new highest id. When the highest id is the largest int, the lowest positive
    // id that names no entry of this document, and the highest id stays.
    int NextEntryId();
    // The highest id becomes the id when that is larger; returns the id.
    int RaiseHighestId(int id);
    // Enters the entry in the id map of its main document under its key (nothing when that document is not
    // open). TRUE.
    BOOL RegisterEntryId(CTreeEntry* entry);
    // The entry with the id in this document; the root when it carries the id and is not mapped yet.
    CTreeEntry* FindEntryById(int id);
    // Looks up the key (id, document) in the main document's id map. FALSE when the main document is not open.
    BOOL LookupId(CTreeDocument* document, int id, CTreeEntry*& found);
    // Removes a live entry's key when it maps to that entry. TRUE when removed.
    BOOL RemoveEntryId(CTreeEntry* entry);
    // TRUE when the entry is a value of the main document's id map.
    BOOL ContainsEntry(CTreeEntry* entry);
    void RegisterAttached(CTreeEntry* entry);
    // The pointer is compared, never followed, so a deleted entry can be asked about.
    BOOL IsAttached(const CObject* entry) const;
    void UnregisterAttached(CTreeEntry* entry);
    // For an entry that is being destroyed: out of the register and out of the id map, so no lookup ever
    // hands out its pointer again.
    void ForgetEntry(CTreeEntry* entry);

    // --- view hints -------------------------------------------------------------------------------------
    void SendModifyHint(CTreeEntry* entry, IDocumentView* exceptView);
    void SendAddBehindHint(CTreeEntry* parent, CTreeEntry* previous, CTreeEntry* entry);
    void SendAddChildHint(CTreeEntry* parent, CTreeEntry* entry);
    void SendDeleteHint(CTreeEntry* entry, IDocumentView* exceptView);
    void SendMarkHint(CTreeEntry* entry, int mode);
    // Tells the views that the data behind the entry changed (hint 8), so that what they show of it is renewed.
    void SendContentHint(CTreeEntry* entry);
    // Asks every view to store its pending edits (hint 14). FALSE when a view refused.
    BOOL CommitPendingEdits();

    // --- the rest ---------------------------------------------------------------------------------------
    // Follows the linked-parent pointers to the top of the chain; null for null.
    static CTreeDocument* GetMainDocument(CTreeDocument* document);
    BOOL IsClosing() const { return m_nClosing; }
    // Only a non-zero flag is stored.
    void SetClosing(int closing);
    void AddDocumentNotify(CDocumentNotify* listener);
    // Appends when the index is at or past the end.
    void InsertNotifyAt(int index, CDocumentNotify* listener);
    CDocumentNotify* GetNotifierAt(int index) const;
    int GetNotifierCount() const { return m_listeners.GetSize(); }
    void RemoveAllNotifiers(BOOL deleteIt);
    void SetAttachment(const CString& key, CObject* object);
    CObject* GetAttachment(const CString& key) const;
    BOOL HasAttachment(const CString& key) const;
    int GetAttachmentCount() const { return static_cast<int>(m_attachments.size()); }
    void RemoveAllAttachments(BOOL deleteIt);
    // Attaches the root entry (when there is one) to this document.
    void AttachRoot();
    // The entry of the selection (e.g. "FormularlayoutAuswahl") whose display text is the sought text; the
    // root when none is.
    CTreeEntry* FindSelection(const CString& selectionName, const CString& soughtText);

    // Queues a job that works on this document's entries; it is dropped when the document closes. Name the
    // job with DocumentJobName so that jobs of different documents never merge.
    BOOL AddDocumentJob(CvgJob* job);
    CString DocumentJobName(const CString& name) const;
    // Removes every queued job that was queued through AddDocumentJob.
    void RemoveDocumentJobs();

    int GetCurrentVersion() const { return m_nCurrentVersion; }
    void SetCurrentVersion(int version) { m_nCurrentVersion = version; }
    int GetStoreVersion() const { return m_nStoreVersion; }

    // TRUE while the document object exists (the pointer is compared, never followed).
    static BOOL IsExistingDocument(const CTreeDocument* document);

private:
    friend BOOL IsKnownToOpenDocument(const CObject* entry);

    // Guards the id maps of all documents and the set of existing documents.
    static CMutex& IdMapMutex();
    static std::unordered_set<const CTreeDocument*>& LiveDocuments();

    // The lowest positive id that neither the id map nor the tree gives an entry of this document.
    int LowestFreeEntryId();

    std::unordered_map<std::uint64_t, CTreeEntry*> m_idMap;
    int m_nIntA = 0;
    int m_nIdMapComplete = 0;
    int m_nHighestId = 0;
    int m_nDocumentNumber = 0;
    CTreeDocument* m_pParentDocument = nullptr;
    int m_nIntB = 0;
    int m_nBusy = 0;
    std::map<CString, CObject*> m_attachments;
    CNotifierArray m_listeners;
    CMutex m_lock;
    volatile int m_nClosing = 0;
    std::unordered_set<const CObject*> m_attached;
    int m_nCurrentVersion = 0;
    int m_nStoreVersion = 0;
    std::unordered_set<std::string> m_jobNames;
};

// TRUE when the pointer is, after a type test, one of the tree documents open in any document template.
BOOL IsOpenTreeDocument(const CDocument* document);
BOOL IsClosedTreeDocument(const CDocument* document);
// The document of the selected entry; else a tree document one of whose views has the focus; else null.
CTreeDocument* GetFocusedTreeDocument();
// The first element of a list as an entry; null for an empty or missing list.
CTreeEntry* FirstEntryOf(CObArray* list);
// The element at the index as an entry; null past the end or for a missing list. A negative index throws
// CInvalidArgException.
CTreeEntry* EntryAt(CObArray* list, int index);
// The registers test of the live-entry check, then a walk of the trees whose id maps are not complete.
BOOL IsKnownToOpenDocument(const CObject* entry);
// The entry a view hint is about: the changed, new or deleted entry of hints 1 to 4 and 8; null for the others.
CTreeEntry* EntryOfHint(LPARAM hint, CObject* hintObject);
// The window-command id of "KESTODOCUMENTCHANGED".
UINT DocumentChangedCommandId();
