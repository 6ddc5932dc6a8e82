/*
 * Implements the locking and waiting primitives on POSIX threads and a process-wide atomic count
 * of running operations. CLockMutex turns a negative time-out into INFINITE for the object's Lock
 * and releases only what it took.
 */
#include "foundation/runtime/Lock.h"

#include <atomic>
#include <ctime>

#include "foundation/runtime/MessagePump.h"
#include "foundation/runtime/Timeout.h"

namespace
{
constinit std::atomic<int> s_runningCount{0};
}  // namespace

CMutex::~CMutex()
{
    pthread_mutex_destroy(&m_mutex);
}

BOOL CMutex::Lock(DWORD timeoutMs)
{
    if (timeoutMs == INFINITE)
        return pthread_mutex_lock(&m_mutex) == 0;
    // The deadline is now plus the time-out on the monotonic clock, so wall-clock changes do not
    // stretch the wait. Example: 1500 ms at 7 s and 600,000,000 ns gives 8 s and 1,100,000,000 ns,
    // which is normalised to 9 s and 100,000,000 ns.
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += timeoutMs / 1000;
    deadline.tv_nsec += static_cast<long>(timeoutMs % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L)
    {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
    }
    return pthread_mutex_clocklock(&m_mutex, CLOCK_MONOTONIC, &deadline) == 0;
}

BOOL CMutex::Unlock()
{
    // A recursive mutex refuses (EPERM) to be released by a thread that does not own it.
    return pthread_mutex_unlock(&m_mutex) == 0;
}

CLockMutex::CLockMutex(CSyncObject& object, int timeoutMs)
    : m_object(object), m_bLocked(object.Lock(timeoutMs < 0 ? INFINITE : static_cast<DWORD>(timeoutMs)))
{
}

CLockMutex::~CLockMutex()
{
    if (m_bLocked)
        m_object.Unlock();
}

CScopeGuard::CScopeGuard(std::function<void()> exitAction) : m_exitAction(std::move(exitAction)) {}

CScopeGuard::CScopeGuard(const std::function<void()>& enterAction, std::function<void()> exitAction)
{
    // The enter action runs before the exit action is stored, so if it throws, the guard is never
    // built and no exit action runs.
    enterAction();
    m_exitAction = std::move(exitAction);
}

CScopeGuard::~CScopeGuard()
{
    if (m_exitAction)
        m_exitAction();
    m_exitAction = nullptr;
}

CRunning::CRunning()
{
    s_runningCount.fetch_add(1);
}

CRunning::~CRunning()
{
    s_runningCount.fetch_sub(1);
}

BOOL CRunning::IsRunning()
{
    return s_runningCount.load() > 0;
}

int CRunning::GetCount()
{
    return s_runningCount.load();
}

void CRunning::WaitForEnd(int limitSeconds)
{
    // The time-out starts before the first check, and the do-while pumps at least once before it
    // looks at the time.
    CTimeout timeout(limitSeconds);
    timeout.Start();
    if (s_runningCount.load() <= 0)
        return;
    do
        WaitWithMessages(10);
    while (!timeout.IsExpired() && s_runningCount.load() > 0);
}

void CRunning::WaitUntilAtMost(int n)
{
    while (s_runningCount.load() > n)
        WaitWithMessages(10);
}

BOOL CTest_ScopeGuard::Test_ScopeGuard()
{
    CString state;
    {
        CScopeGuard guard([&state] { state = "Gestartet"; }, [&state] { state = "Beendet"; });
        if (state != "Gestartet")
        {
            SetErrorText("Die Eintrittsaktion des CScopeGuard lief nicht.");
            return FALSE;
        }
    }
    if (state != "Beendet")
    {
        SetErrorText("Die Austrittsaktion des CScopeGuard lief nicht.");
        return FALSE;
    }
    return TRUE;
}

REGISTER_SELFTEST(CTest_ScopeGuard, Test_ScopeGuard)
