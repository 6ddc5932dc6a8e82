#pragma once
// CToTop: a request that travels from an entry up through its parents until an ancestor answers it or the
// root is reached. Recognised by class id, as the downward visitors are; what it does at every entry on its way
// it carries itself (VisitEntry, VisitRoot).

#include <optional>

#include "model/IDCreator.h"
#include "platform/String.h"

class CTreeEntry;

class CToTop
{
public:
    CToTop() = default;
    CToTop(const CToTop&) = default;
    CToTop& operator=(const CToTop&) = default;
    virtual ~CToTop() = default;

    virtual int GetClassId() const { return 0; }
    virtual BOOL IsActive() const { return TRUE; }
    virtual CString GetName() const { return CString(); }
    virtual void OnVisit() {}
    // The request's case at an entry on its way up (CTreeEntry::AcceptToTop): an answer ends the climb with it;
    // none lets it go on to the parent. None in the base.
    virtual std::optional<BOOL> VisitEntry(CTreeEntry* entry)
    {
        (void)entry;
        return std::nullopt;
    }
    // Its case at the root, once the climb has reached it; nothing in the base.
    virtual void VisitRoot(CTreeEntry* root) { (void)root; }

    // The entry's AcceptToTop; FALSE for null.
    BOOL SendTo(CTreeEntry* entry);
};
