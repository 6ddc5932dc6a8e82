#pragma once
// A guard against a second running copy of an application: the first copy holds a lock on a file named
// after the application in the user's runtime folder ($XDG_RUNTIME_DIR, else the program's configuration
// folder) for as long as it runs; a later copy finds the file locked. Beside the lock the first copy listens on
// a local socket for one request only, to come to the front, which a later copy sends before it gives up.

#include <functional>
#include <memory>

#include "platform/Object.h"
#include "platform/String.h"

// The name of the job that carries a request to the user-interface thread.
inline constexpr char kBringToFrontJob[] = "BringToFront";

class CSingleInstance : public CObject
{
    DECLARE_DYNAMIC(CSingleInstance)

public:
    CSingleInstance();
    // Stops listening and gives the lock free.
    ~CSingleInstance() override;
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    virtual CString GetName() const { return m_strName; }
    virtual void SetName(const CString& name) { m_strName = name; }
    // The descriptor of the held lock file; 0 when none is held.
    virtual INT_PTR GetMutex() const { return m_hMutex; }
    virtual void SetMutex(INT_PTR handle) { m_hMutex = handle; }

    // Names the guard after the first line of the string with that id, plus " Class", and takes the lock.
    // FALSE when another copy holds it (that copy is then asked to come to the front), or when the lock file
    // cannot be made. The lock is kept until the object goes, which for the program is the end of the process.
    BOOL Register(UINT resourceId);
    // TRUE when Register found the lock held by another copy, as opposed to failing to make the lock file.
    BOOL IsHeldElsewhere() const { return m_heldElsewhere; }

    // What the copy that holds the lock does when a later copy asks it to come to the front. It runs on the
    // user-interface thread, through the job list; while none is set, requests are dropped.
    void SetBringToFront(std::function<void()> bringToFront);

private:
    class CListener;

    CString m_strName;
    INT_PTR m_hMutex = 0;
    int m_lockFile = -1;
    BOOL m_heldElsewhere = FALSE;
    std::function<void()> m_bringToFront;
    std::unique_ptr<CListener> m_listener;
};
