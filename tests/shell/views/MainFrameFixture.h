#pragma once
// The real main frame as the shell tests drive it, with the document template and the windows it makes for
// documents and the log set up as the program does at start.

#include <gtest/gtest.h>

#include <vector>

#include <wx/app.h>

#include "foundation/runtime/JobList.h"
#include "model/CurrentEntry.h"
#include "platform/UserInterface.h"
#include "shell/MainApp.h"
#include "shell/MultiDocTemplate.h"
#include "shell/ProfileSettings.h"
#include "shell/views/FrameParts.h"
#include "shell/views/MDIChildProjectTreeWithFormular.h"
#include "shell/views/MainFrame.h"
#include "shell/views/ProjectTree.h"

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

    CMDIChildProjectTreeWithFormular* Window() const
    {
        return dynamic_cast<CMDIChildProjectTreeWithFormular*>(m_frame->GetNotebook()->GetCurrentPage());
    }
    CProjectTree* Tree() const { return Window()->GetProjectTree(); }

    // Clicks the entry's item in the tree, opening the branches above it first.
    void SelectInTree(CTreeEntry* entry)
    {
        CProjectTree* tree = Tree();
        tree->ExpandPathTo(entry);
        std::vector<wxTreeItemId> items{tree->GetRootItem()};
        for (size_t i = 0; i < items.size(); ++i)
        {
            if (tree->GetEntryOfItem(items[i]) == entry)
            {
                tree->SelectItem(items[i]);
                Pump();
                return;
            }
            wxTreeItemIdValue cookie;
            for (wxTreeItemId child = tree->GetFirstChild(items[i], cookie); child.IsOk();
                 child = tree->GetNextChild(items[i], cookie))
                items.push_back(child);
        }
        FAIL() << "no item for the entry";
    }

    CScriptedUserInterface m_ui;
    IUserInterface* m_previousUi = nullptr;
    CMainFrame* m_frame = nullptr;
};
}  // namespace mainframetest
