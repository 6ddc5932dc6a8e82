/*
 * Keeps the program's deferred jobs in one array guarded by a recursive mutex and serves them one
 * at a time from RunDueJob; the free functions below wrap the global list to hand work to the
 * user-interface thread. The adding operations stamp each job's due tick from the list's clock.
 * RunDueJob takes one due job out under the lock, runs it unlocked, then re-queues it or deletes
 * it when owned. m_pRunningJob covers the gap between leaving the array and finishing the run.
 */
#include "foundation/runtime/JobList.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/Exception.h"

IMPLEMENT_DYNAMIC(CJobList, CObject)

constinit CJobList theJobList;

namespace
{
BOOL NameStartsWith(const CString& name, const CString& prefix)
{
    return name.view().starts_with(prefix.view());
}
}  // namespace

// Jobs whose creator kept ownership are left alone; the list only drops its pointers to them.
CJobList::~CJobList()
{
    for (CvgJob* job : m_jobs)
    {
        if (job->GetDeleteWhenDone())
            delete job;
    }
}

void CJobList::DeleteIfOwned(CvgJob* job)
{
    if (job->GetDeleteWhenDone())
        delete job;
}

// Linear search for the first job of exactly that name, or -1; every caller holds the lock.
int CJobList::FindName(const CString& name) const
{
    for (std::size_t i = 0; i < m_jobs.size(); ++i)
    {
        if (m_jobs[i]->GetName() == name)
            return static_cast<int>(i);
    }
    return -1;
}

BOOL CJobList::AddJob(CvgJob* job)
{
    if (IsClosing())
        return FALSE;
    CLockMutex lock(m_lock, kLockTimeoutMs);
    if (!lock.IsLocked())
        return FALSE;
    // The due tick is set before the name lookup, so a merge can pass the fresh tick to the queued
    // job. Example: clock 5000 and delay 300 give 5300, and a queued namesake due at 5100 moves to
    // 5300.
    job->SetDueTick(Now() + job->GetDelay());
    int index = FindName(job->GetName());
    if (index < 0)
    {
        m_jobs.push_back(job);
        return TRUE;
    }
    CvgJob* queued = m_jobs[index];
    queued->SetDueTick(job->GetDueTick());
    // The new job's own flag tells who owns it; the queued job's flag says nothing about that.
    if (queued != job && job->GetDeleteWhenDone())
        delete job;
    // After a merge, a caller that handed over a delete-when-done job must not touch it again,
    // since it may already be deleted.
    return TRUE;
}

BOOL CJobList::AppendJob(CvgJob* job)
{
    if (IsClosing())
        return FALSE;
    CLockMutex lock(m_lock, kLockTimeoutMs);
    if (!lock.IsLocked())
        return FALSE;
    job->SetDueTick(Now() + job->GetDelay());
    m_jobs.push_back(job);
    return TRUE;
}

BOOL CJobList::ReplaceJob(CvgJob* job)
{
    RemoveJob(job->GetName());
    return AppendJob(job);
}

BOOL CJobList::AddJobReplacingAll(CvgJob* job)
{
    if (IsClosing())
        return FALSE;
    CLockMutex lock(m_lock, kLockTimeoutMs);
    if (!lock.IsLocked())
        return FALSE;
    job->SetDueTick(Now() + job->GetDelay());
    CString name = job->GetName();
    // The index advances only when nothing was erased, because erasing shifts the next job into
    // slot i; the find below keeps an already queued job from being appended twice.
    for (std::size_t i = 0; i < m_jobs.size();)
    {
        CvgJob* queued = m_jobs[i];
        if (queued != job && queued->GetName() == name)
        {
            m_jobs.erase(m_jobs.begin() + static_cast<std::ptrdiff_t>(i));
            DeleteIfOwned(queued);
        }
        else
            ++i;
    }
    if (std::find(m_jobs.begin(), m_jobs.end(), job) == m_jobs.end())
        m_jobs.push_back(job);
    return TRUE;
}

void CJobList::RemoveJob(const CString& name)
{
    CLockMutex lock(m_lock, kLockTimeoutMs);
    if (!lock.IsLocked())
        return;
    int index = FindName(name);
    if (index < 0)
        return;
    CvgJob* job = m_jobs[index];
    m_jobs.erase(m_jobs.begin() + index);
    DeleteIfOwned(job);
}

void CJobList::RemoveAll()
{
    CLockMutex lock(m_lock, kLockTimeoutMs);
    if (!lock.IsLocked())
        return;
    while (!m_jobs.empty())
    {
        CvgJob* job = m_jobs.back();
        m_jobs.pop_back();
        DeleteIfOwned(job);
    }
}

void CJobList::Clear()
{
    if (GetCount() == 0)
        return;
    // While closing, the adding operations and RunDueJob return FALSE at once; the lock is taken
    // anew for each job, and a lock time-out ends the loop early.
    SetClosing(TRUE);
    for (;;)
    {
        CLockMutex lock(m_lock, kLockTimeoutMs);
        if (!lock.IsLocked() || m_jobs.empty())
            break;
        CvgJob* job = m_jobs.front();
        m_jobs.erase(m_jobs.begin());
        DeleteIfOwned(job);
    }
    SetClosing(FALSE);
}

