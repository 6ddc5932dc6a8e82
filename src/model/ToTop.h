#pragma once
// CToTop: a request that travels from an entry up through its parents until an ancestor answers it or the
// root is reached. Recognised by class id, as the downward visitors are.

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

    // The entry's AcceptToTop; FALSE for null.
    BOOL SendTo(CTreeEntry* entry);
};
