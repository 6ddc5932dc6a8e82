/*
 * The constructor does the opening half of the scope: it creates the entry and attaches it. Close
 * does the closing half exactly once, guarded by m_nDone, so if Close has already run, the
 * destructor does nothing.
 */
#include "model/NewChildEntry.h"

#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/TreeEntryFactory.h"

NewChildEntry::NewChildEntry(CTreeEntry* parent, CObArray** list, const CString& typeName, int append)
    : m_pParent(parent), m_ppList(list), m_nAppend(append)
{
    CTreeDocument* document = parent ? parent->FindDocument() : nullptr;
    if (!IsOpenTreeDocument(document) || !document->CommitPendingEdits())
    {
        // Marking the scope done here turns Close into a no-op, so a scope that failed to open
        // inserts nothing and never touches a null entry.
        m_nDone = 1;
        return;
    }
    m_pEntry = CreateTreeEntry(typeName);
    if (!m_pEntry)
    {
        m_nDone = 1;
        return;
    }
    m_pEntry->AttachToDocument(document);
    m_pEntry->OnAfterInsert();
    document->SetModifiedFlag(TRUE);
}

NewChildEntry::~NewChildEntry()
{
    Close();
}

void NewChildEntry::Close()
{
    if (m_nDone)
        return;
    m_nDone = 1;
    // A discarded entry is deleted before it ever reaches the parent's list.
    if (m_nDiscard)
    {
        delete m_pEntry;
        m_pEntry = nullptr;
        return;
    }
    if (m_nAppend)
        m_pEntry->AddToList(m_ppList, m_pParent, m_nNotify);
    else
        m_pEntry->InsertIntoList(m_ppList, m_pParent, m_nNotify, m_nInsertIndex);
    m_pEntry->NotifyDocumentInserted();
    m_pEntry->OnAfterPasteSaved();
    m_pEntry->SetCopyFlag(1);
    m_pEntry->NotifyModified();
    if (CTreeDocument* main = m_pEntry->GetMainDocument())
        main->SendModifyHint(m_pEntry, nullptr);
    if (m_nSelect)
        m_pEntry->MarkInViews(0);
}
