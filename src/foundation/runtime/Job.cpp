/*
 * Jobs run by theJobList, plus a helper to wait until a job has finished. Each job's Run does its
 * work and then sets its CJobDoneFlag. EnqueueAndWait copies that flag before enqueueing, so the
 * wait reads the copy and only compares the job pointer. CJobDoDelete sweeps the deferred-delete
 * registry and asks to be run again. CjbSetFocus passes its window to the handler installed by
 * SetWindowFocusHandler.
 */
#include "foundation/runtime/Job.h"

#include "foundation/runtime/DeferredDelete.h"
#include "foundation/runtime/JobList.h"
#include "foundation/runtime/Lock.h"

IMPLEMENT_DYNAMIC(CvgJob, CObject)
IMPLEMENT_DYNAMIC(COJob, CvgJob)
IMPLEMENT_DYNAMIC(CJobDoDelete, CvgJob)
IMPLEMENT_DYNAMIC(CjbSetFocus, CvgJob)

namespace
{
std::function<void(CWnd*)>& FocusHandler()
{
    static std::function<void(CWnd*)> handler;
    return handler;
}
}  // namespace

// A new job is due at the tick of its construction.
CvgJob::CvgJob() : m_dueTick(GetTickCount64()) {}

void CvgJob::AddToJobList()
{
    theJobList.AddJob(this);
}

void CvgJob::AppendToJobList()
{
    theJobList.AppendJob(this);
}

void CvgJob::RemoveFromJobList()
{
    // Removal is by the job's name, not by pointer.
    theJobList.RemoveJob(GetName());
}

void CJobDoneFlag::WaitFor(const CvgJob* job, const CJobList& list) const
{
    // The job pointer is only compared, never followed: the job may be gone already.
    while (!IsDone() && list.IsQueuedOrRunning(job))
    {
        // Waiting inside another job's run on the user-interface thread would never end: the list runs one
        // job at a time.
        if (IsMainThread() && list.IsRunning())
            return;
        // Polls in 10 ms steps until the flag is set or the list no longer holds the job.
        WaitWithMessages(10);
    }
}

COJob::COJob(int delayMs, const CString& name, std::function<void()> callable)
    : m_callable(std::move(callable)), m_nDelay(delayMs), m_strName(name)
{
}

// Delegates with an empty name.
COJob::COJob(int delayMs, std::function<void()> callable) : COJob(delayMs, "", std::move(callable)) {}

void COJob::Run()
{
    // An empty callable still marks the job done, so waiters are released.
    if (m_callable)
        m_callable();
    m_done.SetDone();
}

BOOL COJob::Enqueue()
{
    return theJobList.AddJob(this);
}

void COJob::EnqueueAndWait()
{
    // Copied before Enqueue, so the wait never touches the job after the list has taken it.
    CJobDoneFlag done = m_done;
    if (Enqueue())
        done.WaitFor(this, theJobList);
}

void CJobDoDelete::Run()
{
    SweepDeferred();
    // MarkRepeat after the sweep keeps the job coming back, so deferred objects keep being
    // deleted.
    MarkRepeat();
    m_done.SetDone();
}

BOOL CJobDoDelete::Enqueue()
{
    return theJobList.AddJob(this);
}

void CJobDoDelete::EnqueueAndWait()
{
    CJobDoneFlag done = m_done;
    if (Enqueue())
        done.WaitFor(this, theJobList);
}

void CjbSetFocus::Run()
{
    // Without a window or an installed handler, the job only marks itself done.
    if (m_pWindow && FocusHandler())
        FocusHandler()(m_pWindow);
    m_done.SetDone();
}

BOOL CjbSetFocus::Enqueue()
{
    return theJobList.AddJob(this);
}

void CjbSetFocus::EnqueueAndWait()
{
    CJobDoneFlag done = m_done;
    if (Enqueue())
        done.WaitFor(this, theJobList);
}

void SetWindowFocusHandler(std::function<void(CWnd*)> handler)
{
    FocusHandler() = std::move(handler);
}

void SetFocusLater(CWnd* window)
{
    auto* job = new CjbSetFocus(window);
    // The job is deleted here only when the list refused it.
    if (!job->Enqueue())
        delete job;
}
