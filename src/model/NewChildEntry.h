#pragma once
// NewChildEntry: the scope in which a command creates a child entry. Opening it makes a default entry of the
// child type (through the tree-entry factory), attaches it to the parent's document and marks the document
// modified; the command may then fill the entry; leaving the scope puts the entry into the parent's list,
// announces it to the document and the views and, when asked, selects it. A discarded scope deletes the entry.
// Nothing is created when the parent's document is not open or its views refuse to commit pending edits.

#include "platform/String.h"
#include "platform/Types.h"

class CObArray;
class CTreeEntry;

class NewChildEntry
{
public:
    // append: add at the end of the list, else insert at the insert index (0 unless set).
    NewChildEntry(CTreeEntry* parent, CObArray** list, const CString& typeName, int append);
    NewChildEntry(const NewChildEntry&) = delete;
    NewChildEntry& operator=(const NewChildEntry&) = delete;
    ~NewChildEntry();

    // The new entry; null when the scope did not open.
    CTreeEntry* GetEntry() const { return m_pEntry; }
    void SetSelect(int select) { m_nSelect = select; }
    void SetDiscard(int discard) { m_nDiscard = discard; }
    void SetNotify(int notify) { m_nNotify = notify; }
    void SetInsertIndex(int index) { m_nInsertIndex = index; }
    // Completes the insertion now instead of at the end of the scope.
    void Close();

private:
    CTreeEntry* m_pEntry = nullptr;
    CTreeEntry* m_pParent;
    CObArray** m_ppList;
    int m_nAppend;
    int m_nSelect = 0;
    int m_nDone = 0;
    int m_nDiscard = 0;
    int m_nNotify = 1;
    int m_nInsertIndex = 0;
};
