#pragma once
// Deferred jobs. A CvgJob is a named piece of work with a delay; the job list runs it on the user-interface
// thread once it is due. With delete-when-done set (the default) the list owns the job and deletes it when it
// leaves the list for good; otherwise its creator owns it. The library's own jobs follow: a job that runs a
// callable, the sweep of objects awaiting deletion, and moving the keyboard focus.

#include <atomic>
#include <functional>
#include <memory>

#include "platform/Object.h"
#include "platform/String.h"

class CJobList;
class CWnd;

class CvgJob : public CObject
{
    DECLARE_DYNAMIC(CvgJob)

public:
    CvgJob();

    virtual BOOL GetDeleteWhenDone() const { return m_bDeleteWhenDone; }
    virtual void SetDeleteWhenDone(BOOL deleteWhenDone) { m_bDeleteWhenDone = deleteWhenDone; }
    // Once set, the list queues the job again after every run; it never clears the flag.
    virtual BOOL GetRepeat() const { return m_bRepeat; }
    virtual void SetRepeatFlag(BOOL repeat) { m_bRepeat = repeat; }
    // The job is due when the tick count (GetTickCount64) has reached this value.
    virtual ULONGLONG GetDueTick() const { return m_dueTick.load(); }
    virtual void SetDueTick(ULONGLONG tick) { m_dueTick.store(tick); }
    virtual void Run() {}
    // Jobs of the same name collapse into one when queued with CJobList::AddJob.
    virtual CString GetName() const { return ""; }
    virtual int GetDelay() const { return 0; }

    // Called by a job inside its own Run to be run again one delay later.
    void MarkRepeat() { m_bRepeat = TRUE; }
    void AddToJobList();
    void AppendToJobList();
    void RemoveFromJobList();

private:
    BOOL m_bDeleteWhenDone = TRUE;
    BOOL m_bRepeat = FALSE;
    std::atomic<ULONGLONG> m_dueTick;
};

// The done flag of a library job. It is shared with whoever waits, because the list may delete the job
// (after its run, or when it merges it into a queued namesake) while the waiter still looks at the flag.
class CJobDoneFlag
{
public:
    BOOL IsDone() const { return m_pDone->load(); }
    void SetDone() { m_pDone->store(TRUE); }
    // Waits, processing messages, until the job has run, or until it is neither queued nor running any more
    // (it was merged into a queued namesake or dropped). Reads nothing of the job object itself.
    void WaitFor(const CvgJob* job, const CJobList& list) const;

private:
    std::shared_ptr<std::atomic<BOOL>> m_pDone = std::make_shared<std::atomic<BOOL>>(FALSE);
};

// Runs a callable.
class COJob : public CvgJob
{
    DECLARE_DYNAMIC(COJob)

public:
    explicit COJob(int delayMs = 100, const CString& name = "", std::function<void()> callable = {});
    COJob(int delayMs, std::function<void()> callable);

    void Run() override;
    CString GetName() const override { return m_strName; }
    int GetDelay() const override { return m_nDelay; }

    // Queues the job on the global list by name.
    virtual BOOL Enqueue();
    // Queues it, then processes messages until it has run.
    virtual void EnqueueAndWait();

    void SetName(const CString& name) { m_strName = name; }
    BOOL IsDone() const { return m_done.IsDone(); }

private:
    CJobDoneFlag m_done;
    std::function<void()> m_callable;
    int m_nDelay;
    CString m_strName;
};

// Deletes, every ten seconds, the objects registered for deferred deletion.
class CJobDoDelete : public CvgJob
{
    DECLARE_DYNAMIC(CJobDoDelete)

public:
    void Run() override;
    CString GetName() const override { return "DoDelete"; }
    int GetDelay() const override { return 10000; }

    virtual BOOL Enqueue();
    virtual void EnqueueAndWait();
    BOOL IsDone() const { return m_done.IsDone(); }

private:
    CJobDoneFlag m_done;
};

// Gives a window the keyboard focus a little later, once the window that has it now is done with it.
class CjbSetFocus : public CvgJob
{
    DECLARE_DYNAMIC(CjbSetFocus)

public:
    explicit CjbSetFocus(CWnd* window = nullptr) : m_pWindow(window) {}

    void Run() override;
    CString GetName() const override { return "SetFocus"; }
    int GetDelay() const override { return 300; }

    virtual BOOL Enqueue();
    virtual void EnqueueAndWait();
    BOOL IsDone() const { return m_done.IsDone(); }
    CWnd* GetWindow() const { return m_pWindow; }

private:
    CJobDoneFlag m_done;
    CWnd* m_pWindow;
};

// How a window gets the focus; the GUI installs it. Without one, focus jobs do nothing.
void SetWindowFocusHandler(std::function<void(CWnd*)> handler);

// Queues a new CjbSetFocus for the window.
void SetFocusLater(CWnd* window);
