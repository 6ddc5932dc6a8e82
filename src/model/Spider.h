#pragma once
// CSpider: a visitor that travels down the project tree. An entry handed a visitor handles it and passes it
// on to its children, so one call reaches a whole subtree. An entry type recognises the visitors it has cases
// for by their class id (AsVisitor, model/VisitorCast.h); what a visitor does at every entry alike it carries
// itself (VisitEntry, VisitEntryFirst), so the entries' base knows no visitor.

#include "model/IDCreator.h"
#include "platform/String.h"

class CTreeEntry;

class CSpider
{
public:
    CSpider() = default;
    CSpider(const CSpider&) = default;
    CSpider& operator=(const CSpider&) = default;
    virtual ~CSpider() = default;

    // 0 for classes that no handler recognises.
    virtual int GetClassId() const { return 0; }
    virtual BOOL IsActive() const { return TRUE; }
    virtual CString GetName() const { return CString(); }
    // Every entry calls it on a visitor it receives, before it handles it.
    virtual void OnVisit() {}
    // The visitor's case at every entry, run by CTreeEntry::AcceptSpider after the entry type's own cases;
    // nothing in the base.
    virtual void VisitEntry(CTreeEntry* entry) { (void)entry; }
    // Its case before the entry's children are reached (CTreeEntry::AcceptSpiderCommon); FALSE keeps the
    // visitor out of the entry's subtree. TRUE in the base.
    virtual BOOL VisitEntryFirst(CTreeEntry* entry)
    {
        (void)entry;
        return TRUE;
    }

    // Whether a class-specific handler of the entry should act; TRUE.
    static BOOL IsTarget(CSpider* visitor, CTreeEntry* entry);
    // Climbs from a live entry to the root of its tree and hands the visitor to the root.
    static void SendFromRoot(CSpider* visitor, CTreeEntry* entry);

    // The entry's AcceptSpider; FALSE for null.
    BOOL SendTo(CTreeEntry* entry);
    // The entry's AcceptSpider when the entry is live, else FALSE.
    BOOL SendToLiveEntry(CTreeEntry* entry);
    // The entry's SpiderChildren when the entry is live, else FALSE.
    BOOL SendToChildren(CTreeEntry* entry);
    // The root of the entry's document; nothing without document or root.
    void SendToDocumentRoot(CTreeEntry* entry);
    // For the entry and then each ancestor, every entry of its child list of that name; with firstOnly the
    // walk ends after the first entry that received the visitor.
    void SendToListsUpward(CTreeEntry* entry, const CString& listName, BOOL firstOnly);
};