BOOL CJobList::RunDueJob()
{
    // IsRunning turns away nested calls: a job whose Run pumps messages would otherwise re-enter
    // here and run a second job inside the first.
    if (IsClosing() || IsRunning())
        return FALSE;
    CvgJob* job = nullptr;
    {
        CLockMutex lock(m_lock, kLockTimeoutMs);
        if (!lock.IsLocked() || m_jobs.empty())
            return FALSE;
        if (m_nCursor >= static_cast<int>(m_jobs.size()))
            m_nCursor = 0;
        CvgJob* candidate = m_jobs[m_nCursor];
        // Only the job at the cursor is checked; when it is not due, nothing runs and the cursor
        // still moves on, so each call looks at one slot in turn.
        if (Now() >= candidate->GetDueTick())
        {
            job = candidate;
            m_jobs.erase(m_jobs.begin() + m_nCursor);
            // Set under the same lock that took the job out of the array, so IsQueuedOrRunning
            // never sees it in neither place.
            m_pRunningJob = job;
        }
    }
    if (job)
    {
        {
            m_bRunning.store(TRUE);
            CScopeGuard running([this] { m_bRunning.store(FALSE); });
            try
            {
                job->Run();
            }
            catch (const CException&)
            {
                // A failing job is handled as if it had run.
            }
        }
        // Awaited without limit, because the finished job must be re-queued or released and
        // m_pRunningJob cleared.
        CLockMutex lock(m_lock, -1);
        m_pRunningJob = nullptr;
        if (job->GetRepeat())
        {
            job->SetDueTick(Now() + job->GetDelay());
            m_jobs.push_back(job);
        }
        else
            DeleteIfOwned(job);
    }
    // The element that moved into a removed job's place is looked at only on a later call.
    ++m_nCursor;
    if (m_nCursor >= GetCount())
        m_nCursor = 0;
    return job ? TRUE : FALSE;
}

BOOL CJobList::RunNamedJobNow(const CString& prefix)
{
    CvgJob* job = nullptr;
    {
        CLockMutex lock(m_lock, kLockTimeoutMs);
        if (!lock.IsLocked())
            return FALSE;
        auto it = std::find_if(m_jobs.begin(), m_jobs.end(),
                               [&prefix](const CvgJob* queued) { return NameStartsWith(queued->GetName(), prefix); });
        if (it == m_jobs.end())
            return FALSE;
        job = *it;
        m_jobs.erase(it);
        m_pRunningJob = job;
    }
    // The job runs outside the lock, so threads that queue work meanwhile are not turned away.
    try
    {
        job->Run();
    }
    catch (const CException&)
    {
    }
    CLockMutex lock(m_lock, -1);
    m_pRunningJob = nullptr;
    DeleteIfOwned(job);
    return TRUE;
}

void CJobList::PostponeJobs(const CString& prefix)
{
    CLockMutex lock(m_lock, kLockTimeoutMs);
    if (!lock.IsLocked())
        return;
    for (CvgJob* job : m_jobs)
    {
        if (NameStartsWith(job->GetName(), prefix))
            job->SetDueTick(Now() + job->GetDelay());
    }
}

BOOL CJobList::HasJob(const CString& name) const
{
    CLockMutex lock(m_lock, -1);
    return FindName(name) >= 0;
}

BOOL CJobList::Contains(const CvgJob* job) const
{
    CLockMutex lock(m_lock, -1);
    return std::find(m_jobs.begin(), m_jobs.end(), job) != m_jobs.end();
}

BOOL CJobList::IsQueuedOrRunning(const CvgJob* job) const
{
    CLockMutex lock(m_lock, -1);
    // Only the pointer is compared, so a waiter may ask about a job that has already been deleted.
    return m_pRunningJob == job || std::find(m_jobs.begin(), m_jobs.end(), job) != m_jobs.end();
}

int CJobList::GetCount() const
{
    CLockMutex lock(m_lock, -1);
    return static_cast<int>(m_jobs.size());
}

void RunOnMainThread(int delayMs, std::function<void()> callable, const CString& name)
{
    // The removal comes before the immediate-run check, so a named request cancels its queued
    // predecessor even when it then runs at once.
    if (!name.IsEmpty())
        theJobList.RemoveJob(name);
    if (delayMs <= 100 && IsMainThread())
    {
        callable();
        return;
    }
    auto* job = new COJob(delayMs, name, std::move(callable));
    // Appended without name merging; a refused job still belongs to this function, so it is
    // deleted and the callable never runs.
    if (!theJobList.AppendJob(job))
        delete job;
}

void CallOnMainThread(std::function<void()> callable, BOOL wait)
{
    if (IsMainThread())
    {
        callable();
        return;
    }
    auto* job = new COJob(0, std::move(callable));
    if (!theJobList.AppendJob(job))
    {
        delete job;
        return;
    }
    if (!wait)
        return;
    // The job leaves the list before it runs; waiting until its run is over tells the caller its work is done.
    while (theJobList.IsQueuedOrRunning(job))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

void DeferFirstOrRunSecond(int delayMs, std::function<void()> first, std::function<void()> second)
{
    static BOOL s_pending = FALSE;
    if (!s_pending)
    {
        s_pending = TRUE;
        RunOnMainThread(
            delayMs,
            [first = std::move(first)]
            {
                // A second call within the delay has already cleared the flag, so first is
                // skipped. Example: delay 300, a call at tick 0 queues first; a call at 150 runs
                // second and clears the flag; the job due near 300 returns without first.
                if (!s_pending)
                    return;
                s_pending = FALSE;
                first();
            },
            "");
        return;
    }
    second();
    s_pending = FALSE;
}

void PostponeTmpDocumentSave()
{
    theJobList.PostponeJobs("jbSaveTmpDocument");
}

void StartDoDeleteJob()
{
    static BOOL s_started = FALSE;
    if (s_started)
        return;
    s_started = TRUE;
    auto* job = new CJobDoDelete();
    if (!job->Enqueue())
        delete job;
}

namespace
{
// The sweep is queued during static initialisation; it runs once something serves the list.
const int s_doDeleteStarted = (StartDoDeleteJob(), 1);
}  // namespace
