/*
 * Runs CThread subclasses on std::thread objects. Start launches a lambda that hands the object to
 * ThreadProc, which keeps a CRunning alive for as long as Run lasts and catches CException. The
 * thread object must outlive its thread, so the destructor joins it, or detaches it when the
 * thread destroys its own object. CThreadFunc wraps a callable and queues its own deletion on the
 * user-interface thread. The self-test sets a worker and the main thread against one shared mutex.
 */
#include "foundation/runtime/Thread.h"

#include <chrono>
#include <memory>

#include "foundation/runtime/JobList.h"
#include "foundation/runtime/Lock.h"
#include "foundation/system/CommandLine.h"
#include "platform/Exception.h"

IMPLEMENT_DYNAMIC(CThread, CObject)
IMPLEMENT_DYNAMIC(CThreadFunc, CThread)
IMPLEMENT_DYNAMIC(CTestThread, CThread)

namespace
{
constinit CMutex s_selfTestMutex;

void SleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
}  // namespace

CThread::~CThread()
{
    if (!m_thread.joinable())
        return;
    // A thread cannot join itself, so an object destroyed from inside its own Run detaches the
    // thread instead.
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach();
    else
        m_thread.join();
}

void CThread::Start()
{
    // A thread of an earlier start runs on by itself; it no longer needs this object's handle.
    if (m_thread.joinable())
        m_thread.detach();
    // The lambda captures this, so the object must stay alive until the thread ends.
    m_thread = std::thread([this] { ThreadProc(this); });
}

void CThread::StartAndWait()
{
    Start();
    m_thread.join();
}

UINT ThreadProc(CObject* parameter)
{
    if (!parameter || !parameter->IsKindOf(RUNTIME_CLASS(CThread)))
        return 1;
    auto* thread = static_cast<CThread*>(parameter);
    CRunning running;
    try
    {
        thread->Run();
    }
    catch (const CException&)
    {
    }
    return 0;
}

void CThreadFunc::Run()
{
    m_callable();
    // Deleted on the user-interface thread: the thread's own handle must not be destroyed from inside it.
    RunOnMainThread(
        100, [this] { delete this; }, "");
}

void StartFunctionThread(std::function<void()> callable)
{
    (new CThreadFunc(std::move(callable)))->Start();
}

void CTestThread::Run()
{
    {
        CLockMutex lock(s_selfTestMutex, -1);
        SleepMs(50);
    }
    CLockMutex outer(s_selfTestMutex, -1);
    SleepMs(50);
    CLockMutex inner(s_selfTestMutex, -1);
    SleepMs(50);
}

BOOL CTest_ThreadUsingMutex::Test_ThreadUsingMutex()
{
    if (!HasSwitch("Threadtest"))
        return TRUE;
    // Leaving the function destroys the thread object, and its destructor waits for the worker to
    // end.
    auto thread = std::make_unique<CTestThread>();
    thread->Start();
    for (int turn = 0; turn < 2; ++turn)
    {
        CLockMutex lock(s_selfTestMutex, -1);
        SleepMs(50);
    }
    return TRUE;
}

REGISTER_SELFTEST(CTest_ThreadUsingMutex, Test_ThreadUsingMutex)
