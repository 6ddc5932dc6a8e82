#pragma once
// Scope objects that the library builds its locking and waiting on: a mutex that a thread may take again,
// a guard that holds a lock for the life of a block, a guard with enter and exit actions, and the count of
// operations running on worker threads.

#include <pthread.h>

#include <functional>

#include "platform/SelfTest.h"

constexpr DWORD INFINITE = 0xFFFFFFFF;

class CSyncObject
{
public:
    virtual ~CSyncObject() = default;
    // Waits at most the given milliseconds (INFINITE: without limit); TRUE when the object was taken.
    virtual BOOL Lock(DWORD timeoutMs = INFINITE) = 0;
    virtual BOOL Unlock() = 0;
};

// A mutex that its owner may take again (each Lock needs its Unlock). Unlocking a mutex the calling thread
// does not own has no effect. Constant-initialised, so a global one is usable from any static initialiser.
class CMutex : public CSyncObject
{
public:
    constexpr CMutex() noexcept = default;
    CMutex(const CMutex&) = delete;
    CMutex& operator=(const CMutex&) = delete;
    ~CMutex() override;

    BOOL Lock(DWORD timeoutMs = INFINITE) override;
    BOOL Unlock() override;

private:
    pthread_mutex_t m_mutex = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;
};

// Holds a synchronisation object locked for the lifetime of a block, also when the block is left by an
// exception. A lock that timed out is not held: the guard then releases nothing, and IsLocked tells the
// owner that it must leave the guarded state alone.
class CLockMutex
{
public:
    // A time-out of -1 waits without limit.
    CLockMutex(CSyncObject& object, int timeoutMs);
    CLockMutex(const CLockMutex&) = delete;
    CLockMutex& operator=(const CLockMutex&) = delete;
    virtual ~CLockMutex();

    BOOL IsLocked() const { return m_bLocked; }

private:
    CSyncObject& m_object;
    BOOL m_bLocked;
};

// Runs an enter action at construction (optional) and an exit action at destruction. The exit action runs
// inside a destructor and must not throw.
class CScopeGuard
{
public:
    explicit CScopeGuard(std::function<void()> exitAction);
    // An empty enter action throws std::bad_function_call.
    CScopeGuard(const std::function<void()>& enterAction, std::function<void()> exitAction);
    CScopeGuard(const CScopeGuard&) = delete;
    CScopeGuard& operator=(const CScopeGuard&) = delete;
    virtual ~CScopeGuard();

private:
    std::function<void()> m_exitAction;
};

// Each live object counts as one operation running on a worker thread; the user-interface thread can wait
// for them to end.
class CRunning
{
public:
    CRunning();
    CRunning(const CRunning&) = delete;
    CRunning& operator=(const CRunning&) = delete;
    virtual ~CRunning();

    static BOOL IsRunning();
    static int GetCount();
    // Pumps messages in 10 ms steps until nothing runs or the limit (in seconds, counted like CTimeout) has
    // passed. Returns at once when nothing runs; the caller asks IsRunning afterwards. User-interface thread.
    static void WaitForEnd(int limitSeconds);
    // Pumps messages in 10 ms steps while more than n operations run; no time-out.
    static void WaitUntilAtMost(int n);
};

class CTest_ScopeGuard : public CSelfTestBase
{
public:
    BOOL Test_ScopeGuard();
};
