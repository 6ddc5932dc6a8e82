#include "shell/views/MainFrame.h"

CMainFrame::CMainFrame() : wxFrame(nullptr, wxID_ANY, "Quorvel", wxDefaultPosition, wxSize(1024, 768))
{
    CreateStatusBar();
    SetStatusText("Bereit");
}
