#pragma once
// The job list: all deferred work of the program runs here, on the user-interface thread. The main frame's
// timer calls RunDueJob every 200 ms (without windows the message pump does), and each call runs at most one
// due job, taking the jobs in round-robin order. Queuing a job whose name is already queued moves the queued
// job's due time instead of adding a second one, so a burst of the same request runs once, after it calmed
// down. Other threads may only add jobs; the array is guarded by the list's own lock.

#include <atomic>
#include <functional>
#include <vector>

#include "foundation/runtime/Job.h"
#include "foundation/runtime/Lock.h"
#include "foundation/runtime/MessagePump.h"

class CJobList : public CObject
{
    DECLARE_DYNAMIC(CJobList)

public:
    using Clock = ULONGLONG (*)();

    // The clock is the tick count; a test may give its own.
    constexpr explicit CJobList(Clock clock = &GetTickCount64) : m_clock(clock) {}
    CJobList(const CJobList&) = delete;
    CJobList& operator=(const CJobList&) = delete;
    // Deletes the jobs the list still owns.
    ~CJobList() override;

    virtual BOOL IsClosing() const { return m_bClosing.load(); }
    virtual void SetClosing(BOOL closing) { m_bClosing.store(closing); }
    // Empties the list without running anything; owned jobs are deleted.
    virtual void Clear();
    // Runs at most one due job; TRUE when one ran.
    virtual BOOL RunDueJob();
    virtual BOOL HasJob(const CString& name) const;

    // The adding operations return FALSE when the job was not queued (the list is being cleared, or its lock
    // could not be had); the job then still belongs to the caller.
    // Queues by name: when a job of that name is queued, that job takes the new due tick and the new job is
    // deleted when it carries delete-when-done.
    BOOL AddJob(CvgJob* job);
    // Queues without looking at the name.
    BOOL AppendJob(CvgJob* job);
    // Removes the first job of the same name, then appends.
    BOOL ReplaceJob(CvgJob* job);
    // Removes every job of the same name, then appends. The job must not be queued already.
    BOOL AddJobReplacingAll(CvgJob* job);
    // Removes the first job of that name (deleted when owned); later namesakes stay.
    void RemoveJob(const CString& name);
    void RemoveAll();
    // Runs the first job whose name begins with the prefix at once, whatever its due tick, and removes it.
    // TRUE when one ran.
    BOOL RunNamedJobNow(const CString& prefix);
    // Every job whose name begins with the prefix becomes due one delay from now.
    void PostponeJobs(const CString& prefix);

    BOOL Contains(const CvgJob* job) const;
    // TRUE while the job is queued or its Run is under way.
    BOOL IsQueuedOrRunning(const CvgJob* job) const;
    BOOL IsRunning() const { return m_bRunning.load(); }
    int GetCount() const;
    ULONGLONG Now() const { return m_clock(); }

private:
    static constexpr int kLockTimeoutMs = 500;

    void DeleteIfOwned(CvgJob* job);
    int FindName(const CString& name) const;

    std::vector<CvgJob*> m_jobs;
    std::atomic<BOOL> m_bClosing{FALSE};
    int m_nCursor = 0;
    std::atomic<BOOL> m_bRunning{FALSE};
    const CvgJob* m_pRunningJob = nullptr;
    mutable CMutex m_lock;
    Clock m_clock;
};

// The process-wide job list.
extern constinit CJobList theJobList;

// Runs the callable on the user-interface thread: at once when called there with a delay of at most 100 ms,
// else as a job due after the delay. A non-empty name first removes a queued job of that name.
void RunOnMainThread(int delayMs, std::function<void()> callable, const CString& name);
// Runs the callable on the user-interface thread: at once when called there, else as a job. With wait, the
// calling thread sleeps until the callable has returned (or the job was dropped without running).
void CallOnMainThread(std::function<void()> callable, BOOL wait);
// Tells a single click from a double click: the first call defers first by the delay; a second call within
// the delay runs second at once and cancels first. User-interface thread.
void DeferFirstOrRunSecond(int delayMs, std::function<void()> first, std::function<void()> second);
// Postpones the automatic saves of temporary documents while the user is active.
void PostponeTmpDocumentSave();
// Queues the ten-second sweep of deferred deletions, once per process.
void StartDoDeleteJob();
