#include "shell/views/MainFrame.h"

#include "foundation/JobList.h"

CMainFrame::CMainFrame()
    : wxFrame(nullptr, wxID_ANY, "Quorvel", wxDefaultPosition, wxSize(1024, 768)), m_jobTimer(this)
{
    CreateStatusBar();
    SetStatusText("Bereit");
    Bind(wxEVT_TIMER, &CMainFrame::OnJobTimer, this, m_jobTimer.GetId());
    m_jobTimer.Start(200);
}

CMainFrame::~CMainFrame()
{
    m_jobTimer.Stop();
}

void CMainFrame::OnJobTimer(wxTimerEvent&)
{
    theJobList.RunDueJob();
}
