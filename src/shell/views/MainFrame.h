#pragma once
// The program's main window.

#include <wx/frame.h>
#include <wx/timer.h>

class CMainFrame : public wxFrame
{
public:
    CMainFrame();
    ~CMainFrame() override;

private:
    void OnJobTimer(wxTimerEvent& event);

    // Runs one due job of the job list every 200 ms: all deferred work happens here, on this thread.
    wxTimer m_jobTimer;
};
