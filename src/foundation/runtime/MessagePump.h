#pragma once
// Waiting without freezing the windows. Long operations run on the user-interface thread, so every wait there
// keeps processing messages. Which thread that is gets registered once at start-up, by the executable and by
// the test programs alike; the GUI then installs its event dispatch as the pump. Without a GUI the pump runs
// the due jobs of the job list itself, so waits and hand-overs to the main thread work headless too.

#include <functional>

#include "platform/Types.h"

// Milliseconds of a monotonic clock; the job list's due ticks count in it.
ULONGLONG GetTickCount64();

// Makes the calling thread the user-interface thread. Called once at start-up, before any other thread runs.
void RegisterMainThread();
// TRUE on the thread that RegisterMainThread registered; FALSE everywhere before that.
BOOL IsMainThread();

// Processes pending messages once. Returns 0, or the exit code when the quit message was processed.
// Off the user-interface thread it only sleeps 100 ms.
using MessagePumpHook = std::function<int()>;
// The GUI installs its event dispatch here; an empty hook restores the headless pump.
void SetMessagePumpHook(MessagePumpHook hook);
int PumpMessages();

// Waits the given milliseconds while processing messages; returns the tick count at the end.
ULONGLONG WaitWithMessages(unsigned int milliseconds);

// Runs work that uses nothing the user-interface thread may touch meanwhile (reading a file into a new store)
// and returns when it is done; its exceptions reach the caller. The GUI installs a hook that runs the work on a
// worker thread and keeps the windows painting while it waits, with a progress window once the wait passes
// half a second. Without a hook, and off the user-interface thread, the work runs right here.
using LongWorkHook = std::function<void(const std::function<void()>& work)>;
// An empty hook restores running the work right here.
void SetLongWorkHook(LongWorkHook hook);
void RunLongWork(const std::function<void()>& work);
