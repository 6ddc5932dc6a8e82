// How a tree entry joins a document, reports its changes and leaves the tree.
#include "foundation/runtime/DeferredDelete.h"
#include "model/CurrentEntry.h"
#include "model/DataNote.h"
#include "model/EntryFields.h"
#include "model/Notifications.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/TreeModify.h"
#include "model/Tree_modified.h"

void CTreeEntry::EnsureDataNote()
{
    CTreeDocument* document = GetDocument();
    if (!document)
        return;
    if (m_pDataNote)
    {
        document->RaiseHighestId(m_pDataNote->GetId());
        return;
    }
    CDataNote* note = new CDataNote;
    note->SetTypeName(GetTypeName());
    note->SetId(document->NextEntryId());
    SetDataNote(note);
}

void CTreeEntry::EnsureDataNotes()
{
    EnsureDataNote();
}

void CTreeEntry::AttachToDocument(CDocument* document)
{
    AttachOwnPart(document);
    for (const EntryChildList& list : GetChildLists())
        AttachListToDocument(list.Get(*this), document);
}

void CTreeEntry::AttachOwnPart(CDocument* document)
{
    CTreeDocument* treeDocument = DynamicDownCast<CTreeDocument>(document);
    // An entry moved to another document must not stay in the register of the one it leaves.
    if (m_pDocument && m_pDocument != treeDocument && CTreeDocument::IsExistingDocument(m_pDocument))
        m_pDocument->UnregisterAttached(this);
    m_pDocument = treeDocument;
    if (!m_pDocument)
        return;
    EnsureDataNote();
    CTreeDocument* own = GetDocument();
    own->RegisterAttached(this);
    if (m_pDataNote)
    {
        CTreeEntry* holder = nullptr;
        // A clashing id gets the next free one of the document's counter, which no entry holds yet.
        if (own->LookupId(own, m_pDataNote->GetId(), holder) && holder && holder != this)
            m_pDataNote->SetId(own->NextEntryId());
    }
    own->RegisterEntryId(this);
}

BOOL CTreeEntry::NotifyModified()
{
    CTreeDocument* document = FindDocument();
    if (!document)
        return TRUE;
    EnsureDataNote();
    const BOOL result = document->OnEntryModified(this);
    CTree_modified request;
    SendToParent(&request);
    return result;
}

void CTreeEntry::OnChanged(CTreeEntry*)
{
    NotifyChangedListeners();
    if (CTreeDocument* document = FindDocument())
    {
        document->RequestRefresh();
        FireEntryChanged(this, 0);
    }
}

void CTreeEntry::ApplyChange(int value)
{
    CTreeEntry* before = CloneShallow();
    CTreeDocument* document = FindDocument();
    if (document)
        document->OnEntryChanging(this, value);
    OnChanged(before);
    if (document)
    {
        CTreeModify hint(this);
        document->UpdateAllViews(nullptr, kHintModify, &hint);
        document->SetModifiedFlag(TRUE);
    }
    DeleteUnderLock(before);
}

BOOL CTreeEntry::DeleteFromTree()
{
    NotifyRemovedListeners();
    if (IsCurrentEntryWithin(this))
        theCurrentEntry = nullptr;
    CTreeDocument* document = FindDocument();
    if (IsOpenTreeDocument(document))
    {
        document->RequestRefresh();
        FireEntryRemoved(this, 0);
        document->RemoveEntryId(this);
    }
    if (IsDocumentBusy())
        return TRUE;
    SetDocumentBusy(TRUE);
    CTree_modified request;
    AcceptToTop(&request);
    SetDocumentBusy(FALSE);
    return TRUE;
}

BOOL CTreeEntry::RemoveAndDelete()
{
    if (!m_pOwnerList)
        return FALSE;
    if (m_pOwnerList->Find(this) < 0)
        return FALSE;
    CTreeDocument* document = FindDocument();
    if (document)
        document->OnEntryRemoving(this);
    // The entry leaves its list before the views hear of it: a view that the hint makes show the document
    // again (the parent's editor view, a preview of the table) must no longer find the entry there.
    const int index = m_pOwnerList->Find(this);
    if (index >= 0)
        m_pOwnerList->RemoveAt(index);
    CTreeDocument* mainDocument = GetMainDocument();
    if (mainDocument)
        mainDocument->SendDeleteHint(this, nullptr);
    DeleteFromTree();
    if (document)
        document->SetModifiedFlag(TRUE);
    if (mainDocument)
        mainDocument->SetModifiedFlag(TRUE);
    delete this;
    return TRUE;
}
