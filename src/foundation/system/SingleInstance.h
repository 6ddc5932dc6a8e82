#pragma once
// A guard against a second running copy of an application: the first copy holds a lock on a file named
// after the application in the user's runtime folder ($XDG_RUNTIME_DIR, else the program's configuration
// folder) for as long as it runs; a later copy finds the file locked.

#include "platform/Object.h"
#include "platform/String.h"

class CSingleInstance : public CObject
{
    DECLARE_DYNAMIC(CSingleInstance)

public:
    virtual CString GetName() const { return m_strName; }
    virtual void SetName(const CString& name) { m_strName = name; }
    // The descriptor of the held lock file; 0 when none is held.
    virtual INT_PTR GetMutex() const { return m_hMutex; }
    virtual void SetMutex(INT_PTR handle) { m_hMutex = handle; }

    // Names the guard after the first line of the string with that id, plus " Class", and takes the lock.
    // FALSE when another copy holds it, or when the lock file cannot be made. The lock is kept for the life
    // of the process.
    BOOL Register(UINT resourceId);

private:
    CString m_strName;
    INT_PTR m_hMutex = 0;
};
