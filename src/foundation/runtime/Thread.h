#pragma once
// Work on worker threads. A CThread subclass supplies Run; Start runs it on a new thread, which counts as a
// running operation (CRunning) for as long as Run runs. Work that must touch windows or the document goes
// back to the user-interface thread through the job list. Exceptions of the CException family that escape
// Run are caught; any other exception ends the process.

#include <functional>
#include <thread>

#include "platform/Object.h"
#include "platform/SelfTest.h"

class CThread : public CObject
{
    DECLARE_DYNAMIC(CThread)

public:
    CThread() = default;
    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;
    // Waits for a thread that is still running, so that it never runs on with a dead object.
    ~CThread() override;

    virtual void Run() = 0;

    void Start();
    // Starts the thread and waits without limit until it has ended.
    void StartAndWait();

private:
    std::thread m_thread;
};

// The body of every library thread: 1 when the parameter is null or not a CThread, else 0 after Run.
UINT ThreadProc(CObject* parameter);

// Runs a callable on a thread, then has itself deleted on the user-interface thread.
class CThreadFunc : public CThread
{
    DECLARE_DYNAMIC(CThreadFunc)

public:
    explicit CThreadFunc(std::function<void()> callable) : m_callable(std::move(callable)) {}
    // An empty callable throws std::bad_function_call.
    void Run() override;

private:
    std::function<void()> m_callable;
};

// Starts the callable on a thread of its own; nothing is left for the caller to clean up.
void StartFunctionThread(std::function<void()> callable);

// The thread of the thread self-test: takes the self-test mutex in turns, once twice over.
class CTestThread : public CThread
{
    DECLARE_DYNAMIC(CTestThread)

public:
    void Run() override;
};

class CTest_ThreadUsingMutex : public CSelfTestBase
{
public:
    // Starts a thread only with the switch "Threadtest"; it has no failing outcome.
    BOOL Test_ThreadUsingMutex();
};
