#pragma once
// The real main frame as the shell tests drive it, with the document template and the windows it makes for
// documents and the log set up as the program does at start.

#include <gtest/gtest.h>

#include <wx/app.h>

#include "foundation/JobList.h"
#include "model/CurrentEntry.h"
#include "platform/UserInterface.h"
#include "shell/MainApp.h"
#include "shell/MultiDocTemplate.h"
#include "shell/ProfileSettings.h"
#include "shell/views/FrameParts.h"
#include "shell/views/MainFrame.h"

namespace mainframetest
{
// Each test runs with a scripted user interface and without the automatic conversion; the documents and jobs it
// left go after it.
class MainFrameFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!theApp.GetDocTemplate())
            theApp.RegisterDocTemplate();
        InstallDocumentWindowFactories();
    }

    // The template must go before the process-wide list of templates does.
    static void TearDownTestSuite() { theApp.ExitInstance(0); }

    // Lets the queued events and the idle handlers run.
    static void Pump()
    {
        for (int i = 0; i < 3; ++i)
        {
            wxTheApp->Yield(true);
            wxTheApp->ProcessIdle();
        }
    }

    void SetUp() override
    {
        m_previousUi = SetUserInterface(&m_ui);
        WriteProfileString("COptions", "AutomatischStarten", "N");
    }

    // Runs after the test closed its frame.
    void TearDown() override
    {
        theCurrentEntry = nullptr;
        theApp.CloseAllDocuments();
        theJobList.RemoveAll();
        SetUserInterface(m_previousUi);
    }

    CScriptedUserInterface m_ui;
    IUserInterface* m_previousUi = nullptr;
    CMainFrame* m_frame = nullptr;
};
}  // namespace mainframetest
