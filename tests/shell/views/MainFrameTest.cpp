#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/statusbr.h>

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
