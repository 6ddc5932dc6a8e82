/*
 * Connects the core's port setters to wx-backed implementations, and puts the defaults back again.
 * The user interface and clipboard are function-local statics handed out by pointer. The message
 * pump hook yields to wx and sleeps when idle. The progress window factory wraps a CProgressWnd
 * behind IProgressWindow. RemoveGuiPorts resets the same five ports in the reverse of the order
 * InstallGuiPorts sets them.
 */
#include "controls/GuiPorts.h"

#include <wx/app.h>
#include <wx/utils.h>

#include "controls/ProgressWnd.h"
#include "controls/WxClipboard.h"
#include "controls/WxUserInterface.h"
#include "foundation/desktop/ProgressWindow.h"
#include "foundation/runtime/MessagePump.h"

namespace
{
// Created on the first call and kept until the program exits, so the pointer given to
// SetUserInterface stays valid for as long as the port holds it.
CWxUserInterface& TheWxUserInterface()
{
    static CWxUserInterface ui;
    return ui;
}

CWxClipboard& TheWxClipboard()
{
    static CWxClipboard clipboard;
    return clipboard;
}

// The model's progress window: a CProgressWnd over the application's main window.
class CProgressWndPort : public IProgressWindow
{
public:
    explicit CProgressWndPort(const CString& caption) : m_window(nullptr, caption.c_str(), FALSE) {}

    void SetRange(int lower, int upper, int step) override { m_window.SetRange(lower, upper, step); }
    void StepIt() override { m_window.StepIt(); }
    void SetText(const CString& text, BOOL force) override { m_window.SetText(text.c_str(), force); }
    void PeekAndPump(BOOL cancelOnEscape) override { m_window.PeekAndPump(cancelOnEscape); }
    BOOL IsCancelled() const override { return m_window.IsCancelled(); }

private:
    CProgressWnd m_window;
};
}  // namespace

void ProcessPendingGuiEvents()
{
    // Inside a running yield this does nothing, rather than nesting.
    if (wxTheApp)
        wxTheApp->Yield(true);
}

int PumpGuiEvents()
{
    if (!wxTheApp)
        return 0;
    // Sampled before the yield, because the yield empties the queue and a test made afterwards
    // would no longer show whether there was work.
    const bool pending = wxTheApp->HasPendingEvents() || wxTheApp->Pending();
    ProcessPendingGuiEvents();
    if (!pending)
        wxMilliSleep(1);
    return 0;
}

void InstallGuiPorts()
{
    SetUserInterface(&TheWxUserInterface());
    SetClipboard(&TheWxClipboard());
    SetMessagePumpHook(&PumpGuiEvents);
    SetLongWorkHook(&RunWithProgressWindow);
    // Each call builds a new port around a new CProgressWnd, owned by the caller through the
    // unique_ptr.
    SetProgressWindowFactory([](const CString& caption) { return std::make_unique<CProgressWndPort>(caption); });
}

void RemoveGuiPorts()
{
    SetProgressWindowFactory(ProgressWindowFactory());
    SetLongWorkHook(LongWorkHook());
    SetMessagePumpHook(MessagePumpHook());
    SetClipboard(nullptr);
    SetUserInterface(nullptr);
}
