#include "foundation/runtime/MessagePump.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "foundation/runtime/JobList.h"

namespace
{
std::atomic<std::thread::id> s_mainThread{};
MessagePumpHook s_pumpHook;
LongWorkHook s_longWorkHook;

void SleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
}  // namespace

ULONGLONG GetTickCount64()
{
    using namespace std::chrono;
    return static_cast<ULONGLONG>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void RegisterMainThread()
{
    s_mainThread.store(std::this_thread::get_id());
}

BOOL IsMainThread()
{
    // A default-constructed id names no thread, so nothing matches before the registration.
    return s_mainThread.load() == std::this_thread::get_id() ? TRUE : FALSE;
}

void SetMessagePumpHook(MessagePumpHook hook)
{
    s_pumpHook = std::move(hook);
}

int PumpMessages()
{
    if (!IsMainThread())
    {
        SleepMs(100);
        return 0;
    }
    if (s_pumpHook)
        return s_pumpHook();
    // No windows: the job list is all there is to serve. Without a due job, yield the processor briefly so a
    // waiting loop does not spin.
    if (!theJobList.RunDueJob())
        SleepMs(1);
    return 0;
}

ULONGLONG WaitWithMessages(unsigned int milliseconds)
{
    ULONGLONG end = GetTickCount64() + milliseconds;
    ULONGLONG now = GetTickCount64();
    while (now < end)
    {
        PumpMessages();
        now = GetTickCount64();
    }
    return now;
}

void SetLongWorkHook(LongWorkHook hook)
{
    s_longWorkHook = std::move(hook);
}

void RunLongWork(const std::function<void()>& work)
{
    if (s_longWorkHook && IsMainThread())
        s_longWorkHook(work);
    else
        work();
}
