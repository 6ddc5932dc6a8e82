#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/statusbr.h>

#include "foundation/JobList.h"
#include "shell/views/MainFrame.h"

TEST(MainFrame, OpensAsARealWindowAndCloses)
{
    auto* frame = new CMainFrame();
    frame->Show();
    wxTheApp->Yield(true);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), "Quorvel");
    ASSERT_NE(frame->GetStatusBar(), nullptr);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(), "Bereit");
    frame->Close(true);
    wxTheApp->Yield(true);
}

TEST(MainFrame, TimerRunsDeferredJobs)
{
    auto* frame = new CMainFrame();
    bool ran = false;
    RunOnMainThread(300, [&ran]() { ran = true; }, "MainFrameTestJob");
    for (int i = 0; i < 100 && !ran; ++i)
    {
        wxMilliSleep(20);
        wxTheApp->Yield(true);
    }
    EXPECT_TRUE(ran);
    frame->Close(true);
    wxTheApp->Yield(true);
}
